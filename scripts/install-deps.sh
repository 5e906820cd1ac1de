#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that building and testing need, and nothing when all
# of them are present already.
set -euo pipefail

packages=(
    cmake make g++ binutils pkg-config
    qt6-base-dev libgl-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format libclang-rt-dev
    fonts-liberation
    desktop-file-utils groff-base
    dpkg-dev lintian
    nlohmann-json3-dev
    python3
    xvfb xauth
    # The browser edition (make web) and the headless browser its test drives.
    emscripten
    chromium
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
