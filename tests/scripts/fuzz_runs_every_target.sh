#!/usr/bin/env bash
# scripts/fuzz runs every target even after one fails, then names each failed
# one and exits non-zero. Run in a copy of the script's tree with a stand-in
# cmake and stand-in targets: the first and the third fail.
set -u
src="${BF_SOURCE_DIR:-$(dirname "$0")/../..}"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/scripts" "$tree/fuzz" "$tree/bin" "$tree/build/fuzz"
cp "$src/scripts/fuzz" "$tree/scripts/fuzz"
cp "$src/fuzz/targets.cmake" "$tree/fuzz/targets.cmake"
printf '#!/bin/sh\nexit 0\n' >"$tree/bin/cmake"
chmod +x "$tree/bin/cmake"
targets=$(sed -n '/^set(BF_FUZZ_TARGETS/,/)/p' "$tree/fuzz/targets.cmake" | sed 's/set(BF_FUZZ_TARGETS//; s/)//')
i=0
failing=()
for t in $targets; do
  code=0
  if [ "$i" -eq 0 ] || [ "$i" -eq 2 ]; then code=$((70 + i)); failing+=("fuzz_$t"); fi
  printf '#!/bin/sh\necho %s >>"%s/ran"\nexit %d\n' "$t" "$tree" "$code" >"$tree/build/fuzz/fuzz_$t"
  chmod +x "$tree/build/fuzz/fuzz_$t"
  i=$((i + 1))
done
[ "$i" -ge 3 ] || { echo "fewer than three fuzz targets: update this test"; exit 1; }
out=$(PATH="$tree/bin:$PATH" BF_FUZZ_SECONDS=1 bash "$tree/scripts/fuzz" 2>&1)
status=$?
bad=0
[ "$status" -ne 0 ] || { echo "scripts/fuzz exited 0 with failing targets"; bad=1; }
ran=$(tr '\n' ' ' <"$tree/ran" 2>/dev/null)
[ "$ran" = "$(echo $targets) " ] || { echo "targets run: '$ran', expected every one: '$(echo $targets)'"; bad=1; }
for f in "${failing[@]}"; do
  tail -n 4 <<<"$out" | grep -q "$f" || { echo "the summary does not name $f"; bad=1; }
done
[ "$bad" -eq 0 ] || printf '%s\n' "--- scripts/fuzz said:" "$out"
exit $bad
