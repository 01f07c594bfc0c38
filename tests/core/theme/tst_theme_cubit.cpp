#include "core/theme/palette_cubit.h"
#include "core/theme/theme_cubit.h"
#include "support/temp_storage.h"

#include <QCoroSignal>
#include <QCoroTask>
#include <QtTest>

using namespace bf;

namespace {

// A store whose read answers only when the test says so, and that counts writes.
class SlowStore : public QObject {
    Q_OBJECT
public:
    std::optional<QString> value;
    QStringList writes;
    bool fail = false;

    ThemeCubit::Store store()
    {
        return ThemeCubit::Store{[this] { return read(this); }, [this](QString mode) { return write(this, mode); }};
    }
    void answer() { Q_EMIT answered(); }

Q_SIGNALS:
    void answered();

private:
    static QCoro::Task<std::optional<QString>> read(SlowStore *self)
    {
        co_await qCoro(self, &SlowStore::answered);
        if (self->fail)
            throw std::runtime_error("store unreadable");
        co_return self->value;
    }
    static QCoro::Task<> write(SlowStore *self, QString mode)
    {
        self->writes << mode;
        co_return;
    }
};

} // namespace

class TestThemeCubit : public QObject {
    Q_OBJECT
private slots:
    void readsStoredMode_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<ThemeMode>("expected");
        QTest::newRow("light") << std::optional<QString>("light") << ThemeMode::light;
        QTest::newRow("dark") << std::optional<QString>("dark") << ThemeMode::dark;
        QTest::newRow("system") << std::optional<QString>("system") << ThemeMode::system;
        QTest::newRow("Light") << std::optional<QString>("Light") << ThemeMode::dark;
        QTest::newRow("empty") << std::optional<QString>("") << ThemeMode::dark;
        QTest::newRow("none") << std::optional<QString>() << ThemeMode::dark;
    }

    void readsStoredMode()
    {
        QFETCH(std::optional<QString>, stored);
        test::TempStorage t;
        if (stored)
            t.prefs->setString("theme_mode", *stored);
        ThemeCubit cubit(t.storage);
        QTRY_VERIFY(cubit.initialReadDone());
        QTEST(cubit.state(), "expected");
    }

    void startsDarkUntilTheReadEnds()
    {
        SlowStore slow;
        slow.value = QStringLiteral("light");
        ThemeCubit cubit(slow.store());
        QCOMPARE(cubit.state(), ThemeMode::dark);
        QVERIFY(!cubit.initialReadDone());
        slow.answer();
        QTRY_VERIFY(cubit.initialReadDone());
        QCOMPARE(cubit.state(), ThemeMode::light);
    }

    void setThemeWritesOnlyChanges()
    {
        test::TempStorage t;
        ThemeCubit cubit(t.storage);
        QTRY_VERIFY(cubit.initialReadDone());
        QCoro::waitFor(cubit.setTheme(ThemeMode::dark));
        QVERIFY(!t.written());

        SlowStore slow;
        ThemeCubit counted(slow.store());
        slow.answer();
        QTRY_VERIFY(counted.initialReadDone());
        QSignalSpy changed(&counted, &CubitBase::changed);
        QCoro::waitFor(counted.setTheme(ThemeMode::dark));
        QCoro::waitFor(counted.setTheme(ThemeMode::system));
        QCoro::waitFor(counted.setTheme(ThemeMode::system));
        QCoro::waitFor(counted.setTheme(ThemeMode::light));
        QCOMPARE(slow.writes, QStringList({"system", "light"}));
        QCOMPARE(changed.size(), 2);

        QCoro::waitFor(cubit.setTheme(ThemeMode::system));
        QCOMPARE(t.stored("theme_mode"), std::optional<QString>("system"));
    }

    // The user's choice wins over a stored mode that arrives after it.
    void choiceBeforeTheReadWins()
    {
        SlowStore slow;
        slow.value = QStringLiteral("dark");
        ThemeCubit cubit(slow.store());
        QCoro::waitFor(cubit.setTheme(ThemeMode::light));
        QCOMPARE(cubit.state(), ThemeMode::light);
        slow.answer();
        QTRY_VERIFY(cubit.initialReadDone());
        QCOMPARE(cubit.state(), ThemeMode::light);
        QCOMPARE(slow.writes, QStringList({"light"}));
    }

    void failedReadStaysDark()
    {
        SlowStore slow;
        slow.fail = true;
        ThemeCubit cubit(slow.store());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*store unreadable.*"));
        slow.answer();
        QTRY_VERIFY(cubit.initialReadDone());
        QCOMPARE(cubit.state(), ThemeMode::dark);
    }

    void destroyedBeforeTheRead()
    {
        SlowStore slow;
        slow.value = QStringLiteral("light");
        auto cubit = std::make_unique<ThemeCubit>(slow.store());
        cubit.reset();
        slow.answer(); // must not touch the freed holder
        QTest::qWait(20);
    }

    void paletteLoad_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("teal") << std::optional<QString>("teal") << "teal";
        QTest::newRow("foreign") << std::optional<QString>("Teal") << "mono";
        QTest::newRow("none") << std::optional<QString>() << "mono";
    }

    void paletteLoad()
    {
        QFETCH(std::optional<QString>, stored);
        test::TempStorage t;
        if (stored)
            t.prefs->setString("theme_palette", *stored);
        PaletteCubit cubit(t.storage);
        QCOMPARE(cubit.state(), QStringLiteral("mono"));
        QCoro::waitFor(cubit.load());
        QTEST(cubit.state(), "expected");
    }

    void setPalette()
    {
        test::TempStorage t;
        PaletteCubit cubit(t.storage);
        QCoro::waitFor(cubit.setPalette("Ruby"));
        QCOMPARE(cubit.state(), QStringLiteral("mono"));
        QVERIFY(!t.written());

        QCoro::waitFor(cubit.setPalette("gold"));
        QCOMPARE(t.stored("theme_palette"), std::optional<QString>("gold"));
        QCoro::waitFor(cubit.setPalette("Ruby"));
        QCOMPARE(cubit.state(), QStringLiteral("mono"));
        QCOMPARE(t.stored("theme_palette"), std::optional<QString>("mono"));
    }
};

QTEST_GUILESS_MAIN(TestThemeCubit)
#include "tst_theme_cubit.moc"
