#!/usr/bin/env bash
# Runs the cross-compiled Win32 tests under Wine in a prefix of their own.
#   wine.sh setup PREFIX        create the prefix afresh and start a warm server
#   wine.sh run PREFIX EXE      run one test executable
#   wine.sh stop PREFIX         stop the prefix's server
# The prefix has the null graphics driver (no display needed), no crash dialog
# and reports Windows 10. Every step has a time limit.
set -euo pipefail

action=$1
export WINEPREFIX=$2
export WINEDEBUG=-all
export WINEARCH=win64
# No runtime installers asked for, no desktop menu entries written.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

wine=${BF_WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
wineserver=${BF_WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}

case $action in
setup)
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  # A persistent server from the start: every step below and every test then
  # meets a warm server (SetForegroundWindow works only with one).
  # Nothing that outlives this script may hold its output open: the test
  # runner waits for that.
  "$wineserver" -p </dev/null >/dev/null 2>&1
  timeout 240 "$wine" wineboot -i </dev/null >/dev/null 2>&1
  timeout 60 "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f </dev/null >/dev/null 2>&1
  timeout 60 "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f </dev/null >/dev/null 2>&1
  timeout 60 "$wine" winecfg -v win10 </dev/null >/dev/null 2>&1
  timeout 60 "$wine" reg query 'HKCU\Software\Wine\Drivers' /v Graphics </dev/null 2>/dev/null | grep -q null
  ;;
run)
  exe=$3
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
  timeout 60 "$wineserver" -k 2>/dev/null || true
  ;;
*)
  echo "wine.sh: unknown action $action" >&2
  exit 2
  ;;
esac
