#!/usr/bin/env bash
# Runs the test in a private D-Bus session with a fresh, unlocked keyring, so that
# nothing touches the user's own keyring.
set -euo pipefail
test_bin="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- bash -c '
  echo -n "test-keyring-password" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  # A loaded machine may take a while to bring the keyring up: a minute.
  for i in $(seq 1 600); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true" && break
    if ((i == 600)); then
      echo "tst_secret_service_store.sh: the keyring did not come up on the session bus" >&2
      exit 1
    fi
    sleep 0.1
  done
  BF_TEST_KEYRING=1 "$0"
' "$test_bin"
