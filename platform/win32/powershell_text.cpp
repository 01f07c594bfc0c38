/*
 * Supplies the PowerShell text that ends leftover processes of the bot folder, the text that
 * installs a launcher update, and the argument list that carries a command to PowerShell. The
 * functions start nothing and share only one constant script, so they can be called in any order.
 * What ties them together is the environment: the texts are fixed, and folders, files, version and
 * digest reach them as variables when they run. The folder for the kill command must first go
 * through botDirVariableValue, because the command's path tests count on its trailing backslash.
 */
#include "platform/win32/powershell_text.h"

namespace bf::win32 {

namespace {

// The helper script. Every setting comes from the BF_UPD_ variables and every
// path is handled with -LiteralPath or a .NET call, never as a wildcard
// pattern ([ and ] are legal in folder names); deletions stop at reparse
// points instead of entering them.
const wchar_t kLauncherUpdateScript[] = LR"PS(
$ErrorActionPreference = 'Stop'
$ProgressPreference = 'SilentlyContinue'
Set-StrictMode -Version 2
$utf8 = New-Object System.Text.UTF8Encoding($false)
$zip = $env:BF_UPD_ZIP; $extract = $env:BF_UPD_EXTRACT; $install = $env:BF_UPD_INSTALL; $exeName = $env:BF_UPD_EXE
$backup = $env:BF_UPD_BACKUP; $logFile = $env:BF_UPD_LOG; $resultFile = $env:BF_UPD_RESULT
$version = $env:BF_UPD_VERSION; $expected = $env:BF_UPD_SHA256; $launcherPid = $env:BF_UPD_PID
# The names the launcher's own ZIP reader found, one a line.
$fileList = $env:BF_UPD_FILES
$journal = "$backup.journal"

function Inner($e) { $x = $e.Exception; while ($x.InnerException) { $x = $x.InnerException }; return $x.Message }
function Log($m) {
  try { [System.IO.File]::AppendAllText($logFile, (Get-Date -Format 'yyyy-MM-dd HH:mm:ss.fff') + ' ' + $m + "`r`n", $utf8) }
  catch { [Console]::Error.WriteLine('launcher-update log: ' + (Inner $_)) }
}
# Renames over the target; a $null would reach .NET as an empty path.
function Move-Over($from, $to) {
  if ([System.IO.File]::Exists($to)) { [System.IO.File]::Replace($from, $to, [NullString]::Value) } else { [System.IO.File]::Move($from, $to) }
}
function Sync-File($p) { $s = [System.IO.File]::Open($p, 'Open', 'ReadWrite'); try { $s.Flush($true) } finally { $s.Close() } }
function Write-Result($ok, $stage, $message) {
  $o = [ordered]@{ ok = $ok; version = $version }
  if (-not $ok) { if ($message.Length -gt 300) { $message = $message.Substring(0, 300) }; $o.stage = $stage; $o.error = $message }
  $json = ConvertTo-Json -InputObject $o -Compress
  try {
    $tmp = "$resultFile.tmp"
    [System.IO.File]::WriteAllText($tmp, $json, $utf8); Sync-File $tmp
    Move-Over $tmp $resultFile
    Log "result: $json"
  } catch { Log ('result not written: ' + (Inner $_)) }
}
function Is-Link($p) { $i = Get-Item -LiteralPath $p -Force; return [bool]($i.Attributes -band [System.IO.FileAttributes]::ReparsePoint) }
function Remove-Tree($p) {
  if (-not (Test-Path -LiteralPath $p)) { return }
  if ((Is-Link $p) -or -not (Test-Path -LiteralPath $p -PathType Container)) { Remove-Item -LiteralPath $p -Force; return }
  foreach ($c in @(Get-ChildItem -LiteralPath $p -Force)) { Remove-Tree $c.FullName }
  Remove-Item -LiteralPath $p -Force
}
function Same-Content($a, $b) {
  try {
    if (-not (Test-Path -LiteralPath $b -PathType Leaf)) { return $false }
    if ((Get-Item -LiteralPath $a -Force).Length -ne (Get-Item -LiteralPath $b -Force).Length) { return $false }
    return (Get-FileHash -LiteralPath $a -Algorithm SHA256).Hash -eq (Get-FileHash -LiteralPath $b -Algorithm SHA256).Hash
  } catch { Log ("compare failed $b" + ': ' + (Inner $_)); return $false }
}
function Copy-Retry($from, $to) {
  for ($i = 1; $i -le 20; $i++) {
    try {
      $tmp = "$to.upd-tmp"
      [System.IO.File]::Copy($from, $tmp, $true); Sync-File $tmp
      Move-Over $tmp $to
      return
    } catch {
      if ($i -ge 20) { throw }
      Log ("retry $i $to" + ': ' + (Inner $_)); Start-Sleep -Milliseconds 500
    }
  }
}
# The lock: the file "pid" in the lock folder, created only where none is,
# holding its helper's id. Its holder is a live PowerShell created before the
# file was written: a process that took a dead holder's id came later. A lock
# whose holder is gone is set aside and removed.
function Lock-Holder-Alive($file) {
  try {
    $id = 0
    if (-not [int]::TryParse([System.IO.File]::ReadAllText($file).Trim(), [ref]$id) -or $id -eq $PID) { return $false }
    $q = [System.Diagnostics.Process]::GetProcessById($id)
    $written = [System.IO.File]::GetLastWriteTimeUtc($file).AddMilliseconds(1)
    return ($q.StartTime.ToUniversalTime() -le $written) -and
      [string]::Equals($q.Path, [System.Diagnostics.Process]::GetCurrentProcess().Path, [System.StringComparison]::OrdinalIgnoreCase)
  } catch { return $false }
}
# 0: taken; 1: a live helper holds it; 2: not taken.
function Take-Lock {
  try { [void][System.IO.Directory]::CreateDirectory($lock) } catch { return 2 }
  $lockPid = [System.IO.Path]::Combine($lock, 'pid')
  for ($i = 0; $i -lt 5; $i++) {
    $s = $null
    try { $s = [System.IO.File]::Open($lockPid, 'CreateNew', 'Write', 'Read') } catch { }
    if ($s) {
      try { $b = $utf8.GetBytes([string]$PID); $s.Write($b, 0, $b.Length); $s.Flush($true) } finally { $s.Close() }
      return 0
    }
    if (Lock-Holder-Alive $lockPid) { return 1 }
    # A holder still writing its id keeps the file open: it cannot be moved.
    $aside = "$lockPid.gone.$PID"
    try { [System.IO.File]::Move($lockPid, $aside); [System.IO.File]::Delete($aside) } catch { }
  }
  return 2
}
# Only this helper's own lock goes.
function Drop-Lock {
  try {
    if ([System.IO.File]::ReadAllText([System.IO.Path]::Combine($lock, 'pid')).Trim() -eq [string]$PID) { Remove-Tree $lock }
  } catch { }
}
function Journal-Add($line) { [System.IO.File]::AppendAllText($journal, $line + "`n", $utf8); Sync-File $journal }
function Is-Bot($rel) { $top = ($rel -split '[\\/]')[0].ToLowerInvariant(); return @('bot', 'bot.staging', 'bot.backup') -contains $top }
function Roll-Back {
  $errors = 0; $script:restored = 0
  $lines = @(); if (Test-Path -LiteralPath $journal) { $lines = @([System.IO.File]::ReadAllLines($journal, $utf8)) }
  [array]::Reverse($lines)
  foreach ($line in $lines) {
    if ($line.Length -lt 2) { continue }
    $kind = $line.Substring(0, 1); $rel = $line.Substring(2)
    if ($kind -eq 'B') {
      $src = [System.IO.Path]::Combine($backup, $rel); $dst = [System.IO.Path]::Combine($install, $rel)
      if (Same-Content $src $dst) { Log "unchanged $rel" }
      else { try { Copy-Retry $src $dst; $script:restored++; Log "restored $rel" } catch { $errors++; Log ("NOT restored $rel" + ': ' + (Inner $_)) } }
    } elseif ($kind -eq 'N') {
      $dst = [System.IO.Path]::Combine($install, $rel)
      if (Test-Path -LiteralPath $dst) { try { Remove-Item -LiteralPath $dst -Force; $script:restored++; Log "removed new file $rel" } catch { $errors++; Log ("new file not removed $rel" + ': ' + (Inner $_)) } }
    } elseif ($kind -eq 'D') {
      if ((Test-Path -LiteralPath $rel -PathType Container) -and @(Get-ChildItem -LiteralPath $rel -Force).Count -eq 0) {
        try { Remove-Item -LiteralPath $rel -Force } catch { Log ("new folder not removed $rel" + ': ' + (Inner $_)) }
      }
    }
  }
  return $errors
}
function Recover-Journal {
  $script:restored = 0
  if (-not (Test-Path -LiteralPath $journal)) { return $true }
  $lines = @([System.IO.File]::ReadAllLines($journal, $utf8))
  $given = $script:version
  $script:version = ''; foreach ($l in $lines) { if ($l.StartsWith('V ')) { $script:version = $l.Substring(2); break } }
  if ($lines -contains 'C') {
    Log "previous update $($script:version) was complete"
    $script:version = $given
    Remove-Item -LiteralPath $journal -Force; Remove-Tree $backup; return $true
  }
  Log "interrupted update $($script:version) found, rolling back"
  $n = Roll-Back
  if ($n -gt 0) {
    Write-Result $false 'restore' "rollback incomplete ($n), backup kept: interrupted while copying"
    $script:version = $given
    return $false
  }
  Log 'rollback done'; Remove-Item -LiteralPath $journal -Force; Remove-Tree $backup
  Write-Result $false 'copy' 'interrupted while copying, rolled back'
  $script:version = $given
  return $true
}
# One spelling of a path (separators, case of nothing, . and ..), so that it
# combines and compares with what the system reports.
function Full-Name($p) { $f = [System.IO.Path]::GetFullPath($p); if ($f.Length -gt 3) { $f = $f.TrimEnd('\') }; return $f }
# .NET here takes no path past 260 characters without the system's long-path
# setting: such a path stops the run before any installed file changes.
function Check-Length($p, $max) { if ($p.Length -gt $max) { throw "path too long for the update helper ($($p.Length) characters): $p" } }
function Check-Settings {
  foreach ($p in @($zip, $extract, $install, $backup, $logFile, $resultFile)) {
    if ([string]::IsNullOrEmpty($p) -or -not [System.IO.Path]::IsPathRooted($p) -or $p.StartsWith('\\?\')) { throw "path refused: '$p'" }
  }
  if ([string]::IsNullOrEmpty($exeName) -or $exeName.IndexOfAny([char[]]'\/:') -ge 0) { throw 'BF_UPD_EXE is not a file name' }
  if ($version -notmatch '^[0-9]+\.[0-9]+\.[0-9]+$') { throw 'BF_UPD_VERSION is not a version' }
  if ($expected -notmatch '^[0-9a-fA-F]{64}$') { throw 'BF_UPD_SHA256 is not a digest' }
  if ($fileList -and (-not [System.IO.Path]::IsPathRooted($fileList) -or $fileList.StartsWith('\\?\'))) { throw "path refused: '$fileList'" }
  $script:zip = Full-Name $zip; $script:extract = Full-Name $extract; $script:install = Full-Name $install
  $script:backup = Full-Name $backup; $script:logFile = Full-Name $logFile; $script:resultFile = Full-Name $resultFile
  $script:journal = "$($script:backup).journal"
  $script:target = [System.IO.Path]::Combine($script:install, $exeName)
  $script:lock = [System.IO.Path]::Combine($script:install, '.quenvale-update.lock')
  Check-Length "$($script:target).upd-tmp" 259; Check-Length ([System.IO.Path]::Combine($script:lock, 'pid.tmp')) 259
  $full = @($script:extract, $script:install, $script:backup) | ForEach-Object { $_.TrimEnd('\') + '\' }
  for ($i = 0; $i -lt 3; $i++) { for ($j = 0; $j -lt 3; $j++) {
    if ($i -ne $j -and $full[$i].StartsWith($full[$j], [System.StringComparison]::OrdinalIgnoreCase)) { throw 'overlapping folders' }
  } }
}

Log 'update helper started'
# Exits 0 when no installed file had to change, 3 when files were restored,
# 1 when the rollback is incomplete, 2 when the settings are refused.
if ($env:BF_UPD_MODE -eq 'recover') {
  foreach ($p in @($install, $backup, $logFile, $resultFile)) { if ([string]::IsNullOrEmpty($p) -or -not [System.IO.Path]::IsPathRooted($p)) { exit 2 } }
  try { $install = Full-Name $install; $backup = Full-Name $backup; $journal = "$backup.journal" } catch { exit 2 }
  $lock = [System.IO.Path]::Combine($install, '.quenvale-update.lock')
  if ((Take-Lock) -eq 1) { Log 'recovery left to the update helper at work'; exit 4 }
  $recovered = Recover-Journal
  Drop-Lock
  if (-not $recovered) { exit 1 }
  if ($script:restored -gt 0) { exit 3 } else { exit 0 }
}
$stage = 'extract'; $failure = $null
$target = [System.IO.Path]::Combine($install, $exeName)
$lock = [System.IO.Path]::Combine($install, '.quenvale-update.lock')
try {
  Check-Settings
  # Taken before the wait: the launcher leaves this run's files alone, and a
  # launcher started by hand waits.
  if ((Take-Lock) -eq 1) { throw 'another update is being installed' }
  Log "update to $version`: waiting for launcher pid $launcherPid"
  # Without a time limit, for exactly as long as the id is the installed
  # launcher: the handle, opened first, keeps the id from naming another
  # process later, and a process that is not the launcher is not waited for.
  $p = $null
  try { $p = [System.Diagnostics.Process]::GetProcessById([int]$launcherPid) } catch { }
  if ($p) {
    try {
      [void]$p.Handle
      if ($p.Path -and [string]::Equals((Full-Name $p.Path), $target, [System.StringComparison]::OrdinalIgnoreCase)) { $p.WaitForExit() }
    } catch { Log ("launcher pid $launcherPid not checked" + ': ' + (Inner $_)) }
  }
  Log 'launcher exited, extracting'
  $others = @()
  foreach ($q in @([System.Diagnostics.Process]::GetProcessesByName([System.IO.Path]::GetFileNameWithoutExtension($exeName)))) {
    if ($q.Id -eq [int]$launcherPid) { continue }
    try { if ($q.Path -and [string]::Equals((Full-Name $q.Path), $target, [System.StringComparison]::OrdinalIgnoreCase)) { $others += $q } }
    catch { Log ("process not checked " + $q.Id + ': ' + (Inner $_)) }
  }
  foreach ($q in $others) {
    Log ('closing other launcher pid ' + $q.Id)
    try { [void]$q.CloseMainWindow() } catch { Log ('close request failed ' + $q.Id + ': ' + (Inner $_)) }
  }
  foreach ($q in $others) {
    try {
      if ($q.WaitForExit(20000)) { Log ('other launcher closed ' + $q.Id) }
      else { $q.Kill(); [void]$q.WaitForExit(5000); Log ('other launcher killed ' + $q.Id) }
    } catch { Log ('other launcher not stopped ' + $q.Id + ': ' + (Inner $_)) }
  }
  if (-not (Recover-Journal)) { $stage = 'restore'; throw 'an earlier update is not rolled back, backup kept' }
  if ((Get-FileHash -LiteralPath $zip -Algorithm SHA256).Hash.ToLowerInvariant() -ne $expected.ToLowerInvariant()) {
    throw 'archive sha256 differs from the release'
  }
  Remove-Tree $extract
  Add-Type -AssemblyName System.IO.Compression.FileSystem
  [System.IO.Compression.ZipFile]::ExtractToDirectory($zip, $extract)
  foreach ($e in @(Get-ChildItem -LiteralPath $extract -Recurse -Force)) {
    if ($e.Attributes -band [System.IO.FileAttributes]::ReparsePoint) { throw 'the archive holds links' }
  }
  $root = [System.IO.Path]::GetFullPath($extract).TrimEnd('\') + '\'
  $files = @(Get-ChildItem -LiteralPath $root -Recurse -File -Force | Sort-Object FullName)
  # The old executable would otherwise be restarted over the new files.
  if (-not [System.IO.File]::Exists([System.IO.Path]::Combine($root, $exeName))) { throw "the archive holds no $exeName at its top" }
  # One reader decides what the archive holds: the launcher's, which checked
  # every name; what was extracted must be exactly those names.
  if ($fileList) {
    $want = @([System.IO.File]::ReadAllLines($fileList, $utf8) | Where-Object { $_ -ne '' -and -not (Is-Bot $_) } |
      ForEach-Object { $_.Replace('/', '\') } | Sort-Object) -join "`n"
    $have = @($files | ForEach-Object { $_.FullName.Substring($root.Length) } | Where-Object { -not (Is-Bot $_) } |
      Sort-Object) -join "`n"
    if ($want -ne $have) { throw "the files extracted differ from the archive's names" }
  }
  # Every name the copy and a rollback use, with the temporary suffix; folders
  # leave room for a file name of 12 characters, as the system asks.
  Check-Length "$journal.upd-tmp" 259
  foreach ($f in $files) {
    $rel = $f.FullName.Substring($root.Length)
    foreach ($base in @($install, $backup)) {
      $dst = [System.IO.Path]::Combine($base, $rel)
      Check-Length "$dst.upd-tmp" 259; Check-Length ([System.IO.Path]::GetDirectoryName($dst)) 247
    }
  }
  $stage = 'copy'
  Remove-Tree $backup
  [void][System.IO.Directory]::CreateDirectory($backup)
  [System.IO.File]::WriteAllText($journal, "V $version`n", $utf8); Sync-File $journal
  Log ('copying ' + $files.Count + ' files to ' + $install)
  foreach ($f in $files) {
    $rel = $f.FullName.Substring($root.Length)
    if (Is-Bot $rel) { Log "skipped $rel"; continue }
    $dst = [System.IO.Path]::Combine($install, $rel)
    $folder = [System.IO.Path]::GetDirectoryName($dst)
    $missing = @(); $d = $folder
    while ($d -and -not (Test-Path -LiteralPath $d)) { $missing = @($d) + $missing; $d = [System.IO.Path]::GetDirectoryName($d) }
    foreach ($m in $missing) { Journal-Add "D $m" }
    [void][System.IO.Directory]::CreateDirectory($folder)
    if (Test-Path -LiteralPath $dst) {
      if ((Is-Link $dst) -or -not (Test-Path -LiteralPath $dst -PathType Leaf)) { throw "not a file: $dst" }
      $b = [System.IO.Path]::Combine($backup, $rel)
      [void][System.IO.Directory]::CreateDirectory([System.IO.Path]::GetDirectoryName($b))
      Copy-Retry $dst $b
      Journal-Add "B $rel"
    } else { Journal-Add "N $rel" }
    Copy-Retry $f.FullName $dst
  }
  Journal-Add 'C'
  Log 'files copied'
  Write-Result $true '' ''
  # The copy is complete whatever happens to its journal now: one left behind
  # says so ('C') to the next start.
  try { Remove-Item -LiteralPath $journal -Force; Remove-Tree $backup } catch { Log ('journal or backup not removed: ' + (Inner $_)) }
} catch {
  $failure = Inner $_
  Log "FAILED at $stage`: $failure"
  if ($stage -eq 'copy') {
    $n = Roll-Back
    if ($n -gt 0) { $stage = 'restore'; $failure = "rollback incomplete ($n), backup kept: $failure" }
    else {
      Log 'rollback done'
      try { Remove-Item -LiteralPath $journal -Force; Remove-Tree $backup } catch { Log ('backup not removed: ' + (Inner $_)) }
    }
  }
  Write-Result $false $stage $failure
}
Drop-Lock
# Started without the shell, with the environment the helper was given less
# its own settings.
try {
  $start = New-Object System.Diagnostics.ProcessStartInfo
  $start.FileName = $target; $start.WorkingDirectory = $install; $start.UseShellExecute = $false
  foreach ($k in @($start.EnvironmentVariables.Keys)) { if ($k.StartsWith('BF_UPD_', [System.StringComparison]::OrdinalIgnoreCase)) { $start.EnvironmentVariables.Remove($k) } }
  [void][System.Diagnostics.Process]::Start($start); Log 'launcher started'
} catch { Log ('launcher not started: ' + (Inner $_)) }
try { Remove-Tree $extract } catch { Log ('extract folder not removed: ' + (Inner $_)) }
try { if (Test-Path -LiteralPath $zip) { Remove-Item -LiteralPath $zip -Force } } catch { Log ('zip not removed: ' + (Inner $_)) }
try { if ($fileList -and (Test-Path -LiteralPath $fileList)) { Remove-Item -LiteralPath $fileList -Force } } catch { Log ('file list not removed: ' + (Inner $_)) }
)PS";

} // namespace

std::wstring botProcessKillCommand()
{
    // The folder in one spelling, as the system reports executable paths.
    return L"$d = [System.IO.Path]::GetFullPath($env:BF_BOT_DIR); "
           L"$p = @(Get-CimInstance -ClassName Win32_Process | Where-Object { $_.ExecutablePath -and "
           L"$_.ExecutablePath.StartsWith($d, [System.StringComparison]::OrdinalIgnoreCase) }); "
           L"$b = @($p | Where-Object { [string]::Equals($_.ExecutablePath, $d + 'bot.exe', "
           L"[System.StringComparison]::OrdinalIgnoreCase) }); "
           L"if ($b.Count -gt 0) { Write-Output 'BF_BOT_RUNNING' } else { foreach ($x in $p) { "
           L"Stop-Process -Id $x.ProcessId -Force -ErrorAction SilentlyContinue } }";
}

// The backslash marks where the folder's name ends. Without it the command's prefix test would
// take C:\App\bot.staging\x.exe for a file of C:\App\bot, and its $d + 'bot.exe' would give
// C:\App\botbot.exe, so a running bot would go unnoticed and be ended with the rest. Other
// differences of spelling need no care here: the command passes the value through GetFullPath,
// which turns forward slashes into backslashes, resolves "." and "..", and keeps a trailing
// separator. The folder is handled as text only; whether it exists is not looked at.
std::wstring botDirVariableValue(std::wstring folder)
{
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    // The parameter was taken by value, so the append above did not touch the caller's string, and
    // returning it moves the text instead of copying it.
    return folder;
}

// The script can undo a copy because of its order of writes. A replaced file is backed up before
// its B line, a new file or folder gets its N or D line before it is made, and C comes last. For a
// new plugins\a.dll under C:\App the journal reads "D C:\App\plugins", then "N plugins\a.dll";
// read backwards, the file goes first and its folder is empty when its turn comes. A journal
// without C is rolled back by the next run, one with C is only cleaned up. A new step that changes
// installed files needs its journal line first.
std::wstring launcherUpdateScript() { return kLauncherUpdateScript; }

// Gives separate arguments, not a command line: the command stays one element whatever spaces or
// quotes it holds, and quoting it for the process start is left to whoever uses the list. The two
// texts above differ there: the kill command has single quotes only, the update script also has
// double quotes and line breaks. The command is neither checked nor changed, and an empty one
// still gives four elements. A path joined into it could break it, since an apostrophe in a folder
// name would end a single-quoted PowerShell string early; a value read through $env: is not parsed
// as code.
std::vector<std::wstring> powershellArguments(const std::wstring &command)
{
    // -Command has to stay the last switch, since PowerShell takes everything after it as the text
    // to run; a switch added behind it would become part of the command. -NoProfile keeps profile
    // scripts from running first, where they could redefine commands or add their own output
    // beside BF_BOT_RUNNING. With -NonInteractive a command that would prompt fails instead of
    // waiting for an answer.
    return {L"-NoProfile", L"-NonInteractive", L"-Command", command};
}

} // namespace bf::win32
