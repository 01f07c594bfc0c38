/*
 * Checks how the settings sent by the bot become a TasksConfig: which defaults apply, how wrong
 * values are repaired, and which of them are recorded as issues. Most tests put one raw entry
 * through readEntry, then compare the field as written back by the test support code, together
 * with the issue list. Comparing written JSON as text also pins the order of the keys. Event tests
 * go through tasksConfigFromEvent, which decides whether an event holds a config at all, and one
 * of them writes a config out and reads it again. The remaining tests cover the enumerations, the
 * power ceiling text, the send times and the icon count.
 */
#include "features/tasks/models/config_fields.h"
#include "features/tasks/models/power_ceiling.h"
#include "features/tasks/models/send_times.h"
#include "features/tasks/models/tasks_config.h"
#include "features/tasks/models/tolerant_read.h"
#include "support/tasks_wire.h"

#include <QtTest>

using namespace bf;

namespace {

Json J(const char *text) { return Json::parse(text); }

QString dump(const Json &value) { return QString::fromUtf8(dumpJson(value)); }

bool isSection(const QString &key) { return sectionKeys().contains(key); }

// Reads one task or section entry as a bot would send it inside a config event.
TasksConfig readEntry(const QString &key, const Json &raw)
{
    // Both objects start empty and only the tested key is filled in, so an issue can come from
    // that entry alone. Tasks and sections are separate arguments of fromJson, so an entry put in
    // the wrong object would not be tested as what it is.
    Json tasks = Json::object();
    Json sections = Json::object();
    (isSection(key) ? sections : tasks)[key.toStdString()] = raw;
    return TasksConfig::fromJson(tasks, std::nullopt, sections);
}

// The issues as JSON: {"key": [...]} in insertion order.
QString issuesText(const ReadIssues &issues)
{
    // A key with an empty list is kept and printed as "tower":[], because that form means the
    // whole entry was unreadable, while a filled list names single fields.
    Json out = Json::object();
    for (const auto &[key, fields] : issues.entries()) {
        Json list = Json::array();
        for (const QString &f : fields)
            list.push_back(f.toStdString());
        out[key.toStdString()] = list;
    }
    return dump(out);
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, and each row runs as a
// separate case.
class TstTasksConfig : public QObject {
    Q_OBJECT

private slots:
    void defaultsAndKeyOrder_data();
    void defaultsAndKeyOrder();
    void fieldReading_data();
    void fieldReading();
    void wholeEntries_data();
    void wholeEntries();
    void cyclicFlags_data();
    void cyclicFlags();
    void sections_data();
    void sections();
    void presenceFlags_data();
    void presenceFlags();
    void taskOrder_data();
    void taskOrder();
    void issuesOrder();
    void configEvent_data();
    void configEvent();
    void ownOutputReadsWithoutIssues();
    void enumerations();
    void parsePowerCeilingTable_data();
    void parsePowerCeilingTable();
    void formatPowerCeilingTable_data();
    void formatPowerCeilingTable();
    void sendTimes();
    void collected_data();
    void collected();
};

void TstTasksConfig::defaultsAndKeyOrder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    // The key serves both as the row name and as the data, so a failure names the task or section
    // directly.
    auto row = [](const char *key, const char *json) {
        QTest::newRow(key) << QString::fromLatin1(key) << QString::fromUtf8(json);
    };
    // Arena, dungeon and emotions are the entries here whose enabled flag starts as true. The
    // arena ceiling also differs from the colosseum and lighthouse ones: 0.8 and switched on,
    // against 1.05 and switched off.
    row("arena",
        R"({"enabled":true,"participation":"food","power_ceiling":0.8,"power_ceiling_enabled":true,"min_apples":500,"min_tickets":1,"repeats":1,"watch_ad":false})");
    row("gem_bay", R"({"enabled":false,"min_apples":0,"repeats":1,"watch_ad":false})");
    row("dungeon",
        R"({"enabled":true,"ticket":"torch_then_food","repeats":1,"watch_ad":false,"partner_left_wait_sec":0})");
    row("cathedral",
        R"({"enabled":false,"mode":"boss_speedrun","participation":"food","difficulty":"normal","repeats":1,"repeat_until_resources":false,"payment_fallback":false,"watch_ad":false})");
    row("titanic_excavation",
        R"({"enabled":false,"squad":"best","attack_boss":true,"boss_spend_all":true,"boss_tickets":10000,"pick_spend_all":false,"pick_limit":200})");
    row("portal", R"({"enabled":false,"repeats":1,"watch_ad":false,"wait_health":false})");
    row("tower", R"({"enabled":false,"watch_ad":false})");
    row("colosseum",
        R"({"enabled":false,"watch_ad":false,"watch_ad_on_loss":false,"power_ceiling_enabled":false,"power_ceiling":1.05})");
    row("lighthouse",
        R"({"enabled":false,"watch_ad":false,"watch_ad_on_loss":false,"wait_health":false,"power_ceiling_enabled":false,"power_ceiling":1.05})");
    row("invasion", R"({"enabled":false,"wait_health":false,"watch_ad_on_loss":false,"min_apples":500})");
    row("treasure_hunt", R"({"enabled":false,"break_all":false})");
    // Travel differs from the other tasks in that watch_ad starts as true. Its cyclic flag is also
    // on by default, but it is kept outside this record and tested separately.
    row("travel", R"({"enabled":false,"watch_ad":true,"mode":"asap","send_times":[],"duration":"fast"})");
    row("ads", R"({"watch":true,"castle_food":true})");
    row("emotions", R"({"enabled":true,"skip_icons":[],"walk":false,"walk_delay_min":5})");
    row("session", R"({"reenter":true})");
}

void TstTasksConfig::defaultsAndKeyOrder()
{
    QFETCH(QString, key);
    QFETCH(QString, written);
    // An empty object reads as the defaults; the written form has exactly the
    // table's keys in order, no presence flag and no `cyclic`.
    const TasksConfig c = readEntry(key, Json::object());
    // The comparison is on text, so a missing key, an extra key or a changed order fails just as a
    // wrong default does.
    QCOMPARE(dump(test::recordJson(c, key)), written);
    QVERIFY(c.issues.isEmpty());
}

void TstTasksConfig::fieldReading_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("read");   // the field as written after reading
    QTest::addColumn<QString>("issues"); // the entry's issue list, "-" for none

