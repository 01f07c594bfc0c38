# The launcher update helper (POSIX shell). Started as
#   /bin/sh -c "<this text>" quenvale-update
# with every setting in its environment:
#   BF_UPD_PID BF_UPD_ZIP BF_UPD_EXTRACT BF_UPD_INSTALL BF_UPD_EXE BF_UPD_BACKUP
#   BF_UPD_LOG BF_UPD_RESULT BF_UPD_VERSION BF_UPD_SHA256
# and BF_UPD_FILES, a file naming every file the launcher's own ZIP reader
# found in the archive, one a line: what unzip extracts must be exactly that.
# BF_UPD_MODE=recover only rolls back an interrupted copy (INSTALL, BACKUP,
# LOG and RESULT are needed then); it exits 0 when no installed file had to
# change, 3 when files were restored, 1 when the rollback is incomplete, 2
# when its settings are refused and 4 when a live helper holds the lock. Every path is quoted, never a pattern, and
# nothing is deleted through a link. For tests only: BF_UPD_RETRY_PAUSE (0.5),
# BF_UPD_STOP_AT_STEP (the helper ends itself before its Nth disk change, as a
# crash would) and BF_UPD_PAUSE_AT_STEP (it stops itself there until SIGCONT).
# What the launcher is started with again: the environment and umask this
# helper was given, not the helper's own settings below.
given_path_set=${PATH+x}
given_path=${PATH-}
given_lc_all_set=${LC_ALL+x}
given_lc_all=${LC_ALL-}
given_oldpwd_set=${OLDPWD+x}
given_oldpwd=${OLDPWD-}
given_umask=$(umask)
PATH=/usr/bin:/bin
export PATH
umask 077
# No word of a path is ever taken as a pattern.
set -f
LC_ALL=C
export LC_ALL
nl='
'
cr=$(printf '\r')
step_count=0
retry_pause=${BF_UPD_RETRY_PAUSE:-0.5}

log() {
    if absolute "${BF_UPD_LOG:-}"; then
        # One line per event, whatever the message holds.
        case $1 in
        *"$nl"* | *"$cr"*) message=$(printf '%s' "$1" | tr '\n\r' '  ') ;;
        *) message=$1 ;;
        esac
        printf '%s %s\n' "$(date '+%Y-%m-%d %H:%M:%S.%3N')" "$message" >>"$BF_UPD_LOG" 2>/dev/null && return 0
    fi
    printf 'launcher-update log: cannot append to %s\n' "${BF_UPD_LOG:-}" >&2
}

# A disk change is about to happen; tests end the helper at the Nth one.
step() {
    step_count=$((step_count + 1))
    if [ "${BF_UPD_STOP_AT_STEP:-0}" = "$step_count" ]; then
        kill -KILL $$
    fi
    if [ "${BF_UPD_PAUSE_AT_STEP:-0}" = "$step_count" ]; then
        kill -STOP $$
    fi
}

json_text() {
    printf '%s' "$1" | tr '\n\r\t' '   ' | tr -d '\000-\037' | sed -e 's/\\/\\\\/g' -e 's/"/\\"/g'
}

write_result() { # ok stage message
    absolute "${BF_UPD_RESULT:-}" || return 0
    if [ "$1" = true ]; then
        body=$(printf '{"ok":true,"version":"%s"}' "$(json_text "$BF_UPD_VERSION")")
    else
        body=$(printf '{"ok":false,"version":"%s","stage":"%s","error":"%s"}' "$(json_text "$BF_UPD_VERSION")" \
            "$2" "$(json_text "$(printf '%s' "$3" | cut -c1-300)")")
    fi
    tmp="$BF_UPD_RESULT.tmp.$$"
    mkdir -p -- "${BF_UPD_RESULT%/*}" 2>/dev/null
    rm -f -- "$tmp"
    if printf '%s' "$body" >"$tmp" && sync -- "$tmp" && mv -f -- "$tmp" "$BF_UPD_RESULT"; then
        sync -- "${BF_UPD_RESULT%/*}" 2>/dev/null
        log "result: $body"
    else
        rm -f -- "$tmp"
        log "result not written: $BF_UPD_RESULT"
    fi
}

