#!/usr/bin/env bash
# The layers include downwards only; prints every include that breaks a rule.
set -u
cd "${BF_SOURCE_DIR:-$(dirname "$0")/../..}"
bad=0
check() {
  local dir=$1 forbidden=$2 hits
  hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($forbidden)/" "$dir" --include='*.h' --include='*.cpp' || true)
  if [ -n "$hits" ]; then
    echo "$dir must not include from $forbidden:"
    echo "$hits"
    bad=1
  fi
}
check app/core 'features|services|start|l10n'
check app/services 'features|start'
check app/shared 'features|start'
check platform 'core|services|features|shared|start|l10n'
exit $bad
