// Release version rules and the release record.
#include "services/updates/release_version.h"
#include "services/updates/update_info.h"

#include <QtTest>

using namespace bf;

// QTest::addColumn and QFETCH carry values through the meta-type system, so the optional result
// has to be declared as a meta-type before it can be a table column.
Q_DECLARE_METATYPE(std::optional<int>)

class TstReleaseVersion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs slots by name: this one fills the table, then validity() runs once per row.
    // The other tests follow the same pattern.
    void validity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "1.1.17" << true;
        QTest::newRow("zeros") << "0.0.0" << true;
        // The last part does not fit in 64 bits, so the check has to look at the digits and not
        // convert them to an integer.
        QTest::newRow("long part") << "1.2.123456789012345678901234567890" << true;
        QTest::newRow("two parts") << "1.2" << false;
        QTest::newRow("four parts") << "1.2.3.4" << false;
        QTest::newRow("leading zero") << "01.2.3" << false;
        QTest::newRow("leading blank") << " 1.2.3" << false;
        // A regular expression ending in $ can match before a final line break, so this row
        // demands a match to the very end of the text.
        QTest::newRow("final line break") << "1.2.3\n" << false;
        QTest::newRow("suffix") << "1.2.3-beta" << false;
        QTest::newRow("sign") << "+1.2.3" << false;
        // Unicode-aware digit tests accept these characters; only 0 to 9 may count.
        QTest::newRow("non-ASCII digits") << QStringLiteral("١.٢.٣") << false;
        QTest::newRow("empty") << "" << false;
    }
    void validity()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isValidReleaseVersion(text), valid);
    }

    void comparison_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<std::optional<int>>("order");
        // As text, "17" sorts before "9" because '1' is less than '9'; as numbers, 17 is larger,
        // so the result is 1.
        QTest::newRow("numeric, not text") << "1.1.17"
                                           << "1.1.9" << std::optional<int>(1);
        QTest::newRow("smaller") << "1.1.9"
                                 << "1.1.17" << std::optional<int>(-1);
        // Comparison tolerates surrounding whitespace that isValidReleaseVersion() refuses.
        QTest::newRow("blanks trimmed") << " 1.2.3\n"
                                        << "1.2.3" << std::optional<int>(0);
        QTest::newRow("first part decides") << "2.0.0"
                                            << "1.99.99" << std::optional<int>(1);
        QTest::newRow("beyond 64 bits") << "1.0.18446744073709551616"
                                        << "1.0.18446744073709551615" << std::optional<int>(1);
        QTest::newRow("beyond 64 bits, equal") << "99999999999999999999999.0.0"
                                               << "99999999999999999999999.0.0" << std::optional<int>(0);
        // Comparing digit by digit would put '1' before '9' and give the wrong order; with no
        // leading zeros, the part with more digits is the larger number.
        QTest::newRow("longer part is larger") << "1.0.100000000000000000000"
                                               << "1.0.99999999999999999999" << std::optional<int>(1);
        // An empty optional means the two cannot be ordered. A missing part is not filled in with
        // zero, so "1.2" does not equal "1.2.0".
        QTest::newRow("two parts") << "1.2"
                                   << "1.2.0" << std::optional<int>();
        QTest::newRow("leading zero") << "01.2.3"
                                      << "1.2.3" << std::optional<int>();
        QTest::newRow("second not a version") << "1.2.3"
                                              << "dev" << std::optional<int>();
    }
    void comparison()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(std::optional<int>, order);
        QCOMPARE(compareReleaseVersions(a, b), order);
        // Swapping the arguments must flip the sign, and 0 stays 0. Rows without an order are
        // skipped because an empty optional must not be dereferenced.
        if (order)
            QCOMPARE(compareReleaseVersions(b, a), std::optional<int>(-*order));
    }

    void language_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("lang");
        // Letter case, the region and the choice of '-' or '_' make no difference.
        for (const char *tag : {"ru", "ru-RU", "RU_ru"})
            QTest::newRow(tag) << tag << "ru";
        // Everything else falls back to English. "rus" shows that merely starting with "ru" is not
        // enough.
        for (const char *tag : {"uk", "pt-BR", "zh-Hant", "", "rus", "en"})
            QTest::newRow(*tag ? tag : "empty") << tag << "en";
    }
    void language()
    {
        QFETCH(QString, tag);
        QFETCH(QString, lang);
        QCOMPARE(updateLangFor(tag), lang);
    }

    void releaseRecord_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("notes");
        // The braces are left off so that row() can append fields. The mixed-case hash lets
        // releaseRecord() check that it is lowercased.
        const QByteArray base = R"("version":"1.2.0","artifact_url":"https://h/a.zip","sha256":"ABCdef")";
        // A non-empty extra must begin with a comma to keep the JSON well formed. The default
        // notes value is a null QString, which stands for no notes at all.
        auto row = [&](const char *name, const QByteArray &extra, bool readable, qint64 size = 0,
                       bool mandatory = false, const QString &notes = QString()) {
            QTest::newRow(name) << ("{" + base + extra + "}") << readable << size << mandatory << notes;
        };
        row("minimal", "", true);
        // Rounding would give 1048577; the fraction is dropped instead.
        row("fraction truncated", R"(,"size_bytes":1048576.9)", true, 1048576);
        row("size null", R"(,"size_bytes":null)", true, 0);
        row("size at the top of the range", R"(,"size_bytes":9223372036854775807)", true,
            std::numeric_limits<qint64>::max());
        // One above the qint64 maximum. As doubles, this value and the one in the previous row are
        // equal, so a range check made in floating point could not separate them.
        row("size beyond the range", R"(,"size_bytes":9223372036854775808)", false);
        row("size far beyond as a float", R"(,"size_bytes":1e300)", false);
        row("size as text", R"(,"size_bytes":"12")", false);
        row("mandatory", R"(,"mandatory":true)", true, 0, true);
        // An explicit null reads like an absent field, giving false, while a value of the wrong
        // type is refused.
        row("mandatory null", R"(,"mandatory":null)", true);
        row("mandatory as text", R"(,"mandatory":"true")", false);
        row("notes", R"(,"notes":"- fixes")", true, 0, false, "- fixes");
        row("notes as number", R"(,"notes":3)", false);
        // Written without row(), whose base always supplies a valid version.
        QTest::newRow("no version") << QByteArray(R"({"artifact_url":"u","sha256":"s"})") << false << qint64(0) << false
                                    << QString();
        QTest::newRow("version as number") << QByteArray(R"({"version":1,"artifact_url":"u","sha256":"s"})") << false
                                           << qint64(0) << false << QString();
    }
    void releaseRecord()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        const Json object = Json::parse(json.toStdString());
        // Parsing happens before this point, so the expected exception can come only from reading
        // the record, not from malformed JSON.
        if (!readable) {
            QVERIFY_THROWS_EXCEPTION(UpdateInfoFormatError, UpdateInfo::fromJson(object));
            return;
        }
        QFETCH(qint64, size);
        QFETCH(bool, mandatory);
        QFETCH(QString, notes);
        const UpdateInfo info = UpdateInfo::fromJson(object);
        QCOMPARE(info.version, "1.2.0");
        QCOMPARE(info.sha256, "abcdef");
        QCOMPARE(info.sizeBytes, size);
        QCOMPARE(info.mandatory, mandatory);
        // isNull() rather than isEmpty() keeps absent notes distinct from notes that are present
        // but empty.
        QCOMPARE(info.notes.has_value(), !notes.isNull());
        if (info.notes)
            QCOMPARE(*info.notes, notes);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstReleaseVersion)
#include "tst_release_version.moc"