absolute() { case $1 in /*) return 0 ;; esac; return 1; }

# $1 inside $2, or the same folder (both resolved).
inside() {
    case "$1/" in "$2/"*) return 0 ;; esac
    return 1
}

same_content() { # a b
    [ -f "$2" ] || return 1
    cmp -s -- "$1" "$2"
}

# Errors that no wait mends: retrying them only delays the rollback.
permanent_error() {
    case $1 in
    *"Permission denied"* | *"Operation not permitted"* | *"No space left"* | *"Disk quota exceeded"* \
        | *"Read-only file system"* | *"File name too long"* | *"Not a directory"* | *"Is a directory"* \
        | *"No such file or directory"*) return 0 ;;
    esac
    return 1
}

# A copy that replaces the target by a rename: a reader of the old file (a
# running program) keeps it, and no file is ever half written.
copy_retry() { # from to [mode-reference | octal mode]
    attempt=1
    while :; do
        tmp="$2.upd-tmp"
        if err=$(rm -f -- "$tmp" 2>&1 && cp -- "$1" "$tmp" 2>&1 \
            && case ${3:-} in
            '') ;;
            [0-7]*) chmod "$3" -- "$tmp" 2>&1 ;;
            *) chmod --reference="$3" -- "$tmp" 2>&1 ;;
            esac \
            && sync -- "$tmp" 2>&1 && mv -f -- "$tmp" "$2" 2>&1); then
            return 0
        fi
        rm -f -- "$tmp"
        if [ "$attempt" -ge 20 ] || permanent_error "$err"; then
            copy_error="$err"
            return 1
        fi
        log "retry $attempt $2: $err"
        attempt=$((attempt + 1))
        sleep "$retry_pause"
    done
}

journal_add() {
    printf '%s\n' "$1" >>"$J" && sync -- "$J"
}

# Undoes the copy that the journal records, newest change first. Sets
# restore_errors and restored (the installed files it changed back); keeps
# the backup and the journal when errors remain. The counts live in this
# shell: nothing they rest on is written to a disk that may be full.
roll_back() {
    restore_errors=0
    restored=0
    planned=0
    undone=0
    if ! entries=$(tac -- "$J" 2>&1) || [ -z "$entries" ]; then
        log "journal not read: $entries"
        restore_errors=1
        return 1
    fi
    while IFS= read -r line; do
        case $line in B\ * | N\ *) planned=$((planned + 1)) ;; esac
    done <<EOF
$entries
EOF
    while IFS= read -r line; do
        kind=${line%% *}
        rel=${line#* }
        case $kind in
        B)
            undone=$((undone + 1))
            rm -f -- "$BF_UPD_INSTALL/$rel.upd-tmp"
            if same_content "$BF_UPD_BACKUP/$rel" "$BF_UPD_INSTALL/$rel"; then
                log "unchanged $rel"
            elif copy_retry "$BF_UPD_BACKUP/$rel" "$BF_UPD_INSTALL/$rel"; then
                log "restored $rel"
                restored=$((restored + 1))
            else
                log "NOT restored $rel: $copy_error"
                restore_errors=$((restore_errors + 1))
            fi
            ;;
        N)
            undone=$((undone + 1))
            rm -f -- "$BF_UPD_INSTALL/$rel.upd-tmp"
            if [ -e "$BF_UPD_INSTALL/$rel" ] || [ -L "$BF_UPD_INSTALL/$rel" ]; then
                if err=$(rm -f -- "$BF_UPD_INSTALL/$rel" 2>&1); then
                    log "removed new file $rel"
                    restored=$((restored + 1))
                else
                    log "new file not removed $rel: $err"
                    restore_errors=$((restore_errors + 1))
                fi
            fi
            ;;
        D)
            if [ -d "$rel" ] && [ ! -L "$rel" ]; then
                err=$(rmdir -- "$rel" 2>&1) || log "new folder not removed $rel: $err"
            fi
            ;;
        esac
    done <<EOF
$entries
EOF
    # Every change the journal names is judged, or the rollback is not done
    # (a shell whose here-documents need a file may have read nothing).
    if [ "$undone" -ne "$planned" ]; then
        log "journal read in part: $undone of $planned changes judged"
        restore_errors=$((restore_errors + planned - undone))
    fi
    sync -f -- "$BF_UPD_INSTALL" 2>/dev/null
    if [ "$restore_errors" -ne 0 ]; then
        return 1
    fi
    log "rollback done"
    step
    rm -f -- "$J"
    drop_backup
    return 0
}

drop_backup() {
    if [ -e "$BF_UPD_BACKUP" ] || [ -L "$BF_UPD_BACKUP" ]; then
        err=$(rm -rf -- "$BF_UPD_BACKUP" 2>&1) || log "backup not removed: $err"
    fi
}

# A journal left by a helper that was ended mid-copy: finish what it committed,
# undo what it did not. 0 when nothing is left to undo; sets restored.
recover_journal() {
    restored=0
    j=$J
    if [ ! -f "$j" ]; then
        # A backup without its journal holds nothing to restore: the journal
        # goes only after a complete copy, and comes before the first change.
        drop_backup
        return 0
    fi
    journal_version=$(sed -n 's/^V //p' -- "$j" | head -n 1)
    if grep -qx 'C' -- "$j"; then
        log "previous update $journal_version was complete"
        rm -f -- "$j"
        drop_backup
        return 0
    fi
    log "interrupted update $journal_version found, rolling back"
    saved_version=${BF_UPD_VERSION:-}
    BF_UPD_VERSION=$journal_version
    if roll_back; then
        write_result false copy "interrupted while copying, rolled back"
        BF_UPD_VERSION=$saved_version
        return 0
    fi
    write_result false restore "rollback incomplete ($restore_errors), backup kept: interrupted while copying"
    BF_UPD_VERSION=$saved_version
    return 1
}

exe_of() { readlink "/proc/$1/exe" 2>/dev/null | sed 's/ (deleted)$//'; }

# Waits, without a time limit, for as long as the id still is the installed
# launcher: a reused id names another program and is not waited for.
wait_for_launcher() {
    while [ "$(exe_of "$BF_UPD_PID")" = "$launcher_target" ]; do
        sleep 0.1
    done
    log "launcher exited, extracting"
}

close_other_launchers() {
    target=$launcher_target
    others=
    # One listing of every process's executable (a program per process would
    # take seconds on a busy system).
    running=$(find /proc -mindepth 2 -maxdepth 2 -name exe -printf '%h %l\n' 2>/dev/null)
    while IFS= read -r line; do
        pid=${line%% *}
        pid=${pid#/proc/}
        link=${line#* }
        link=${link% (deleted)}
        case $pid in '' | *[!0-9]*) continue ;; esac
        [ "$pid" = "$BF_UPD_PID" ] && continue
        [ "$pid" = "$$" ] && continue
        [ "$link" = "$target" ] || continue
        log "closing other launcher pid $pid"
        kill -TERM "$pid" 2>/dev/null || log "close request failed $pid"
        others="$others $pid"
    done <<EOF
$running
EOF
    for pid in $others; do
        n=0
        while [ "$(exe_of "$pid")" = "$target" ] && [ "$n" -lt 200 ]; do
            sleep 0.1
            n=$((n + 1))
        done
        if [ "$(exe_of "$pid")" != "$target" ]; then
            log "other launcher closed $pid"
            continue
        fi
        kill -KILL "$pid" 2>/dev/null
        n=0
        while [ "$(exe_of "$pid")" = "$target" ] && [ "$n" -lt 50 ]; do
            sleep 0.1
            n=$((n + 1))
        done
        if [ "$(exe_of "$pid")" = "$target" ]; then
            log "other launcher not stopped $pid"
        else
            log "other launcher killed $pid"
        fi
    done
}

lock_dir() { printf '%s\n' "$BF_UPD_INSTALL/.quenvale-update.lock"; }

# Whether the process $1 is a launcher update helper: its last argument, $0,
# is the helper's name.
helper_alive() {
    case $1 in '' | *[!0-9]*) return 1 ;; esac
    [ "$(tr '\n\000' '\001\n' 2>/dev/null <"/proc/$1/cmdline" | tail -n 1)" = quenvale-update ]
}

# The lock is a folder holding its helper's id, put in place by one rename:
# only where no lock stands, so that one helper holds it. A lock whose holder
# is gone is set aside first and removed only when it still is the one judged.
# 0: taken; 1: a live helper holds it (its id in lock_holder); 2: not taken.
take_lock() {
    l=$(lock_dir)
    tries=0
    while [ "$tries" -lt 5 ]; do
        tries=$((tries + 1))
        fresh="$l.new.$$"
        rm -rf -- "$fresh"
        if ! { mkdir -- "$fresh" && printf '%s\n' "$$" >"$fresh/pid"; } 2>/dev/null; then
            rm -rf -- "$fresh"
            return 2
        fi
        if mv -T -- "$fresh" "$l" 2>/dev/null; then
            return 0
        fi
        rm -rf -- "$fresh"
        if [ -L "$l" ] || { [ -e "$l" ] && [ ! -d "$l" ]; }; then
            rm -f -- "$l"
            continue
        fi
        lock_holder=$(cat -- "$l/pid" 2>/dev/null)
        if [ "$lock_holder" != "$$" ] && helper_alive "$lock_holder"; then
            return 1
        fi
        aside="$l.gone.$$"
        rm -rf -- "$aside"
        mv -T -- "$l" "$aside" 2>/dev/null || continue
        if [ "$(cat -- "$aside/pid" 2>/dev/null)" = "$lock_holder" ]; then
            rm -rf -- "$aside"
        else
            # Another helper took it meanwhile: it is put back.
            mv -T -- "$aside" "$l" 2>/dev/null
        fi
    done
    return 2
}

# Only this helper's own lock goes.
drop_lock() {
    l=$(lock_dir)
    if [ "$(cat -- "$l/pid" 2>/dev/null)" = "$$" ]; then
        rm -rf -- "$l"
    fi
}

# The lines of a listing that lie outside the bot's folders, sorted.
without_bot() {
    grep -v -i -E '^bot(\.staging|\.backup)?(/|$)' | sort
}

top_is_bot() {
    case ${1%%/*} in
    [bB][oO][tT] | [bB][oO][tT].[sS][tT][aA][gG][iI][nN][gG] | [bB][oO][tT].[bB][aA][cC][kK][uU][pP]) return 0 ;;
    esac
    return 1
}

extract() {
    stage=extract
    # Beside the extraction folder, where the launcher clears what a killed
    # helper leaves.
    work=$(mktemp -d -- "${BF_UPD_EXTRACT%/*}/quenvale-update.XXXXXX") || { failure="no work folder"; return 1; }
    # The digest is taken of the very copy that is unpacked.
    if ! cat -- "$BF_UPD_ZIP" >"$work/update.zip" 2>/dev/null; then
        failure="archive not readable: $BF_UPD_ZIP"
        return 1
    fi
    digest=$(sha256sum -b <"$work/update.zip" | cut -d' ' -f1)
    expected=$(printf '%s' "$BF_UPD_SHA256" | tr '[:upper:]' '[:lower:]')
    if [ "$digest" != "$expected" ]; then
        failure="archive sha256 $digest differs from $expected"
        return 1
    fi
    if [ -e "$BF_UPD_EXTRACT" ] || [ -L "$BF_UPD_EXTRACT" ]; then
        rm -rf -- "$BF_UPD_EXTRACT" || { failure="extract folder not cleared"; return 1; }
    fi
    mkdir -- "$BF_UPD_EXTRACT" || { failure="extract folder not created"; return 1; }
    # Never asks (a name twice in the archive is caught by the count below).
    # Under the user's umask, so that folders it makes get the user's modes.
    if ! err=$(cd -- "$work" && umask "$given_umask" && unzip -qq -n update.zip -d "$BF_UPD_EXTRACT" 2>&1 </dev/null); then
        failure="unzip failed: $err"
        return 1
    fi
    # unzip gives folders the modes the archive stores: one that this user
    # cannot list or enter would hide its files from the copy.
    if ! err=$(chmod -R u+rwX -- "$BF_UPD_EXTRACT" 2>&1); then
        failure="extract folder not made readable: $err"
        return 1
    fi
    # The archive's own listing, less folders and what the launcher skips, is
    # what the copy must install.
    if ! entries=$(unzip -Z1 "$work/update.zip" 2>&1); then
        failure="archive not listed: $entries"
        return 1
    fi
    expected_files=0
    while IFS= read -r entry; do
        case $entry in '' | */) continue ;; esac
        top_is_bot "$entry" && continue
        expected_files=$((expected_files + 1))
    done <<EOF
