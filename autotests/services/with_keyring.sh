#!/bin/sh
# Runs a test under a private session bus whose keyring is unlocked, in a home of its own, so that
# the credential store works as on a desktop and the user's own keyring is never touched.
# Skipped (77) when the session bus or the keyring daemon is not installed.
set -eu
command -v dbus-run-session >/dev/null 2>&1 || exit 77
command -v gnome-keyring-daemon >/dev/null 2>&1 || exit 77
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime TRIVOLA_TEST_KEYRING=1 \
    dbus-run-session -- sh -c 'printf test-keyring | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "$@"' \
    keyring "$@"
