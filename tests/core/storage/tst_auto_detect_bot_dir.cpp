#include "core/storage/storage_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace bf;

// A tree of nested folders a/b/c/... with BOT_BF folders placed at chosen levels.
class TestAutoDetectBotDir : public QObject {
    Q_OBJECT

    static void touch(const QString &path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

private Q_SLOTS:
    void search_data()
    {
        QTest::addColumn<int>("depth");         // levels of the executable's folder below the root
        QTest::addColumn<int>("botLevel");      // level holding BOT_BF/main_ws.py, -1 none
        QTest::addColumn<int>("emptyBotLevel"); // level holding a BOT_BF without main_ws.py, -1 none
        QTest::addColumn<int>("expected");      // level of the result, -1 none

        QTest::newRow("beside the executable") << 3 << 3 << -1 << 3;
        QTest::newRow("three levels up") << 6 << 3 << -1 << 3;
        QTest::newRow("empty BOT_BF passed over") << 6 << 2 << 5 << 2;
        QTest::newRow("nine levels up is examined") << 10 << 1 << -1 << 1;
        QTest::newRow("ten levels up is not") << 10 << 0 << -1 << -1;
        QTest::newRow("nothing anywhere") << 4 << -1 << -1 << -1;
    }
    void search()
    {
        QFETCH(int, depth);
        QFETCH(int, botLevel);
        QFETCH(int, emptyBotLevel);
        QFETCH(int, expected);
        QTemporaryDir tmp;
        QStringList levels{tmp.path()};
        for (int i = 1; i <= depth; ++i)
            levels << levels.last() + QStringLiteral("/d%1").arg(i);
        QVERIFY(QDir().mkpath(levels.last()));
        if (botLevel >= 0) {
            QVERIFY(QDir().mkpath(levels[botLevel] + QStringLiteral("/BOT_BF")));
            touch(levels[botLevel] + QStringLiteral("/BOT_BF/main_ws.py"));
        }
        if (emptyBotLevel >= 0)
            QVERIFY(QDir().mkpath(levels[emptyBotLevel] + QStringLiteral("/BOT_BF")));

        const auto found = autoDetectBotDir(levels.last());
        if (expected < 0) {
            QVERIFY2(!found, qPrintable(found.value_or(QString())));
        } else {
            QVERIFY(found);
            QCOMPARE(*found, QDir(levels[expected]).canonicalPath() + QStringLiteral("/BOT_BF"));
        }
    }

    void rootFolderExaminesOnlyTheRoot()
    {
        // "/" has no parent: one candidate, "/BOT_BF", and no endless loop.
        const auto found = autoDetectBotDir(QStringLiteral("/"));
        QCOMPARE(found.has_value(), QFile::exists(QStringLiteral("/BOT_BF/main_ws.py")));
    }
};

QTEST_GUILESS_MAIN(TestAutoDetectBotDir)
#include "tst_auto_detect_bot_dir.moc"