$entries
EOF
    if ! found=$(cd -- "$BF_UPD_EXTRACT" && find . ! -type f ! -type d 2>&1); then
        failure="extract folder not listed: $found"
        return 1
    fi
    if [ -n "$found" ]; then
        failure="the archive holds links or special files"
        return 1
    fi
    if ! found=$(cd -- "$BF_UPD_EXTRACT" && find . -name "*$nl*" 2>&1); then
        failure="extract folder not listed: $found"
        return 1
    fi
    if [ -n "$found" ]; then
        failure="the archive holds a name with a line break"
        return 1
    fi
    if ! found=$(cd -- "$BF_UPD_EXTRACT" && find . -type f 2>&1); then
        failure="extract folder not listed: $found"
        return 1
    fi
    extracted=0
    while IFS= read -r entry; do
        [ -n "$entry" ] || continue
        top_is_bot "${entry#./}" && continue
        extracted=$((extracted + 1))
    done <<EOF
$found
EOF
    if [ "$extracted" -ne "$expected_files" ]; then
        failure="extracted $extracted files of the archive's $expected_files"
        return 1
    fi
    # The old executable would otherwise be restarted over the new files.
    if [ ! -f "$BF_UPD_EXTRACT/$BF_UPD_EXE" ] || [ -L "$BF_UPD_EXTRACT/$BF_UPD_EXE" ]; then
        failure="the archive holds no $BF_UPD_EXE at its top"
        return 1
    fi
    # One reader decides what the archive holds: the launcher's, which checked
    # every name. unzip honours fields that it does not (a Unicode path), so
    # what unzip extracted must be exactly the names the launcher read.
    if [ -n "${BF_UPD_FILES:-}" ]; then
        if ! listed=$(cat -- "$BF_UPD_FILES" 2>&1); then
            failure="file list not readable: $listed"
            return 1
        fi
    else
        listed=$entries
    fi
    want=$(printf '%s\n' "$listed" | grep -v -e '^$' -e '/$' | without_bot)
    have=$(printf '%s\n' "$found" | sed -e '/^$/d' -e 's|^\./||' | without_bot)
    if [ "$want" != "$have" ]; then
        failure="the files unzip extracted differ from the archive's names"
        return 1
    fi
    return 0
}

