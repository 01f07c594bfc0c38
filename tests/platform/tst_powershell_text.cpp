// The PowerShell texts of the update subsystem, as text: no path ever enters a
// command (each reads its paths from its environment), the argument list, and
// the rules of the stray-process stop and the helper.
#include "platform/win32/powershell_text.h"

#include <QtTest>

using namespace bf::win32;

namespace {
QString q(const std::wstring &text) { return QString::fromStdWString(text); }
} // namespace

class TstPowershellText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void strayStopReadsTheFolderFromItsEnvironment()
    {
        const QString command = q(botProcessKillCommand());
        // The folder in the spelling the system reports executables in.
        QVERIFY(command.startsWith("$d = [System.IO.Path]::GetFullPath($env:BF_BOT_DIR); "));
        QCOMPARE(command.split("; ").size(), 4);
        QVERIFY(command.contains("Get-CimInstance -ClassName Win32_Process"));
        QVERIFY(command.contains("$_.ExecutablePath.StartsWith($d, [System.StringComparison]::OrdinalIgnoreCase)"));
        QVERIFY(command.contains("[string]::Equals($_.ExecutablePath, $d + 'bot.exe', "
                                 "[System.StringComparison]::OrdinalIgnoreCase)"));
        QVERIFY(command.contains("Write-Output 'BF_BOT_RUNNING'"));
        QVERIFY(command.contains("Stop-Process -Id $x.ProcessId -Force -ErrorAction SilentlyContinue"));
        QCOMPARE(q(kBotDirVariable), QStringLiteral("BF_BOT_DIR"));
    }

    void folderValueEndsInOneBackslash_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << R"(C:\Games\bot)"
                               << R"(C:\Games\bot\)";
        QTest::newRow("already") << R"(C:\Games\bot\)"
                                 << R"(C:\Games\bot\)";
        QTest::newRow("quotes stay text") << R"(C:\it's ‘odd’ $x `y`;\bot)"
                                          << R"(C:\it's ‘odd’ $x `y`;\bot\)";
    }
    void folderValueEndsInOneBackslash()
    {
        QFETCH(QString, folder);
        QFETCH(QString, value);
        QCOMPARE(q(botDirVariableValue(folder.toStdWString())), value);
    }

    void argumentsAreTheFourOfTheCommand()
    {
        const auto arguments = powershellArguments(L"Write-Output 1");
        QCOMPARE(arguments.size(), size_t(4));
        QCOMPARE(q(arguments[0]), QStringLiteral("-NoProfile"));
        QCOMPARE(q(arguments[1]), QStringLiteral("-NonInteractive"));
        QCOMPARE(q(arguments[2]), QStringLiteral("-Command"));
        QCOMPARE(q(arguments[3]), QStringLiteral("Write-Output 1"));
        QCOMPARE(q(kPowershellBelowSystem), QStringLiteral(R"(WindowsPowerShell\v1.0\powershell.exe)"));
    }

    void helperReadsEverySettingFromItsEnvironment()
    {
        const QString script = q(launcherUpdateScript());
        for (const char *name : {"BF_UPD_PID", "BF_UPD_ZIP", "BF_UPD_EXTRACT", "BF_UPD_INSTALL", "BF_UPD_EXE",
                                 "BF_UPD_BACKUP", "BF_UPD_LOG", "BF_UPD_RESULT", "BF_UPD_VERSION", "BF_UPD_SHA256"})
            QVERIFY2(script.contains(QStringLiteral("$env:") + name), name);
        // Paths are never patterns, and failures are never passed over.
        QVERIFY(script.contains("$ErrorActionPreference = 'Stop'"));
        QVERIFY(!script.contains("-Path $zip"));
        QVERIFY(!script.contains("Remove-Item -Recurse"));
        QVERIFY(script.contains("ReparsePoint"));
        QVERIFY(script.contains("Get-FileHash -LiteralPath $zip -Algorithm SHA256"));
        QVERIFY(script.contains("Log 'update helper started'"));
        QVERIFY(script.contains("UTF8Encoding($false)"));
        for (const char *line : {"launcher exited, extracting", "files copied", "rollback done", "launcher started",
                                 "FAILED at $stage", "closing other launcher pid "})
            QVERIFY2(script.contains(QLatin1String(line)), line);
    }

    // [ and ] are wildcards to the path parameters of these forms: a folder
    // named with them would fail every copy. Literal forms and .NET only.
    void helperTakesNoPathAsAPattern_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form :
             {"Join-Path", "Split-Path", "Move-Item", "Copy-Item", "New-Item", "Start-Process", "Expand-Archive",
              "Get-Process", " -Path ", "-Destination", "-FilePath", "-WorkingDirectory"})
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void helperTakesNoPathAsAPattern()
    {
        QFETCH(QString, form);
        QVERIFY2(!q(launcherUpdateScript()).contains(form), qPrintable(form));
    }

    void helperStartsTheLauncherWithoutTheShell()
    {
        const QString script = q(launcherUpdateScript());
        QVERIFY(script.contains("$start.FileName = $target; $start.WorkingDirectory = $install; "
                                "$start.UseShellExecute = $false"));
        QVERIFY(script.contains("[System.Diagnostics.Process]::Start($start); Log 'launcher started'"));
        // Its own settings stay with the helper.
        QVERIFY(script.contains("$k.StartsWith('BF_UPD_', [System.StringComparison]::OrdinalIgnoreCase)"));
    }

    // Without a time limit, exactly while the id is the installed launcher:
    // the handle is taken before the path is compared.
    void helperWaitsForTheLauncherWhileItIsTheLauncher()
    {
        const QString script = q(launcherUpdateScript());
        QVERIFY(!script.contains(QRegularExpression(QStringLiteral(R"(\$p\.WaitForExit\(\d)"))));
        const qsizetype handle = script.indexOf("[void]$p.Handle");
        const qsizetype compared =
            script.indexOf("[string]::Equals((Full-Name $p.Path), $target, "
                           "[System.StringComparison]::OrdinalIgnoreCase)) { $p.WaitForExit() }");
        QVERIFY(handle > 0 && compared > handle);
        QVERIFY(compared < script.indexOf("Log 'launcher exited, extracting'"));
    }

    // The launcher reads the lock's "pid" file (see waitForLauncherUpdateLock):
    // the helper creates it only where none is, with its own id, before it
    // waits for the launcher; a holder is a PowerShell older than its lock.
    void helperNamesItselfInTheLock()
    {
        const QString script = q(launcherUpdateScript());
        QVERIFY(script.contains("$lock = [System.IO.Path]::Combine($install, '.quenvale-update.lock')"));
        QVERIFY(script.contains("[System.IO.File]::Open($lockPid, 'CreateNew', 'Write', 'Read')"));
        QVERIFY(script.contains("return ($q.StartTime.ToUniversalTime() -le $written) -and"));
        const qsizetype take = script.indexOf("if ((Take-Lock) -eq 1) { throw 'another update is being installed' }");
        QVERIFY(take > 0 && take < script.indexOf("waiting for launcher pid $launcherPid"));
        QVERIFY(script.indexOf("if ((Take-Lock) -eq 1) { Log 'recovery left to the update helper at work'; exit 4 }")
                < script.indexOf("$recovered = Recover-Journal"));
        // Only its own lock goes.
        QVERIFY(script.contains("-eq [string]$PID) { Remove-Tree $lock }"));
        QVERIFY(!script.contains("try { Remove-Tree $lock } catch { }"));
    }

    // What unzip-like extraction made of the archive is checked before any
    // installed file changes: the executable at its top, and exactly the names
    // the launcher's own reader found.
    void helperInstallsOnlyWhatTheLauncherRead()
    {
        const QString script = q(launcherUpdateScript());
        const qsizetype copy = script.indexOf("$stage = 'copy'");
        const qsizetype exe = script.indexOf("throw \"the archive holds no $exeName at its top\"");
        const qsizetype names = script.indexOf("throw \"the files extracted differ from the archive's names\"");
        QVERIFY(exe > script.indexOf("ExtractToDirectory($zip, $extract)") && exe < copy);
        QVERIFY(names > exe && names < copy);
        QVERIFY(script.contains("$fileList = $env:BF_UPD_FILES"));
    }

    // A start-up rollback writes the result the failed dialog shows, as the
    // Linux helper does.
    void recoveryWritesItsResult()
    {
        const QString script = q(launcherUpdateScript());
        const qsizetype recover = script.indexOf("function Recover-Journal");
        const qsizetype end = script.indexOf("function Check-Settings");
        const QString body = script.mid(recover, end - recover);
        QVERIFY(body.contains("Write-Result $false 'copy' 'interrupted while copying, rolled back'"));
        QVERIFY(body.contains(
            "Write-Result $false 'restore' \"rollback incomplete ($n), backup kept: interrupted while copying\""));
        // Of the version the journal names; the recovery is given none.
        QVERIFY(body.contains("if ($l.StartsWith('V ')) { $script:version = $l.Substring(2); break }"));
        QVERIFY(script.contains("foreach ($p in @($install, $backup, $logFile, $resultFile))"));
    }

    // Both sides of every path comparison in one spelling: the folder the
    // launcher hands over and the path the system reports for a process.
    void helperComparesFullPaths()
    {
        const QString script = q(launcherUpdateScript());
        QVERIFY(script.contains("function Full-Name($p) { $f = [System.IO.Path]::GetFullPath($p); "));
        const qsizetype settings = script.indexOf("function Check-Settings");
        const qsizetype full = script.indexOf("$script:install = Full-Name $install", settings);
        const qsizetype combined =
            script.indexOf("$script:target = [System.IO.Path]::Combine($script:install, $exeName)");
        QVERIFY(settings > 0 && full > settings && combined > full);
        QVERIFY(script.contains("$script:backup = Full-Name $backup"));
        QVERIFY(script.contains("$script:extract = Full-Name $extract"));
        QVERIFY(script.indexOf("  Check-Settings\n") < script.indexOf("waiting for launcher pid"));
        QVERIFY(script.contains("if ($q.Path -and [string]::Equals((Full-Name $q.Path), $target, "
                                "[System.StringComparison]::OrdinalIgnoreCase)) { $others += $q }"));
        // The recovery combines normalised folders as well.
        QVERIFY(script.contains(
            "$install = Full-Name $install; $backup = Full-Name $backup; $journal = \"$backup.journal\""));
    }

    // A complete copy stays a success when its journal cannot be removed: the
    // removal has its own catch, outside the copy's.
    void aFinishedCopyIsASuccessWhateverItsJournal()
    {
        const QString script = q(launcherUpdateScript());
        const qsizetype ok = script.indexOf("Write-Result $true '' ''");
        const qsizetype copyCatch = script.indexOf("} catch {\n  $failure = Inner $_", ok);
        QVERIFY(ok > 0 && copyCatch > ok);
        const QString after = script.mid(ok, copyCatch - ok);
        const qsizetype removal = after.indexOf("Remove-Item -LiteralPath $journal -Force");
        QVERIFY(removal > 0);
        const QString line = after.mid(after.lastIndexOf('\n', removal) + 1);
        QVERIFY2(line.startsWith(
                     "  try { Remove-Item -LiteralPath $journal -Force; Remove-Tree $backup } catch { Log ("),
                 qPrintable(after));
    }

    // .NET here takes no path past 260 characters without the system's
    // long-path setting: every name the copy would use is checked first.
    void longPathsStopTheHelperBeforeTheCopy()
    {
        const QString script = q(launcherUpdateScript());
        QVERIFY(script.contains("throw \"path too long for the update helper ($($p.Length) characters): $p\""));
        const qsizetype check = script.indexOf("Check-Length \"$dst.upd-tmp\" 259");
        const qsizetype copy = script.indexOf("$stage = 'copy'");
        QVERIFY(check > 0 && copy > check);
        QVERIFY(script.indexOf("Check-Length ([System.IO.Path]::GetDirectoryName($dst)) 247") < copy);
        QVERIFY(script.contains("foreach ($base in @($install, $backup))"));
        QVERIFY(script.contains("Check-Length \"$($script:target).upd-tmp\" 259"));
    }

    // The start-up recovery says whether installed files were restored: only
    // then is the running launcher restarted.
    void recoveryTellsRestoredFromUnchanged()
    {
        const QString script = q(launcherUpdateScript());
        QVERIFY(script.contains("if (-not $recovered) { exit 1 }\n"
                                "  if ($script:restored -gt 0) { exit 3 } else { exit 0 }"));
        QVERIFY(script.contains("Copy-Retry $src $dst; $script:restored++; Log \"restored $rel\""));
        QVERIFY(
            script.contains("Remove-Item -LiteralPath $dst -Force; $script:restored++; Log \"removed new file $rel\""));
        const qsizetype recover = script.indexOf("function Recover-Journal {\n  $script:restored = 0");
        QVERIFY(recover > 0);
    }
};

QTEST_GUILESS_MAIN(TstPowershellText)
#include "tst_powershell_text.moc"
