#!/usr/bin/env bash
# Installs what Verbulon needs on Debian 12 or 13, builds it (word store included) and then
# starts the program ("run") or runs the tests ("test").
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$here/build"
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev libsqlcipher-dev
          python3-grammalecte fonts-liberation fonts-dejavu-core fonts-comic-neue qt6-translations-l10n
          poppler-utils desktop-file-utils appstream man-db dpkg-dev file)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installation des paquets manquants : ${missing[*]}"
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

configure_and_build() {
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING="$1"
    cmake --build "$build" --parallel
}

case "${1:-}" in
run)
    install_missing
    configure_and_build OFF
    exec "$build/bin/verbulon"
    ;;
test)
    install_missing
    configure_and_build ON
    cd "$build"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage : bash tools/setup.sh run|test" >&2
    exit 2
    ;;
esac