# A new file's or folder's mode: what unzip gave it (the archive's), limited
# by the umask the helper was given.
new_mode() {
    m=$(stat -c %a -- "$1" 2>/dev/null) || return 1
    printf '%o' $((0$m & ~0$given_umask & 0777))
}

copy_files() {
    stage=copy
    if [ -e "$BF_UPD_BACKUP" ] || [ -L "$BF_UPD_BACKUP" ]; then
        step
        rm -rf -- "$BF_UPD_BACKUP" || { failure="old backup not removed"; return 1; }
    fi
    mkdir -p -- "${BF_UPD_BACKUP%/*}" && mkdir -- "$BF_UPD_BACKUP" || { failure="backup folder not created"; return 1; }
    step
    printf 'V %s\n' "$BF_UPD_VERSION" >"$J" && sync -- "$J" || { failure="journal not written"; return 1; }
    list="$work/files"
    folders=
    if ! err=$(cd -- "$BF_UPD_EXTRACT" 2>&1 && find . -type f 2>&1 >"$work/found"); then
        failure="extract folder not listed: $err"
        return 1
    fi
    if ! err=$(sed 's|^\./||' -- "$work/found" 2>&1 >"$work/found.rel") \
        || ! err=$(sort -o "$list" -- "$work/found.rel" 2>&1); then
        failure="file list not written: $err"
        return 1
    fi
    count=$(wc -l <"$list" | tr -d ' ')
    log "copying $count files to $BF_UPD_INSTALL"
    copied=0
    while IFS= read -r rel; do
        if top_is_bot "$rel"; then
            log "skipped $rel"
            continue
        fi
        copied=$((copied + 1))
        target="$BF_UPD_INSTALL/$rel"
        folder=${target%/*}
        case $nl$folders$nl in *"$nl$folder$nl"*) ;; *) folders="$folders$nl$folder" ;; esac
        missing=
        f=$folder
        while [ ! -d "$f" ]; do
            missing="$f$nl$missing"
            f=${f%/*}
        done
        if [ -n "$missing" ]; then
            printf '%s' "$missing" | while IFS= read -r d; do
                [ -n "$d" ] && journal_add "D $d"
            done
            step
            mkdir -p -- "$folder" || { failure="folder not created: $folder"; return 1; }
            # The modes unzip gave them under the user's umask, not this helper's.
            made=$missing
            while [ -n "$made" ]; do
                d=${made%%"$nl"*}
                made=${made#*"$nl"}
                m=$(new_mode "$BF_UPD_EXTRACT/${d#"$BF_UPD_INSTALL"/}") && chmod "$m" -- "$d" \
                    || { failure="folder mode not set: $d"; return 1; }
            done
        fi
        if [ -L "$target" ] || { [ -e "$target" ] && [ ! -f "$target" ]; }; then
            failure="not a file: $target"
            return 1
        fi
        if [ -f "$target" ]; then
            step
            kept="$BF_UPD_BACKUP/$rel"
            mkdir -p -- "${kept%/*}" || { failure="backup folder not created"; return 1; }
            copy_retry "$target" "$BF_UPD_BACKUP/$rel" "$target" || { failure="backup of $rel: $copy_error"; return 1; }
            # The backup's name is on the disk before the journal counts on it.
            sync -- "${kept%/*}" 2>/dev/null
            step
            journal_add "B $rel" || { failure="journal not written"; return 1; }
            step
            copy_retry "$BF_UPD_EXTRACT/$rel" "$target" "$target" || { failure="copy of $rel: $copy_error"; return 1; }
        else
            step
            journal_add "N $rel" || { failure="journal not written"; return 1; }
            m=$(new_mode "$BF_UPD_EXTRACT/$rel") || { failure="mode of $rel not read"; return 1; }
            step
            copy_retry "$BF_UPD_EXTRACT/$rel" "$target" "$m" || { failure="copy of $rel: $copy_error"; return 1; }
        fi
    done <"$list"
    if [ "$copied" -ne "$expected_files" ]; then
        failure="copied $copied files of the archive's $expected_files"
        return 1
    fi
    [ -f "$BF_UPD_INSTALL/$BF_UPD_EXE" ] && chmod u+x -- "$BF_UPD_INSTALL/$BF_UPD_EXE"
    # Every copied file and its backup are on the disk (each was synced before
    # its rename) and so are the renames, before the result says so.
    while IFS= read -r f; do
        [ -n "$f" ] && sync -- "$f" 2>/dev/null
    done <<EOF
$folders
EOF
    sync -- "$BF_UPD_BACKUP" 2>/dev/null
    step
    journal_add "C" || { failure="journal not written"; return 1; }
    return 0
}

restore_given() {
    umask "$given_umask"
    if [ -n "$given_oldpwd_set" ]; then OLDPWD=$given_oldpwd; export OLDPWD; else unset OLDPWD; fi
    if [ -n "$given_lc_all_set" ]; then LC_ALL=$given_lc_all; export LC_ALL; else unset LC_ALL; fi
    if [ -n "$given_path_set" ]; then PATH=$given_path; export PATH; else unset PATH; fi
}

start_launcher() {
    exe="$BF_UPD_INSTALL/$BF_UPD_EXE"
    if [ ! -f "$exe" ] || [ ! -x "$exe" ]; then
        log "launcher not started: $exe is not an executable file"
        return
    fi
    # The launcher gets the environment and umask the helper was given,
    # without the helper's settings; PWD names its working folder.
    (cd -- "$BF_UPD_INSTALL" \
        && unset BF_UPD_PID BF_UPD_ZIP BF_UPD_EXTRACT BF_UPD_INSTALL BF_UPD_EXE BF_UPD_BACKUP BF_UPD_LOG \
            BF_UPD_RESULT BF_UPD_VERSION BF_UPD_SHA256 BF_UPD_FILES BF_UPD_MODE BF_UPD_STOP_AT_STEP \
            BF_UPD_PAUSE_AT_STEP BF_UPD_RETRY_PAUSE \
        && restore_given && exec "$exe" </dev/null >/dev/null 2>&1) &
    log "launcher started"
}

clean_up() {
    if [ -n "${work:-}" ]; then rm -rf -- "$work"; fi
    if [ -e "$BF_UPD_EXTRACT" ] || [ -L "$BF_UPD_EXTRACT" ]; then
        # A folder that unzip left unlistable would keep its files.
        [ -L "$BF_UPD_EXTRACT" ] || chmod -R u+rwX -- "$BF_UPD_EXTRACT" 2>/dev/null
        err=$(rm -rf -- "$BF_UPD_EXTRACT" 2>&1) || log "extract folder not removed: $err"
    fi
    if [ -e "$BF_UPD_ZIP" ] || [ -L "$BF_UPD_ZIP" ]; then
        err=$(rm -f -- "$BF_UPD_ZIP" 2>&1) || log "zip not removed: $err"
    fi
    if absolute "${BF_UPD_FILES:-}" && { [ -e "$BF_UPD_FILES" ] || [ -L "$BF_UPD_FILES" ]; }; then
        err=$(rm -f -- "$BF_UPD_FILES" 2>&1) || log "file list not removed: $err"
    fi
}

# ---- settings
refused=
check_path() { # name value
    if [ -z "$2" ]; then
        refused="$refused $1 is empty;"
    elif ! absolute "$2"; then
        refused="$refused $1 is not absolute;"
    else
        case $2 in *"$nl"*) refused="$refused $1 holds a line break;" ;; esac
        p=$2
        while [ "${p%/}" != "$p" ] || [ "${p%/.}" != "$p" ]; do p=${p%/}; p=${p%/.}; done
        [ -n "$p" ] || refused="$refused $1 is the root folder;"
    fi
}
check_path BF_UPD_INSTALL "${BF_UPD_INSTALL:-}"
check_path BF_UPD_BACKUP "${BF_UPD_BACKUP:-}"
check_path BF_UPD_LOG "${BF_UPD_LOG:-}"
check_path BF_UPD_RESULT "${BF_UPD_RESULT:-}"
if [ -n "${BF_UPD_LOG:-}" ] && absolute "$BF_UPD_LOG"; then
    mkdir -p -- "${BF_UPD_LOG%/*}" 2>/dev/null
fi
J="${BF_UPD_BACKUP:-}.journal"
if [ "${BF_UPD_MODE:-}" = recover ]; then
    if [ -n "$refused" ]; then
        log "recovery refused:$refused"
        exit 2
    fi
    log "update helper started"
    take_lock
    case $? in
    1)
        log "recovery left to update helper $lock_holder"
        exit 4
        ;;
    2) log "update lock not taken" ;;
    esac
    if ! recover_journal; then
        drop_lock
        exit 1
    fi
    drop_lock
    if [ "$restored" -gt 0 ]; then
        exit 3
    fi
    exit 0
fi
check_path BF_UPD_ZIP "${BF_UPD_ZIP:-}"
[ -z "${BF_UPD_FILES:-}" ] || check_path BF_UPD_FILES "$BF_UPD_FILES"
check_path BF_UPD_EXTRACT "${BF_UPD_EXTRACT:-}"
case ${BF_UPD_EXE:-} in
'' | . | .. | */*) refused="$refused BF_UPD_EXE is not a file name;" ;;
esac
case ${BF_UPD_VERSION:-} in
'' | *[!0-9.]*) refused="$refused BF_UPD_VERSION is not a version;" ;;
esac
case ${BF_UPD_SHA256:-} in
'' | *[!0-9a-fA-F]*) refused="$refused BF_UPD_SHA256 is not a digest;" ;;
esac
case ${BF_UPD_PID:-} in
'' | *[!0-9]*) refused="$refused BF_UPD_PID is not a process id;" ;;
esac
if [ -z "$refused" ]; then
    # One call resolves the three folders (none holds a line break).
    resolved=$(realpath -m -- "$BF_UPD_EXTRACT" "$BF_UPD_INSTALL" "$BF_UPD_BACKUP")
    {
        IFS= read -r x_path
        IFS= read -r i_path
        IFS= read -r b_path
    } <<EOF
