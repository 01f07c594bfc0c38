#!/usr/bin/env bash
# Runs the cross-compiled Win32 tests under Wine in a prefix of their own.
#   wine.sh setup FOLDER        create this run's prefix and leave a warm server
#   wine.sh run FOLDER EXE      run one test executable in this run's prefix
#   wine.sh stop FOLDER         stop this run's server and remove its prefix
# Each run of the test runner gets a prefix of its own under FOLDER, found
# through the runner's process id (the parent of every step), so that two
# runs in one build never share or remove each other's. The prefix has the
# null graphics driver (no display needed), no crash dialog and reports
# Windows 10. Every step has a time limit.
set -euo pipefail

action=$1
folder=$2
runs=$folder/runs
run=$runs/$PPID
export WINEDEBUG=-all
export WINEARCH=win64
# No runtime installers asked for, no desktop menu entries written.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

wine=${BF_WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
wineserver=${BF_WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}

# Stops the server of the prefix that `$1` names and removes both.
remove_run() {
  local prefix
  prefix=$(readlink "$1" || true)
  if [[ -n $prefix && -d $prefix ]]; then
    WINEPREFIX=$prefix timeout 60 "$wineserver" -k 2>/dev/null || true
    rm -rf "$prefix"
  fi
  rm -f "$1"
}

case $action in
setup)
  mkdir -p "$runs"
  # What runs that ended without their last step left behind.
  for old in "$runs"/*; do
    [[ -L $old ]] || continue
    kill -0 "${old##*/}" 2>/dev/null || remove_run "$old"
  done
  [[ ! -L $run ]] || remove_run "$run"
  WINEPREFIX=$(mktemp -d "$folder/prefix.XXXXXX")
  export WINEPREFIX
  ln -s "$WINEPREFIX" "$run"
  # The settings go in before the first boot. wineboot brings up the desktop
  # (explorer.exe /desktop), which reads its graphics driver once: set only
  # afterwards, that desktop keeps the X11 driver, which finds no display, and
  # every window created while it lives fails or hangs.
  cat >"$WINEPREFIX/user.reg" <<'REG'
WINE REGISTRY Version 2
#arch=win64

[Software\\Wine] 1
"Version"="win10"

[Software\\Wine\\Drivers] 1
"Graphics"="null"

[Software\\Wine\\WineDbg] 1
"ShowCrashDialog"=dword:00000000
REG
  # Nothing that outlives this script may hold its output open: the test
  # runner waits for that.
  "$wineserver" -p </dev/null >/dev/null 2>&1
  timeout 240 "$wine" wineboot -i </dev/null >/dev/null 2>&1
  # The prefix's first boot leaves two service managers behind and the RPC
  # service never starts, so every COM start waits about 3 s and fails. A
  # plain boot on a fresh server starts the services once and cleanly, and
  # that persistent server is the warm one every test meets
  # (SetForegroundWindow works only with one).
  timeout 60 "$wineserver" -k 2>/dev/null || true
  timeout 60 "$wineserver" -w 2>/dev/null || true
  "$wineserver" -p </dev/null >/dev/null 2>&1
  timeout 60 "$wine" wineboot </dev/null >/dev/null 2>&1
  settings=$(timeout 60 "$wine" reg query 'HKCU\Software\Wine' /s </dev/null 2>/dev/null)
  grep -Eq 'Graphics +REG_SZ +null' <<<"$settings"
  grep -Eq 'Version +REG_SZ +win10' <<<"$settings"
  ;;
run)
  exe=$3
  if ! WINEPREFIX=$(readlink "$run") || [[ ! -d $WINEPREFIX ]]; then
    echo "wine.sh: no prefix for this run in $runs (win32_wine_prefix sets it up)" >&2
    exit 1
  fi
  export WINEPREFIX
  cd "$(dirname "$exe")"
  # Through a file: a Wine service that the test starts may live on and must
  # not keep the runner's output open.
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  rc=0
  timeout 120 "$wine" "$exe" </dev/null >"$log" 2>&1 || rc=$?
  cat "$log"
  exit $rc
  ;;
stop)
  [[ ! -L $run ]] || remove_run "$run"
  ;;
*)
  echo "wine.sh: unknown action $action" >&2
  exit 2
  ;;
esac
