#!/bin/sh
# Installs the Debian packages needed to build, run and test Pellicor.
# Only what is missing is installed; with everything present this returns at once.
# "install-deps.sh fuzz" adds clang with its libFuzzer and sanitizer runtimes and the symbolizer,
# which only the fuzz build needs.
set -eu

PACKAGES="cmake ninja-build g++ qt6-base-dev fonts-dejavu-core ccache"
case "${1:-}" in
    "") ;;
    fuzz) PACKAGES="$PACKAGES clang libclang-rt-14-dev llvm" ;;
    *) echo "usage: $0 [fuzz]" >&2; exit 2 ;;
esac

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "error: these Debian packages are missing:$missing" >&2
    echo "Run this script as root, or install sudo, or install them yourself with:" >&2
    echo "    apt-get install --no-install-recommends$missing" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $missing