$resolved
EOF
    if inside "$x_path" "$i_path" || inside "$i_path" "$x_path"; then
        refused="$refused BF_UPD_EXTRACT and BF_UPD_INSTALL overlap;"
    fi
    if inside "$b_path" "$i_path" || inside "$i_path" "$b_path"; then
        refused="$refused BF_UPD_BACKUP and BF_UPD_INSTALL overlap;"
    fi
    if inside "$x_path" "$b_path" || inside "$b_path" "$x_path"; then
        refused="$refused BF_UPD_EXTRACT and BF_UPD_BACKUP overlap;"
    fi
fi
log "update helper started"
if [ -n "$refused" ]; then
    log "FAILED at extract: settings refused:$refused"
    BF_UPD_VERSION=${BF_UPD_VERSION:-}
    write_result false extract "settings refused:$refused"
    case ${BF_UPD_INSTALL:-} in /*) case ${BF_UPD_EXE:-} in '' | . | .. | */*) ;; *) start_launcher ;; esac ;; esac
    exit 1
fi

# ---- the run
launcher_target=$(realpath -m -- "$BF_UPD_INSTALL/$BF_UPD_EXE")
stage=extract
failure=
work=
ok=false
# From here a launcher started by hand waits, and the launcher leaves this
# run's files alone, also while it waits for the launcher to end.
take_lock
case $? in
1)
    log "FAILED at extract: update helper $lock_holder is at work"
    write_result false extract "another update is being installed"
    start_launcher
    clean_up
    exit 0
    ;;
2) log "update lock not taken" ;;
esac
log "update to $BF_UPD_VERSION: waiting for launcher pid $BF_UPD_PID"
wait_for_launcher
close_other_launchers
if ! recover_journal; then
    stage=restore
    failure="an earlier update is not rolled back, backup kept"
elif extract && copy_files; then
    ok=true
fi
if [ "$ok" = true ]; then
    log "files copied"
    write_result true
    step
    rm -f -- "$J"
    drop_backup
else
    log "FAILED at $stage: $failure"
    if [ "$stage" = copy ]; then
        if roll_back; then
            :
        else
            stage=restore
            failure="rollback incomplete ($restore_errors), backup kept: $failure"
        fi
    fi
    write_result false "$stage" "$failure"
fi
drop_lock
start_launcher
clean_up
exit 0
