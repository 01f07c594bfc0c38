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
        QTest::newRow("plain") << R"(C:\Games\bot)" << R"(C:\Games\bot\)";
        QTest::newRow("already") << R"(C:\Games\bot\)" << R"(C:\Games\bot\)";
        QTest::newRow("quotes stay text") << R"(C:\it's ‘odd’ $x `y`;\bot)" << R"(C:\it's ‘odd’ $x `y`;\bot\)";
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
        QVERIFY(script.contains("Expand-Archive -LiteralPath $zip"));
        QVERIFY(script.contains("ReparsePoint"));
        QVERIFY(script.contains("Get-FileHash -LiteralPath $zip -Algorithm SHA256"));
        QVERIFY(script.contains("WaitForExit(60000)"));
        QVERIFY(script.contains("Log 'update helper started'"));
        QVERIFY(script.contains("UTF8Encoding($false)"));
        for (const char *line : {"launcher exited, extracting", "files copied", "rollback done", "launcher started",
                                 "FAILED at $stage", "closing other launcher pid "})
            QVERIFY2(script.contains(QLatin1String(line)), line);
    }
};

QTEST_GUILESS_MAIN(TstPowershellText)
#include "tst_powershell_text.moc"
