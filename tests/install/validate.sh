#!/usr/bin/env bash
# Runs one validator on one installed file: desktop | metainfo | manpage FILE.
# Exits 77 (skipped) when the validator is not installed, so a machine without it says so.
set -u
kind=$1
file=$2

need() {
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "$1 n'est pas installé : vérification de $file passée (paquet $2)"
        exit 77
    fi
}

case $kind in
desktop)
    need desktop-file-validate desktop-file-utils
    exec desktop-file-validate "$file"
    ;;
metainfo)
    need appstreamcli appstream
    exec appstreamcli validate --no-net --pedantic "$file"
    ;;
manpage)
    need man man-db
    # Any warning of the formatter fails the check.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings"; exit 1; }
    LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$file" | grep -q "CODE DE SORTIE"
    ;;
*)
    echo "usage: validate.sh desktop|metainfo|manpage FILE" >&2
    exit 2
    ;;
esac
