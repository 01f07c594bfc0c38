#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and ends the display after it.
#   xvfb.sh SCREEN COMMAND [ARG...]      SCREEN as 1280x800x24
# Another run may start a display at the same moment: a display number that
# Xvfb cannot take is given up for another one, where xvfb-run -a would fail.
# The command runs once the server has said it is ready.
set -euo pipefail
screen=$1
shift

work=$(mktemp -d)
xvfb=
cleanup() {
  if [[ -n $xvfb ]]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
export XAUTHORITY=$work/auth

for _ in $(seq 1 50); do
  display=$((100 + RANDOM % 900))
  [[ ! -e /tmp/.X$display-lock && ! -e /tmp/.X11-unix/X$display ]] || continue
  xauth -q -f "$XAUTHORITY" add ":$display" . "$(mcookie)" 2>/dev/null
  : >"$work/ready"
  Xvfb ":$display" -screen 0 "$screen" -nolisten tcp -auth "$XAUTHORITY" -displayfd 3 \
    3>"$work/ready" </dev/null >"$work/log" 2>&1 &
  xvfb=$!
  # Ready once it has written its display number; a slow machine gets a minute.
  for _ in $(seq 1 600); do
    [[ -s $work/ready ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -s $work/ready ]]; then
    export DISPLAY=:$display
    rc=0
    "$@" || rc=$?
    exit $rc
  fi
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=
done
echo "xvfb.sh: no virtual display started; the last server said:" >&2
cat "$work/log" >&2
exit 1
