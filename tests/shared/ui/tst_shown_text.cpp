// The bound up to which a screen lays out a text from outside.
#include "shared/ui/shown_text.h"

#include <QtTest>

using namespace bf;

namespace {
const QString kEllipsis = QString(QChar(0x2026));
}

class TestShownText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cutsPastTheBound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString full(kMaxShownTextLength, QLatin1Char('a'));
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("short") << QStringLiteral("Patch 1.2") << QStringLiteral("Patch 1.2");
        QTest::newRow("at the bound") << full << full;
        QTest::newRow("one past") << full + QLatin1Char('b') << full + kEllipsis;
        QTest::newRow("1 MB of one word") << QString(1 << 20, QLatin1Char('w'))
                                          << QString(kMaxShownTextLength, QLatin1Char('w')) + kEllipsis;
        // An emoji across the cut goes whole: no lone half of a surrogate pair.
        const QString before(kMaxShownTextLength - 1, QLatin1Char('a'));
        QTest::newRow("pair across the cut") << before + QStringLiteral(u"\U0001F600") + QStringLiteral("tail")
                                             << before + kEllipsis;
        QTest::newRow("pair before the cut") << before.left(before.size() - 1) + QStringLiteral(u"\U0001F600b")
                                             << before.left(before.size() - 1) + QStringLiteral(u"\U0001F600") + kEllipsis;
    }
    void cutsPastTheBound()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(shownText(text), shown);
    }
};

QTEST_APPLESS_MAIN(TestShownText)
#include "tst_shown_text.moc"
