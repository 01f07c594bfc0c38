#include "platform/win32/powershell_text.h"

namespace bf::win32 {

namespace {

// The helper script. Every setting comes from the BF_UPD_ variables and every
// path is handled with -LiteralPath (never a wildcard pattern); deletions stop
// at reparse points instead of entering them.
const wchar_t kLauncherUpdateScript[] = LR"PS(
$ErrorActionPreference = 'Stop'
$ProgressPreference = 'SilentlyContinue'
Set-StrictMode -Version 2
$utf8 = New-Object System.Text.UTF8Encoding($false)
$zip = $env:BF_UPD_ZIP; $extract = $env:BF_UPD_EXTRACT; $install = $env:BF_UPD_INSTALL; $exeName = $env:BF_UPD_EXE
$backup = $env:BF_UPD_BACKUP; $logFile = $env:BF_UPD_LOG; $resultFile = $env:BF_UPD_RESULT
$version = $env:BF_UPD_VERSION; $expected = $env:BF_UPD_SHA256; $launcherPid = $env:BF_UPD_PID
$journal = "$backup.journal"

function Inner($e) { $x = $e.Exception; while ($x.InnerException) { $x = $x.InnerException }; return $x.Message }
function Log($m) {
  try { [System.IO.File]::AppendAllText($logFile, (Get-Date -Format 'yyyy-MM-dd HH:mm:ss.fff') + ' ' + $m + "`r`n", $utf8) }
  catch { [Console]::Error.WriteLine('launcher-update log: ' + (Inner $_)) }
}
function Sync-File($p) { $s = [System.IO.File]::Open($p, 'Open', 'ReadWrite'); try { $s.Flush($true) } finally { $s.Close() } }
function Write-Result($ok, $stage, $message) {
  $o = [ordered]@{ ok = $ok; version = $version }
  if (-not $ok) { if ($message.Length -gt 300) { $message = $message.Substring(0, 300) }; $o.stage = $stage; $o.error = $message }
  $json = ConvertTo-Json -InputObject $o -Compress
  try {
    $tmp = "$resultFile.tmp"
    [System.IO.File]::WriteAllText($tmp, $json, $utf8); Sync-File $tmp
    Move-Item -LiteralPath $tmp -Destination $resultFile -Force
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
      Move-Item -LiteralPath $tmp -Destination $to -Force
      return
    } catch {
      if ($i -ge 20) { throw }
      Log ("retry $i $to" + ': ' + (Inner $_)); Start-Sleep -Milliseconds 500
    }
  }
}
function Journal-Add($line) { [System.IO.File]::AppendAllText($journal, $line + "`n", $utf8); Sync-File $journal }
function Is-Bot($rel) { $top = ($rel -split '[\\/]')[0].ToLowerInvariant(); return @('bot', 'bot.staging', 'bot.backup') -contains $top }
function Roll-Back {
  $errors = 0
  $lines = @(); if (Test-Path -LiteralPath $journal) { $lines = @([System.IO.File]::ReadAllLines($journal, $utf8)) }
  [array]::Reverse($lines)
  foreach ($line in $lines) {
    if ($line.Length -lt 2) { continue }
    $kind = $line.Substring(0, 1); $rel = $line.Substring(2)
    if ($kind -eq 'B') {
      $src = Join-Path $backup $rel; $dst = Join-Path $install $rel
      if (Same-Content $src $dst) { Log "unchanged $rel" }
      else { try { Copy-Retry $src $dst; Log "restored $rel" } catch { $errors++; Log ("NOT restored $rel" + ': ' + (Inner $_)) } }
    } elseif ($kind -eq 'N') {
      $dst = Join-Path $install $rel
      if (Test-Path -LiteralPath $dst) { try { Remove-Item -LiteralPath $dst -Force; Log "removed new file $rel" } catch { $errors++; Log ("new file not removed $rel" + ': ' + (Inner $_)) } }
    } elseif ($kind -eq 'D') {
      if ((Test-Path -LiteralPath $rel -PathType Container) -and @(Get-ChildItem -LiteralPath $rel -Force).Count -eq 0) {
        try { Remove-Item -LiteralPath $rel -Force } catch { Log ("new folder not removed $rel" + ': ' + (Inner $_)) }
      }
    }
  }
  return $errors
}
function Recover-Journal {
  if (-not (Test-Path -LiteralPath $journal)) { return $true }
  $lines = @([System.IO.File]::ReadAllLines($journal, $utf8))
  if ($lines -contains 'C') { Remove-Item -LiteralPath $journal -Force; Remove-Tree $backup; return $true }
  Log 'interrupted update found, rolling back'
  $n = Roll-Back
  if ($n -gt 0) { return $false }
  Log 'rollback done'; Remove-Item -LiteralPath $journal -Force; Remove-Tree $backup
  return $true
}
function Check-Settings {
  foreach ($p in @($zip, $extract, $install, $backup, $logFile, $resultFile)) {
    if ([string]::IsNullOrEmpty($p) -or -not [System.IO.Path]::IsPathRooted($p) -or $p.StartsWith('\\?\')) { throw "path refused: '$p'" }
  }
  if ([string]::IsNullOrEmpty($exeName) -or $exeName.IndexOfAny([char[]]'\/:') -ge 0) { throw 'BF_UPD_EXE is not a file name' }
  if ($version -notmatch '^[0-9]+\.[0-9]+\.[0-9]+$') { throw 'BF_UPD_VERSION is not a version' }
  if ($expected -notmatch '^[0-9a-fA-F]{64}$') { throw 'BF_UPD_SHA256 is not a digest' }
  $full = @($extract, $install, $backup) | ForEach-Object { [System.IO.Path]::GetFullPath($_).TrimEnd('\') + '\' }
  for ($i = 0; $i -lt 3; $i++) { for ($j = 0; $j -lt 3; $j++) {
    if ($i -ne $j -and $full[$i].StartsWith($full[$j], [System.StringComparison]::OrdinalIgnoreCase)) { throw 'overlapping folders' }
  } }
}

Log 'update helper started'
if ($env:BF_UPD_MODE -eq 'recover') {
  foreach ($p in @($install, $backup)) { if ([string]::IsNullOrEmpty($p) -or -not [System.IO.Path]::IsPathRooted($p)) { exit 2 } }
  if (Recover-Journal) { exit 0 } else { exit 1 }
}
$stage = 'extract'; $failure = $null
$target = Join-Path $install $exeName
$lock = Join-Path $install '.quenvale-update.lock'
try {
  Check-Settings
  Log "update to $version`: waiting for launcher pid $launcherPid"
  try {
    $p = Get-Process -Id ([int]$launcherPid) -ErrorAction Stop
    if ($p.Path -and [string]::Equals($p.Path, $target, [System.StringComparison]::OrdinalIgnoreCase)) {
      if (-not $p.WaitForExit(60000)) { Log "launcher pid $launcherPid still running after 60 s, going on" }
    }
  } catch { }
  Log 'launcher exited, extracting'
  $others = @()
  foreach ($q in @(Get-Process -Name ([System.IO.Path]::GetFileNameWithoutExtension($exeName)) -ErrorAction SilentlyContinue)) {
    if ($q.Id -eq [int]$launcherPid) { continue }
    try { if ([string]::Equals($q.Path, $target, [System.StringComparison]::OrdinalIgnoreCase)) { $others += $q } }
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
  New-Item -ItemType Directory -Path $lock -Force | Out-Null
  if (-not (Recover-Journal)) { $stage = 'restore'; throw 'an earlier update is not rolled back, backup kept' }
  if ((Get-FileHash -LiteralPath $zip -Algorithm SHA256).Hash.ToLowerInvariant() -ne $expected.ToLowerInvariant()) {
    throw 'archive sha256 differs from the release'
  }
  Remove-Tree $extract
  Expand-Archive -LiteralPath $zip -DestinationPath $extract -Force
  foreach ($e in @(Get-ChildItem -LiteralPath $extract -Recurse -Force)) {
    if ($e.Attributes -band [System.IO.FileAttributes]::ReparsePoint) { throw 'the archive holds links' }
  }
  $stage = 'copy'
  Remove-Tree $backup
  New-Item -ItemType Directory -Path $backup -Force | Out-Null
  [System.IO.File]::WriteAllText($journal, "V $version`n", $utf8); Sync-File $journal
  $root = [System.IO.Path]::GetFullPath($extract).TrimEnd('\') + '\'
  $files = @(Get-ChildItem -LiteralPath $root -Recurse -File -Force | Sort-Object FullName)
  Log ('copying ' + $files.Count + ' files to ' + $install)
  foreach ($f in $files) {
    $rel = $f.FullName.Substring($root.Length)
    if (Is-Bot $rel) { Log "skipped $rel"; continue }
    $dst = Join-Path $install $rel
    $folder = Split-Path -Parent $dst
    $missing = @(); $d = $folder
    while ($d -and -not (Test-Path -LiteralPath $d)) { $missing = @($d) + $missing; $d = Split-Path -Parent $d }
    foreach ($m in $missing) { Journal-Add "D $m" }
    New-Item -ItemType Directory -Path $folder -Force | Out-Null
    if (Test-Path -LiteralPath $dst) {
      if ((Is-Link $dst) -or -not (Test-Path -LiteralPath $dst -PathType Leaf)) { throw "not a file: $dst" }
      $b = Join-Path $backup $rel
      New-Item -ItemType Directory -Path (Split-Path -Parent $b) -Force | Out-Null
      Copy-Retry $dst $b
      Journal-Add "B $rel"
    } else { Journal-Add "N $rel" }
    Copy-Retry $f.FullName $dst
  }
  Journal-Add 'C'
  Log 'files copied'
  Write-Result $true '' ''
  Remove-Item -LiteralPath $journal -Force
  try { Remove-Tree $backup } catch { Log ('backup not removed: ' + (Inner $_)) }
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
try { Remove-Tree $lock } catch { }
try { Start-Process -FilePath $target -WorkingDirectory $install; Log 'launcher started' } catch { Log ('launcher not started: ' + (Inner $_)) }
try { Remove-Tree $extract } catch { Log ('extract folder not removed: ' + (Inner $_)) }
try { if (Test-Path -LiteralPath $zip) { Remove-Item -LiteralPath $zip -Force } } catch { Log ('zip not removed: ' + (Inner $_)) }
)PS";

} // namespace

std::wstring botProcessKillCommand()
{
    return L"$d = $env:BF_BOT_DIR; "
           L"$p = @(Get-CimInstance -ClassName Win32_Process | Where-Object { $_.ExecutablePath -and "
           L"$_.ExecutablePath.StartsWith($d, [System.StringComparison]::OrdinalIgnoreCase) }); "
           L"$b = @($p | Where-Object { [string]::Equals($_.ExecutablePath, $d + 'bot.exe', "
           L"[System.StringComparison]::OrdinalIgnoreCase) }); "
           L"if ($b.Count -gt 0) { Write-Output 'BF_BOT_RUNNING' } else { foreach ($x in $p) { "
           L"Stop-Process -Id $x.ProcessId -Force -ErrorAction SilentlyContinue } }";
}

std::wstring botDirVariableValue(std::wstring folder)
{
    if (folder.empty() || folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

std::wstring launcherUpdateScript() { return kLauncherUpdateScript; }

std::vector<std::wstring> powershellArguments(const std::wstring &command)
{
    return {L"-NoProfile", L"-NonInteractive", L"-Command", command};
}

} // namespace bf::win32