    // The issues column holds the JSON list expected for the entry; "-" means the entry must not
    // be listed at all, which is not the same as an empty list.
    auto row = [](const char *name, const char *key, const char *raw, const char *field, const char *read,
                  const char *issues) {
        QTest::newRow(name) << QString::fromLatin1(key) << QByteArray(raw) << QString::fromLatin1(field)
                            << QString::fromUtf8(read) << QString::fromUtf8(issues);
    };
    // Kinds.
    row("bool as text reads off", "arena", R"({"enabled":"yes"})", "enabled", "false", R"(["enabled"])");
    // The default of watch is true, so reading false proves that a switch of the wrong type goes
    // off instead of falling back to its default. Null is different: it counts as not sent, keeps
    // the default and raises no issue.
    row("bool as number reads off", "ads", R"({"watch":1})", "watch", "false", R"(["watch"])");
    row("bool null keeps default", "arena", R"({"enabled":null})", "enabled", "true", "-");
    row("int null keeps default", "arena", R"({"min_apples":null})", "min_apples", "500", "-");
    // A fraction is cut off and reported, since the stored number differs from the one sent. The
    // next row shows the direction: -7.9 gives -7, where rounding down would give -8.
    row("int 12.7 truncates", "arena", R"({"min_apples":12.7})", "min_apples", "12", R"(["min_apples"])");
    row("int -7.9 truncates toward zero", "arena", R"({"min_apples":-7.9})", "min_apples", "-7", R"(["min_apples"])");
    row("int as text keeps default", "arena", R"({"min_apples":"500"})", "min_apples", "500", R"(["min_apples"])");
    // A number written with a decimal point but without a fraction loses nothing, so it is
    // accepted without an issue.
    row("int 500.0 is 500", "arena", R"({"min_apples":500.0})", "min_apples", "500", "-");
    // The value is beyond the int64 range, whose maximum is about 9.22e18. Converting such a
    // double to an integer is undefined in C++, so the range must be checked before the cast.
    row("int 1e20 keeps default", "arena", R"({"min_apples":1e20})", "min_apples", "500", R"(["min_apples"])");
    // This is exactly one more than the int64 maximum. That maximum has no exact double and rounds
    // up to 2^63, so a check that only refuses values greater than the converted maximum would let
    // this one through.
    row("int 2^63 as double keeps default", "gem_bay", R"({"min_apples":9223372036854775808.0})", "min_apples", "0",
        R"(["min_apples"])");
    // This value fits an unsigned 64-bit integer but not a signed one; a plain conversion would
    // turn it into -1 instead of keeping 10000.
    row("int above int64 keeps default", "titanic_excavation", R"({"boss_tickets":18446744073709551615})",
        "boss_tickets", "10000", R"(["boss_tickets"])");
    // Both ends of the int64 range are valid and must come through digit for digit, which a detour
    // through double would break.
    row("int64 max kept", "titanic_excavation", R"({"pick_limit":9223372036854775807})", "pick_limit",
        "9223372036854775807", "-");
    row("int64 min kept", "titanic_excavation", R"({"pick_limit":-9223372036854775808})", "pick_limit",
        "-9223372036854775808", "-");
    row("int as list keeps default", "portal", R"({"repeats":[3]})", "repeats", "1", R"(["repeats"])");
    // A whole number is accepted for a double field without an issue and is written back as 1.0.
    row("double from int", "arena", R"({"power_ceiling":1})", "power_ceiling", "1.0", "-");
    // Reading does not apply the upper limit of 5 that parsePowerCeiling applies to typed text, so
    // 7 is kept and not reported.
    row("double 7 unchecked", "arena", R"({"power_ceiling":7})", "power_ceiling", "7.0", "-");
    row("double as text keeps default", "colosseum", R"({"power_ceiling":"1.2"})", "power_ceiling", "1.05",
        R"(["power_ceiling"])");
    row("double huge kept", "lighthouse", R"({"power_ceiling":1e300})", "power_ceiling", "1e+300", "-");
    // Enumerations.
    row("enum unknown value", "arena", R"({"participation":"dragon"})", "participation", R"("food")",
        R"(["participation"])");
    row("enum known value", "arena", R"({"participation":"ticket_then_food"})", "participation",
        R"("ticket_then_food")", "-");
    row("enum as number", "cathedral", R"({"difficulty":2})", "difficulty", R"("normal")", R"(["difficulty"])");
    // Matching is case sensitive: "Long" is an unknown value and gives the default "fast" with an
    // issue.
    row("enum case differs", "travel", R"({"duration":"Long"})", "duration", R"("fast")", R"(["duration"])");
    row("enum long", "travel", R"({"duration":"long"})", "duration", R"("long")", "-");
    // Replaced values.
    row("partner wait 45", "dungeon", R"({"partner_left_wait_sec":45})", "partner_left_wait_sec", "0",
        R"(["partner_left_wait_sec"])");
    // Together with the row above this shows that the wait is checked against accepted values: 120
    // passes, while 45 is replaced by 0 instead of being moved to a nearby value.
    row("partner wait 120", "dungeon", R"({"partner_left_wait_sec":120})", "partner_left_wait_sec", "120", "-");
    row("partner wait 30.0", "dungeon", R"({"partner_left_wait_sec":30.0})", "partner_left_wait_sec", "30", "-");
    // The delay is moved to the nearest bound instead of the default of 5: 0 becomes 1 and, in the
    // next row, 1000 becomes 720. The bound itself, 720, is accepted without an issue.
    row("walk delay 0", "emotions", R"({"walk_delay_min":0})", "walk_delay_min", "1", R"(["walk_delay_min"])");
    row("walk delay 1000", "emotions", R"({"walk_delay_min":1000})", "walk_delay_min", "720", R"(["walk_delay_min"])");
    row("walk delay 720", "emotions", R"({"walk_delay_min":720})", "walk_delay_min", "720", "-");
    // Icon lists.
    row("smile_money renamed", "emotions", R"({"skip_icons":["smile_money"]})", "skip_icons", R"(["smile_res"])",
        R"(["skip_icons"])");
    // The list is kept sorted, and having to reorder it already counts as an issue, even though no
    // icon was lost.
    row("icons unsorted", "emotions", R"({"skip_icons":["smile_food","smile_dead"]})", "skip_icons",
        R"(["smile_dead","smile_food"])", R"(["skip_icons"])");
    row("icons repeated", "emotions", R"({"skip_icons":["smile_dead","smile_dead"]})", "skip_icons",
        R"(["smile_dead"])", R"(["skip_icons"])");
    // Elements that are not text are dropped one by one; the valid name beside them survives and
    // the field is reported once.
    row("icons non-strings dropped", "emotions", R"({"skip_icons":["smile_dead",5,null]})", "skip_icons",
        R"(["smile_dead"])", R"(["skip_icons"])");
    // An unknown name is not an error. It stays in the list, so writing the settings back does not
    // lose an icon that this code does not know.
    row("icons sorted and unknown kept", "emotions", R"({"skip_icons":["smile_dead","zz_new"]})", "skip_icons",
        R"(["smile_dead","zz_new"])", "-");
    row("icons as text", "emotions", R"({"skip_icons":"smile_dead"})", "skip_icons", "[]", R"(["skip_icons"])");
    // Send times.
    row("send times one-digit hour", "travel", R"({"send_times":["8:00","20:00","08:00"]})", "send_times",
        R"(["08:00","20:00"])", R"(["send_times"])");
    // The repeated time is stored once, and removing the copy is reported.
    row("send times repeated", "travel", R"({"send_times":["09:30","09:30"]})", "send_times", R"(["09:30"])",
        R"(["send_times"])");
    // After JSON parsing the first entry ends in a real line feed. A regular expression closed
    // with a plain "$" would still match it, so the check has to cover the entire text. Hour 24
    // and minute 60 are out of range, which leaves the list empty.
    row("send times trailing line feed", "travel", R"({"send_times":["08:00\n","24:00","12:60"]})", "send_times", "[]",
        R"(["send_times"])");
    // At most twelve times are kept, and sorting comes before the cut. "12:00" is first in the
    // input but latest in the day, so it is the one dropped; cutting first would have lost "00:00"
    // instead.
    row("send times thirteen", "travel",
        R"({"send_times":["12:00","11:00","10:00","09:00","08:00","07:00","06:00","05:00","04:00","03:00","02:00","01:00","00:00"]})",
        "send_times",
        R"(["00:00","01:00","02:00","03:00","04:00","05:00","06:00","07:00","08:00","09:00","10:00","11:00"])",
        R"(["send_times"])");
    // Padded, sorted and free of repeats, the list needs no change, so nothing is reported.
    row("send times clean", "travel", R"({"send_times":["00:00","23:59"]})", "send_times", R"(["00:00","23:59"])", "-");
    row("send times as text", "travel", R"({"send_times":"08:00"})", "send_times", "[]", R"(["send_times"])");
    // Keys outside the table.
    row("unknown key ignored", "tower", R"({"enabled":true,"zzz":{"a":1}})", "enabled", "true", "-");
    // The issues follow the order in which the bot sent the fields: watch_ad comes before enabled,
    // although the record writes enabled first. The valid repeats field between the checks is
    // still read.
    row("several issues in raw order", "arena", R"({"watch_ad":"x","enabled":"y","repeats":2})", "repeats", "2",
        R"(["watch_ad","enabled"])");
}

