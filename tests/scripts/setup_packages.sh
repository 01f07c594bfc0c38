#!/usr/bin/env bash
# The programs that the launcher's own scripts run come from scripts/setup,
# not from whatever the machine's image happens to hold: on a fresh Debian 12
# the packages below are missing. Prints every one that setup does not list.
set -u
cd "${BF_SOURCE_DIR:-$(dirname "$0")/../..}"
eval "$(sed -n '/^packages=(/,/^)/p' scripts/setup)"
bad=0
need() { # package, who runs it
  local p
  for p in "${packages[@]}"; do
    [ "$p" = "$1" ] && return 0
  done
  echo "scripts/setup does not install $1 ($2)"
  bad=1
}
need unzip "the Linux launcher update helper"
need zip "scripts/demo"
need clang-format-14 "scripts/format"
grep -q 'unzip ' platform/linux/launcher_update_helper.sh || { echo "the helper no longer runs unzip: update this test"; bad=1; }
grep -q 'clang-format-14' scripts/format || { echo "scripts/format no longer runs clang-format-14: update this test"; bad=1; }
grep -q 'zip -q' scripts/demo || { echo "the demo no longer runs zip: update this test"; bad=1; }
exit $bad
