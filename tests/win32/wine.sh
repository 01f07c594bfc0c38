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
export WINEDLLOVERRIDES="mscoree,mshtml=" # no runtime installers asked for
unset DISPLAY WAYLAND_DISPLAY

wine=${BF_WINE:-$(command -v wine64 || echo /usr/lib/wine/wine64)}
wineserver=${BF_WINESERVER:-$(command -v wineserver || echo /usr/lib/wine/wineserver)}

case $action in
setup)
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  mkdir -p "$(dirname "$WINEPREFIX")"
  timeout 240 "$wine" wineboot -i >/dev/null 2>&1
  timeout 60 "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null
  timeout 60 "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
  timeout 60 "$wine" winecfg -v win10 >/dev/null 2>&1
  timeout 60 "$wineserver" -w
  # A persistent server: the tests start quickly, and SetForegroundWindow works
  # only once the server is warm.
  "$wineserver" -p
  timeout 60 "$wine" reg query 'HKCU\Software\Wine\Drivers' /v Graphics >/dev/null
  ;;
run)
  exe=$3
  cd "$(dirname "$exe")"
  exec timeout 120 "$wine" "$exe"
  ;;
stop)
  timeout 60 "$wineserver" -k 2>/dev/null || true
  ;;
*)
  echo "wine.sh: unknown action $action" >&2
  exit 2
  ;;
esac