void TstTasksConfig::fieldReading()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, raw);
    QFETCH(QString, field);
    QFETCH(QString, read);
    QFETCH(QString, issues);

    const TasksConfig c = readEntry(key, Json::parse(raw.constData()));
    const Json written = test::recordJson(c, key);
    QCOMPARE(dump(written.at(field.toStdString())), read);
    if (issues == QLatin1String("-")) {
        // On failure the message prints all the issues, which shows what was reported and for
        // which entry.
        QVERIFY2(!c.issues.contains(key), qPrintable(issuesText(c.issues)));
    } else {
        QVERIFY2(c.issues.contains(key), qPrintable(issuesText(c.issues)));
        QCOMPARE(dump(stringListToJson(c.issues.keysOf(key))), issues);
    }
    // Nothing else is reported.
    QVERIFY(c.issues.entries().size() <= 1);
}

void TstTasksConfig::wholeEntries_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("whole"); // listed with an empty list
    QTest::newRow("task is a number") << QStringLiteral("arena") << QByteArray("5") << true;
    QTest::newRow("task is a string") << QStringLiteral("dungeon") << QByteArray(R"("on")") << true;
    QTest::newRow("task is an array") << QStringLiteral("travel") << QByteArray(R"([{"enabled":true}])") << true;
    QTest::newRow("task is a bool") << QStringLiteral("tower") << QByteArray("true") << true;
    // A null entry is treated like one that was not sent: defaults, and no issue.
    QTest::newRow("task is null") << QStringLiteral("arena") << QByteArray("null") << false;
}

