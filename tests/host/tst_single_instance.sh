#!/usr/bin/env bash
# Runs the single-instance test on a virtual X display of its own: the launchers
# it starts need real windows to bring forward.
set -euo pipefail
export QT_QPA_PLATFORM=xcb
exec bash "$(dirname "$0")/../support/xvfb.sh" 1600x1000x24 "$1"
