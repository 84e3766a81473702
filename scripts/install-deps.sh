#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Trivola need (as root).
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev
    qt6-websockets-dev qt6-multimedia-dev qt6-svg-dev qt6-quick3d-dev qt6-shadertools-dev qt6-httpserver-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-declarative-dev-tools
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts qml6-module-qttest
    libssl-dev zlib1g-dev libsdl2-dev libassimp-dev libgl-dev libvulkan-dev libxkbcommon-dev
    libgtest-dev libbenchmark-dev
    qtkeychain-qt6-dev dbus gnome-keyring
    xvfb xauth libgl1-mesa-dri openssl
    # Qt Multimedia's GStreamer backend: without the base plugins it cannot even construct a player.
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    # The fuzz targets: clang, its libFuzzer and sanitizer runtimes, and llvm-symbolizer for their reports.
    clang libclang-rt-14-dev llvm
    # The format check.
    clang-format
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
fi