void TstTasksConfig::wholeEntries()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, raw);
    QFETCH(bool, whole);
    const TasksConfig c = readEntry(key, Json::parse(raw.constData()));
    // The expected record comes from reading empty objects, so the test does not repeat the
    // defaults and stays right when they change.
    QCOMPARE(dump(test::recordJson(c, key)),
             dump(test::recordJson(TasksConfig::fromJson(Json::object(), std::nullopt, Json::object()), key)));
    // keysOf returns an empty list both for an entry that was never reported and for one
    // unreadable as a whole, so contains is needed to tell the two apart.
    QCOMPARE(c.issues.contains(key), whole);
    QVERIFY(c.issues.keysOf(key).isEmpty());
    // The cyclic flag is the default, and is no issue of its own.
    QCOMPARE(c.isCyclic(key), key == QLatin1String("travel"));
    QCOMPARE(c.issues.entries().size(), whole ? 1 : 0);
}

void TstTasksConfig::cyclicFlags_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("cyclic");
    QTest::addColumn<bool>("issue");
    QTest::newRow("arena true") << QStringLiteral("arena") << QByteArray(R"({"cyclic":true})") << true << false;
    QTest::newRow("travel false") << QStringLiteral("travel") << QByteArray(R"({"cyclic":false})") << false << false;
    // Travel is cyclic by default, so false here shows that a flag of the wrong type is switched
    // off, as with the other switches. The null row below keeps the default of true.
    QTest::newRow("cyclic as text") << QStringLiteral("travel") << QByteArray(R"({"cyclic":"yes"})") << false << true;
    QTest::newRow("cyclic as number") << QStringLiteral("portal") << QByteArray(R"({"cyclic":1})") << false << true;
    QTest::newRow("cyclic null") << QStringLiteral("travel") << QByteArray(R"({"cyclic":null})") << true << false;
    QTest::newRow("travel without") << QStringLiteral("travel") << QByteArray("{}") << true << false;
    QTest::newRow("arena without") << QStringLiteral("arena") << QByteArray("{}") << false << false;
    QTest::newRow("travel missing") << QStringLiteral("travel") << QByteArray("null") << true << false;
}

