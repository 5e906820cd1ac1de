#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that building needs, and nothing when all of them are
# present already. `install-deps.sh desktop` installs only what building and running the
# desktop emulator needs (a student's machine); with no argument it adds what the tests, the
# fuzzers, the package check and the browser edition need.
set -euo pipefail

desktop=(
    cmake make g++ binutils pkg-config gzip
    qt6-base-dev qt6-qpa-plugins libgl-dev
    libqscintilla2-qt6-dev
    nlohmann-json3-dev
    fonts-liberation
)

everything=(
    "${desktop[@]}"
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format libclang-rt-dev
    desktop-file-utils groff-base
    dpkg-dev lintian
    python3
    xvfb xauth openbox
    # The browser edition (make web) and the headless browser its test drives.
    emscripten nodejs
    chromium
    # The page's fonts cut down to the characters it shows, as WOFF2, at build time.
    fonttools python3-brotli
)

case "${1:-all}" in
desktop) packages=("${desktop[@]}") ;;
all) packages=("${everything[@]}") ;;
*)
    echo "usage: $0 [desktop|all]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
# Debian ships npm as a package of its own; some node builds bring it inside nodejs.
if [ "${1:-all}" = all ] && ! command -v npm >/dev/null; then
    missing+=(npm)
fi

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
