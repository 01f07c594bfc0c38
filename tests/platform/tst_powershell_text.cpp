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
        QVERIFY(command.startsWith("$d = $env:BF_BOT_DIR; "));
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
            script.indexOf("[string]::Equals($p.Path, $target, "
                           "[System.StringComparison]::OrdinalIgnoreCase)) { $p.WaitForExit() }");
        QVERIFY(handle > 0 && compared > handle);
        QVERIFY(compared < script.indexOf("Log 'launcher exited, extracting'"));
    }

    // The launcher reads the lock's "pid" file (see waitForLauncherUpdateLock):
    // the helper writes its own id there, whole, before anything else changes.
    void helperNamesItselfInTheLock()
    {
        const QString script = q(launcherUpdateScript());
        const qsizetype lock = script.indexOf("$lockPid = [System.IO.Path]::Combine($lock, 'pid')");
        const qsizetype write = script.indexOf(
            "[System.IO.File]::WriteAllText(\"$lockPid.tmp\", [string]$PID, $utf8); Move-Over \"$lockPid.tmp\" $lockPid");
        QVERIFY(lock > 0 && write > lock);
        QVERIFY(script.contains("$lock = [System.IO.Path]::Combine($install, '.quenvale-update.lock')"));
        QVERIFY(write < script.indexOf("closing other launcher pid "));
        QVERIFY(write < script.indexOf("Remove-Tree $extract"));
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
};

QTEST_GUILESS_MAIN(TstPowershellText)
#include "tst_powershell_text.moc"