void TstTasksConfig::cyclicFlags()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, raw);
    QFETCH(bool, cyclic);
    QFETCH(bool, issue);
    const TasksConfig c = readEntry(key, Json::parse(raw.constData()));
    QCOMPARE(c.isCyclic(key), cyclic);
    // Looking up a missing key gives false, so the rows expecting true prove that the flag is
    // really stored in the map and not just worked out by isCyclic.
    QCOMPARE(c.cyclic.value(key), cyclic);
    QCOMPARE(c.issues.keysOf(key), issue ? QStringList{QStringLiteral("cyclic")} : QStringList());
}

void TstTasksConfig::sections_data()
{
    QTest::addColumn<QByteArray>("emotions"); // "-" for absent
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("issue");
    QTest::newRow("absent") << QByteArray("-") << false << false;
    // Null still counts as present: the section exists with default values. Only a missing key
    // leaves the optional empty.
    QTest::newRow("null") << QByteArray("null") << true << false;
    QTest::newRow("number") << QByteArray("3") << true << true;
    QTest::newRow("list") << QByteArray("[]") << true << true;
    QTest::newRow("object") << QByteArray(R"({"walk":true})") << true << false;
}

void TstTasksConfig::sections()
{
    QFETCH(QByteArray, emotions);
    QFETCH(bool, present);
    QFETCH(bool, issue);
    Json sections = Json::object();
    if (emotions != "-")
        sections["emotions"] = Json::parse(emotions.constData());
    const TasksConfig c = TasksConfig::fromJson(Json::object(), std::nullopt, sections);
    QCOMPARE(c.emotions.has_value(), present);
    // Sections that were not sent must stay empty, so that a missing section can be told from one
    // holding defaults.
    QVERIFY(!c.ads && !c.session);
    QCOMPARE(c.issues.contains(QStringLiteral("emotions")), issue);
    QVERIFY(c.issues.keysOf(QStringLiteral("emotions")).isEmpty());
    // Every present row except the object one carries nothing usable, so the section has to equal
    // a default EmotionsConfig.
    if (present && emotions != R"({"walk":true})")
        QCOMPARE(*c.emotions, EmotionsConfig());
}

void TstTasksConfig::presenceFlags_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<bool>("flag");
    // These flags record whether the bot sent the key, not whether its value was usable: null and
    // text both set the flag, and only a missing key leaves it off.
    QTest::newRow("cathedral without payment_fallback") << QStringLiteral("cathedral") << QByteArray("{}") << false;
    QTest::newRow("cathedral payment_fallback null")
        << QStringLiteral("cathedral") << QByteArray(R"({"payment_fallback":null})") << true;
    QTest::newRow("cathedral payment_fallback text")
        << QStringLiteral("cathedral") << QByteArray(R"({"payment_fallback":"x"})") << true;
    QTest::newRow("invasion without min_apples")
        << QStringLiteral("invasion") << QByteArray(R"({"enabled":true})") << false;
    QTest::newRow("invasion min_apples text")
        << QStringLiteral("invasion") << QByteArray(R"({"min_apples":"many"})") << true;
    QTest::newRow("treasure hunt without break_all") << QStringLiteral("treasure_hunt") << QByteArray("{}") << false;
    QTest::newRow("treasure hunt break_all null")
        << QStringLiteral("treasure_hunt") << QByteArray(R"({"break_all":null})") << true;
    QTest::newRow("travel without send_times") << QStringLiteral("travel") << QByteArray("{}") << false;
    QTest::newRow("travel send_times empty") << QStringLiteral("travel") << QByteArray(R"({"send_times":[]})") << true;
    // An entry that is not an object has no keys to find, so the flag stays off even though the
    // entry itself was sent.
    QTest::newRow("travel not an object") << QStringLiteral("travel") << QByteArray("7") << false;
}

