#!/usr/bin/env bash
# Installs what building, running and testing Velarnix needs on Debian 12.
set -euo pipefail
pkgs=(build-essential cmake pkg-config
      qt6-base-dev qt6-multimedia-dev libgl-dev libxcb1-dev libfontconfig-dev
      libgtest-dev
      clang libclang-rt-14-dev
      xvfb xauth xclip xdotool units)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
