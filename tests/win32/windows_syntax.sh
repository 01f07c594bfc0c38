#!/usr/bin/env bash
# Compiles the Windows translation units of host/, platform/ and app/
# syntax-only with mingw-w64, all at once, and fails on any compile error.
#   windows_syntax.sh SOURCE_DIR BUILD_DIR COMPILER [NAME=PATH...]
# By default only the units whose Windows build differs from the Linux one
# that this build compiles: those under a win32/ folder and those with a
# Windows branch of their own or in a header of this project they include.
# BF_WIN32_SYNTAX=all compiles every unit (several times as long).
# Each unit gets the flags that this build gives it (its target's definitions
# and include folders, Qt's headers), Qt's win32-g++ mkspec in place of its
# Linux one and the definitions Qt's Windows build adds. The sources that only
# a Windows build takes get the flags of their target's other sources. Each
# NAME=PATH makes one third-party header (or the files of one folder) visible
# under NAME; /usr/include itself never is, so a Linux header that Windows code
# includes fails here.
set -euo pipefail

src=$1
build=$2
cxx=$3
shift 3

# A folder of this run's own: another run in the same build may be compiling.
work=$(mktemp -d "$build/win32_syntax.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/include" "$work/units"
for header in "$@"; do
  name=${header%%=*}
  path=${header#*=}
  if [[ -d $path ]]; then
    mkdir -p "$work/include/$name"
    ln -sf "$path"/* "$work/include/$name/"
  else
    mkdir -p "$(dirname "$work/include/$name")"
    ln -sf "$path" "$work/include/$name"
  fi
done

# The flags of every source of this build, the application's own target's over
# a test's or a benchmark's that compiles the same file.
declare -A flags owner
command=
while IFS= read -r line; do
  case $line in
  '  "command": '*)
    command=${line#'  "command": "'}
    command=${command%'",'}
    ;;
  '  "file": '*)
    file=${line#'  "file": "'}
    file=${file%'"'*}
    output=${command##* -o }
    output=${output%% *}
    mine=1
    [[ $output == tests/* || $output == bench/* || $output == fuzz/* ]] && mine=0
    if [[ -z ${flags[$file]:-} || (${owner[$file]} == 0 && $mine == 1) ]]; then
      flags[$file]=$command
      owner[$file]=$mine
    fi
    ;;
  esac
done <"$build/compile_commands.json"

# JSON text to shell words, without the compiler, the output and the source.
to_words() {
  local text=$1
  text=${text//'\\'/$'\x01'}
  text=${text//'\"'/'"'}
  text=${text//$'\x01'/'\'}
  text=${text#* }
  text=${text% -o *}
  eval "words=($text)"
}

# Qt's definitions for a Windows build with mingw-w64 (win32-g++), and this
# project's own for Windows.
windows=(-DUNICODE -D_UNICODE -DWIN32 -DWIN64 -D_WIN64 -D_ENABLE_EXTENDED_ALIGNED_STORAGE
  -DMINGW_HAS_SECURE_API=1 -DNOMINMAX)

cd "$src"
mapfile -t units < <(find host platform app -name '*.cpp' -not -path '*/linux/*' | LC_ALL=C sort)
if [[ ${BF_WIN32_SYNTAX:-} != all ]]; then
  windows_branch='Q_OS_WIN|_WIN32'
  # Matched by file name: a header may be included relative to its unit.
  mapfile -t headers < <(grep -rlE "$windows_branch" host platform app --include='*.h' | LC_ALL=C sort)
  differing=()
  for unit in "${units[@]}"; do
    if [[ $unit == */win32/* ]] || grep -qE "$windows_branch" "$unit"; then
      differing+=("$unit")
      continue
    fi
    for header in "${headers[@]}"; do
      if grep -qE "#include \"([^\"]*/)?${header##*/}\"" "$unit"; then
        differing+=("$unit")
        break
      fi
    done
  done
  units=("${differing[@]}")
fi
missing=0
for i in "${!units[@]}"; do
  unit=$src/${units[$i]}
  template=${flags[$unit]:-}
  if [[ -z $template ]]; then
    case ${units[$i]} in
    host/win32/*) template=${flags[$src/host/main.cpp]:-} ;;
    platform/win32/*) template=${flags[$src/platform/file_ops.cpp]:-} ;;
    esac
  fi
  if [[ -z $template ]]; then
    echo "windows_syntax: no flags for ${units[$i]} in $build/compile_commands.json" >&2
    missing=1
    continue
  fi
  to_words "$template"
  args=("$cxx" -fsyntax-only "${windows[@]}")
  skip=0
  for word in "${words[@]}"; do
    if ((skip)); then
      skip=0
      # Linux libraries' headers (libsecret, glib) stay out.
      [[ $word == */mkspecs/linux-g++ ]] && word=${word%/linux-g++}/win32-g++
      [[ $word == /usr/include/* && $word != /usr/include/*qt6* && $word != /usr/include/qcoro6* ]] && continue
      [[ $word == /usr/lib/* && $word != */qt6/* ]] && continue
      args+=(-isystem "$word")
      continue
    fi
    case $word in
    -isystem) skip=1 ;;
    # -Werror stays with the Linux build: this check fails on compile errors only.
    -fPIC | -pthread | -g | -O* | -c | -Werror) ;;
    *) args+=("$word") ;;
    esac
  done
  args+=(-isystem "$work/include" "$unit")
  printf '%q ' "${args[@]}" >"$work/units/$i.sh"
done
((missing == 0)) || exit 1

jobs=$(nproc 2>/dev/null || echo 4)
started=$SECONDS
# One line per failed unit with its messages; xargs ends 123 when any failed.
rc=0
find "$work/units" -name '*.sh' -print0 | xargs -0 -P "$jobs" -n 1 bash -c '
  if ! out=$(bash "$1" 2>&1); then
    printf "FAILED %s\n%s\n" "$(sed "s/ *\$//; s/.* //" "$1")" "$out"
    exit 1
  fi
  [[ -z $out ]] || printf "%s\n" "$out"' _ || rc=$?
echo "windows_syntax: ${#units[@]} Windows translation units, $jobs at a time, $((SECONDS - started)) s"
exit $rc