void TstTasksConfig::presenceFlags()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, raw);
    QFETCH(bool, flag);
    const TasksConfig c = readEntry(key, Json::parse(raw.constData()));
    bool actual = false;
    if (key == QLatin1String("cathedral")) {
        actual = c.cathedral.paymentFallbackSent;
        QVERIFY(!c.cathedral.paymentFallback); // null or text reads off
    } else if (key == QLatin1String("invasion")) {
        actual = c.invasion.available;
    } else if (key == QLatin1String("treasure_hunt")) {
        actual = c.treasureHunt.available;
    } else {
        actual = c.travel.available;
    }
    QCOMPARE(actual, flag);
}

void TstTasksConfig::taskOrder_data()
{
    QTest::addColumn<QByteArray>("order"); // the event's task_order, "-" for absent
    QTest::addColumn<QStringList>("expected");
    const QStringList all = taskKeys();
    QTest::newRow("absent") << QByteArray("-") << all;
    QTest::newRow("not a list") << QByteArray(R"("tower")") << all;
    QTest::newRow("empty") << QByteArray("[]") << all;
    // The expected order moves tower to the front and leaves the rest in default order: named
    // tasks come first, then those the bot left out. The row that also names arena second shares
    // this list, which works only while arena leads the default order.
    QStringList towerFirst = all;
    towerFirst.removeAll(QStringLiteral("tower"));
    towerFirst.prepend(QStringLiteral("tower"));
    QTest::newRow("repeats and unknown keys") << QByteArray(R"(["tower","arena","tower","castle"])") << towerFirst;
    QTest::newRow("non-strings skipped") << QByteArray(R"([7,"tower",null,{"a":1}])") << towerFirst;
    // A complete list is taken as it is; reversing it makes sure the result cannot be confused
    // with the default order.
    QStringList reversed(all.rbegin(), all.rend());
    Json full = stringListToJson(reversed);
    QTest::newRow("full permutation") << dumpJson(full) << reversed;
}

void TstTasksConfig::taskOrder()
{
    QFETCH(QByteArray, order);
    QFETCH(QStringList, expected);
    // The empty tasks object is needed because an event with neither tasks nor a legacy arena
    // object is refused and would give no config to inspect.
    Json event = J(R"({"event":"config","tasks":{}})");
    if (order != "-")
        event["task_order"] = Json::parse(order.constData());
    const auto c = tasksConfigFromEvent(event);
    QVERIFY(c);
    QCOMPARE(c->order, expected);
    // Repeats, unknown names and elements that are not text are skipped silently; a bad order is
    // not recorded as an issue.
    QVERIFY(c->issues.isEmpty());
}

void TstTasksConfig::issuesOrder()
{
    // Field issues in the default task order, then entries made by cyclic
    // issues, then sections in their order, whatever order the bot used.
    const Json event = J(R"({
        "event": "config",
        "emotions": 5,
        "tasks": {
            "travel": {"enabled": "x"},
            "arena": {"cyclic": "x"},
            "gem_bay": {"cyclic": 1, "repeats": 1.5},
            "tower": "broken"
        },
        "ads": {"watch": "no"}
    })");
    const auto c = tasksConfigFromEvent(event);
    QVERIFY(c);
    // gem_bay already has an entry from repeats, so its cyclic issue is appended there. Arena has
    // nothing but a cyclic issue, so its entry is created later and lands behind travel. Among the
    // sections ads precedes emotions, although the event has them the other way round.
    QCOMPARE(
        issuesText(c->issues),
        QStringLiteral(
            R"({"gem_bay":["repeats","cyclic"],"tower":[],"travel":["enabled"],"arena":["cyclic"],"ads":["watch"],"emotions":[]})"));
    QVERIFY(!c->session);
}

void TstTasksConfig::configEvent_data()
{
    QTest::addColumn<QByteArray>("event");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<qint64>("arenaMinApples");
    QTest::newRow("tasks object") << QByteArray(R"({"event":"config","tasks":{"arena":{"min_apples":7}}})") << true
                                  << qint64(7);
    QTest::newRow("legacy arena") << QByteArray(R"({"event":"config","arena":{"min_apples":8}})") << true << qint64(8);
    // An empty tasks object still takes precedence, so arena gets its default of 500 and the
    // legacy value 8 is ignored.
    QTest::newRow("tasks wins over arena")
        << QByteArray(R"({"event":"config","tasks":{},"arena":{"min_apples":8}})") << true << qint64(500);
    // The legacy arena is used when tasks is present but is not an object.
    QTest::newRow("tasks not an object, legacy arena")
        << QByteArray(R"({"event":"config","tasks":[],"arena":{"min_apples":9}})") << true << qint64(9);
    QTest::newRow("arena not an object") << QByteArray(R"({"event":"config","arena":5})") << false << qint64(0);
    // An event that only reports rejected settings carries no config, so the result is empty and
    // not a set of defaults.
    QTest::newRow("neither") << QByteArray(R"({"event":"config","rejected":{"tasks":"bad"}})") << false << qint64(0);
}

