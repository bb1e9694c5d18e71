#!/usr/bin/env bash
# Installs the Debian packages Mirelot builds with, only those that are missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config ccache
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev nlohmann-json3-dev libsqlite3-dev
  libcurl4-openssl-dev libssl-dev libcpp-httplib-dev libstb-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-core fonts-noto-cjk libicu-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
