#!/usr/bin/env bash
# Installs the Debian packages the game needs, when some are missing: with apt-get as root, else through
# sudo, else it prints the exact apt-get line and stops. "deps.sh fuzz" adds what the fuzz targets need;
# "deps.sh format" checks only for the formatter.
set -euo pipefail

packages=(g++ cmake ninja-build pkg-config
          libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
          libbox2d-dev nlohmann-json3-dev libsqlite3-dev libsodium-dev libutf8proc-dev libgtest-dev libgmock-dev fonts-nanum fonts-nanum-extra)
if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang libclang-rt-dev)
elif [ "${1:-}" = "format" ]; then
  packages=(clang-format)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q && $line
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo DEBIAN_FRONTEND=noninteractive apt-get update -q && sudo DEBIAN_FRONTEND=noninteractive $line
else
  echo "Some packages are missing and this user cannot install them. Run as root:"
  echo "  apt-get update && $line"
  exit 1
fi