void TstTasksConfig::configEvent()
{
    QFETCH(QByteArray, event);
    QFETCH(bool, accepted);
    QFETCH(qint64, arenaMinApples);
    const auto c = tasksConfigFromEvent(Json::parse(event.constData()));
    QCOMPARE(c.has_value(), accepted);
    if (!c)
        return;
    QCOMPARE(c->arena.minApples, arenaMinApples);
    // Data for arena must not affect another task; dungeon stands in as the sample.
    QCOMPARE(c->dungeon, DungeonConfig());
    QVERIFY(c->issues.isEmpty());
}

void TstTasksConfig::ownOutputReadsWithoutIssues()
{
    const Json event = J(R"({
        "event": "config",
        "task_order": ["travel", "arena"],
        "tasks": {
            "arena": {"power_ceiling": 1.25, "participation": "ticket", "min_apples": 12.9, "cyclic": true},
            "dungeon": {"partner_left_wait_sec": 300, "ticket": "food"},
            "cathedral": {"payment_fallback": true, "difficulty": "nightmare"},
            "invasion": {"min_apples": 42},
            "treasure_hunt": {"break_all": true},
            "travel": {"send_times": ["21:00", "7:00", "06:15"], "duration": "long", "cyclic": false}
        },
        "ads": {"castle_food": false},
        "emotions": {"skip_icons": ["smile_money", "smile_fire"], "walk_delay_min": 9000},
        "session": {"reenter": false}
    })");
    const auto first = tasksConfigFromEvent(event);
    QVERIFY(first);
    // The input holds values that need repair, such as 12.9 apples and a delay of 9000. This check
    // makes sure the first read really had something to fix, since otherwise the second read would
    // prove little.
    QVERIFY(!first->issues.isEmpty());
    const auto second = tasksConfigFromEvent(test::configEventOf(*first));
    QVERIFY(second);
    QVERIFY2(second->issues.isEmpty(), qPrintable(issuesText(second->issues)));
    // Issues describe the raw input and not the settings, so they are cleared before comparing;
    // everything else must survive being written and read again.
    TasksConfig expected = *first;
    expected.issues = {};
    QVERIFY(*second == expected);
    // "7:00" is dropped and not padded to "07:00"; the two valid times remain, in sorted order.
    QCOMPARE(second->travel.sendTimes, (QStringList{QStringLiteral("06:15"), QStringLiteral("21:00")}));
}

void TstTasksConfig::enumerations()
{
    // The argument does two jobs: its type selects the enumeration, and its value is the fallback
    // expected for an unknown or missing text.
    auto check = [](auto first, const QStringList &wire) {
        using E = decltype(first);
        // An enumerator added without extending the list of wire texts fails on this count.
        QCOMPARE(int(enumMemberCount<E>()), wire.size());
        // The cast relies on the enumerators being numbered from 0 in the order of the wire list.
        // Checking both directions catches a text that is written correctly but read back as
        // another member.
        for (int i = 0; i < wire.size(); ++i) {
            QCOMPARE(wireValue(static_cast<E>(i)), wire[i]);
            QCOMPARE(int(fromValue<E>(std::optional<QString>(wire[i]))), i);
        }
        QCOMPARE(fromValue<E>(std::optional<QString>(QStringLiteral("unknown"))), first);
        QCOMPARE(fromValue<E>(std::optional<QString>()), first);
    };
    check(ArenaParticipation::food, {"food", "ticket", "food_then_ticket", "ticket_then_food"});
    check(DungeonTicket::torchThenFood, {"torch_then_food", "food_then_torch", "torch", "food"});
    check(CathedralMode::bossSpeedrun, {"boss_speedrun", "clear_all"});
    check(CathedralParticipation::food, {"food", "keys"});
    check(CathedralDifficulty::normal, {"normal", "hard", "nightmare"});
    check(TitanicSquad::best, {"best", "previous"});
    check(TravelMode::asap, {"asap", "scheduled"});
    check(TravelDuration::fast, {"fast", "long"});
}

