#!/usr/bin/env bash
# Installs what Verbulon needs on Debian 12 or 13, builds it (word store included) and then
# starts the program ("run") or runs the tests ("test"). "test --sanitizers" then builds it again
# with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitizers/ and runs every test
# there too; the first report stops the program at fault, so its test fails.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$here/build"
packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgl-dev libsqlcipher-dev
          python3-grammalecte fonts-liberation fonts-dejavu-core fonts-comic-neue qt6-translations-l10n qt6-l10n-tools
          poppler-utils desktop-file-utils appstream man-db dpkg-dev file)
# The tests also build the benchmarks, so that they keep compiling (they are run by hand).
test_packages=(libbenchmark-dev)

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

# configure_and_build FOLDER TESTING [CMAKE OPTIONS…]
configure_and_build() {
    local folder=$1 testing=$2
    shift 2
    cmake -S "$here" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING="$testing" "$@"
    cmake --build "$folder" --parallel
}

run_tests() {
    (cd "$1" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
}

case "${1:-}" in
run)
    install_missing
    configure_and_build "$build" OFF
    exec "$build/bin/verbulon"
    ;;
test)
    case "${2:-}" in
    "" | --sanitizers) ;;
    *)
        echo "usage : bash tools/setup.sh test [--sanitizers]" >&2
        exit 2
        ;;
    esac
    packages+=("${test_packages[@]}")
    install_missing
    configure_and_build "$build" ON -DVERBULON_BUILD_BENCHMARKS=ON
    run_tests "$build"
    if [ "${2:-}" = --sanitizers ]; then
        configure_and_build "$here/build-sanitizers" ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVERBULON_SANITIZE=ON
        # A report ends the program with status 99, which no test expects; leaks are reports too.
        ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:exitcode=99 \
            UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:exitcode=99 \
            run_tests "$here/build-sanitizers"
    fi
    ;;
*)
    echo "usage : bash tools/setup.sh run|test [--sanitizers]" >&2
    exit 2
    ;;
esac