void TstTasksConfig::parsePowerCeilingTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    auto ok = [](const char *name, const QString &text, double v) { QTest::newRow(name) << text << true << v; };
    // The 0.0 only fills the column; the test does not compare a value for refused texts.
    auto no = [](const char *name, const QString &text) { QTest::newRow(name) << text << false << 0.0; };
    ok("comma with blanks", QStringLiteral("  1,05 "), 1.05);
    // The upper limit is inclusive: 5 passes and 5.01 is refused.
    ok("five", QStringLiteral("5"), 5.0);
    ok("zero", QStringLiteral("0"), 0.0);
    ok("point", QStringLiteral("0.8"), 0.8);
    ok("leading point", QStringLiteral(".5"), 0.5);
    ok("trailing point", QStringLiteral("2."), 2.0);
    ok("tab and line feed", QStringLiteral("\t4.5\n"), 4.5);
    no("above five", QStringLiteral("5.01"));
    no("empty", QString());
    no("blanks", QStringLiteral("   "));
    no("lone point", QStringLiteral("."));
    no("negative", QStringLiteral("-1"));
    // Equal to zero as a number, yet refused: it is the sign that is not allowed, not just a value
    // below zero.
    no("negative zero", QStringLiteral("-0"));
    no("plus sign", QStringLiteral("+1"));
    // Common number parsers accept nan, inf and exponents, so the text has to be limited to digits
    // and one separator instead of relying on the conversion to fail.
    no("nan", QStringLiteral("nan"));
    no("inf", QStringLiteral("inf"));
    no("exponent", QStringLiteral("1e0"));
    no("two points", QStringLiteral("1.2.3"));
    no("two commas", QStringLiteral("1,0,5"));
    no("hex", QStringLiteral("0x1"));
    no("inner blank", QStringLiteral("1 .5"));
    // This is the Arabic-Indic digit three. Unicode classes it as a digit, so a check such as
    // QChar::isDigit would let it pass; only 0 to 9 are allowed.
    no("other script digits", QStringLiteral("\u0663"));
    no("letters", QStringLiteral("1.5x"));
}

void TstTasksConfig::parsePowerCeilingTable()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto parsed = parsePowerCeiling(text);
    QCOMPARE(parsed.has_value(), ok);
    if (ok)
        QCOMPARE(*parsed, value);
}

void TstTasksConfig::formatPowerCeilingTable_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1.0 << QStringLiteral("1.0");
    QTest::newRow("2") << 2.0 << QStringLiteral("2.0");
    QTest::newRow("0") << 0.0 << QStringLiteral("0.0");
    QTest::newRow("0.8") << 0.8 << QStringLiteral("0.8");
    QTest::newRow("1.05") << 1.05 << QStringLiteral("1.05");
    // The sum is not exactly 0.3, and the text must keep all 17 significant digits to lead back to
    // the same double.
    QTest::newRow("sum") << (0.1 + 0.2) << QStringLiteral("0.30000000000000004");
    // Small values are written in plain decimals, because the parser refuses an exponent such as
    // 1e-7.
    QTest::newRow("small") << 1e-7 << QStringLiteral("0.0000001");
}

void TstTasksConfig::formatPowerCeilingTable()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatPowerCeiling(value), text);
    // Formatted text must be accepted by the parser again. QCOMPARE allows a small relative
    // difference between doubles, so the exact digits are pinned by the text comparison above.
    QCOMPARE(*parsePowerCeiling(text), value);
}

void TstTasksConfig::sendTimes()
{
    // Hours and minutes are both padded to two digits, the form the reader requires.
    QCOMPARE(formatSendTime(QTime(7, 5)), QStringLiteral("07:05"));
    QCOMPARE(formatSendTime(QTime(0, 0)), QStringLiteral("00:00"));
    QCOMPARE(formatSendTime(QTime(23, 59)), QStringLiteral("23:59"));
    // A valid time outside a list is not accepted as a list of one, and null likewise gives no
    // times.
    QVERIFY(normalizeSendTimes(J(R"("08:00")")).isEmpty());
    QVERIFY(normalizeSendTimes(Json()).isEmpty());
    // Digits of another script are not send times.
    QVERIFY(normalizeSendTimes(J("[\"\xd9\xa0\xd9\xa8:00\"]")).isEmpty());
}

void TstTasksConfig::collected_data()
{
    QTest::addColumn<QStringList>("skip");
    QTest::addColumn<int>("collected");
    QTest::newRow("none skipped") << QStringList() << 9;
    // Only names from the known set lower the count: smile_food takes one off the nine, and the
    // unknown smile_new takes nothing, which leaves 8. Subtracting the length of the list would
    // give 7.
    QTest::newRow("one and a stranger") << QStringList{"smile_food", "smile_new"} << 8;
    QTest::newRow("all") << EmotionsConfig::iconNames() << 0;
}

void TstTasksConfig::collected()
{
    QFETCH(QStringList, skip);
    QFETCH(int, collected);
    EmotionsConfig e;
    // Set directly, without the reading step, so the count has to cope with whatever names the
    // list holds.
    e.skipIcons = skip;
    QCOMPARE(e.collected(), collected);
}

QTEST_GUILESS_MAIN(TstTasksConfig)
#include "tst_tasks_config.moc"
