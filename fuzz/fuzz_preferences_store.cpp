// Any bytes as the preferences file: the store loads it (or sets it aside),
// reads every key as each type, writes one key, and a fresh store reads back
// the written key and every value read before unchanged.
#include "core/json.h"
#include "core/storage/preferences_store.h"
#include "core/time/utc_time.h"

#include "quiet_logging.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <tuple>

using namespace bf;

namespace {

using Reads = QList<std::tuple<std::optional<QString>, std::optional<bool>, std::optional<QStringList>>>;

Reads readEvery(PreferencesStore &store, const QStringList &keys)
{
    Reads reads;
    for (const QString &key : keys)
        reads.append({store.getString(key), store.getBool(key), store.getStringList(key)});
    return reads;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::quietLogging();
    static QTemporaryDir dir;
    // A fresh folder per input: a damaged file is set aside beside it.
    QTemporaryDir folder(dir.filePath(QStringLiteral("run-XXXXXX")));
    const QString path = folder.filePath(QStringLiteral("preferences.json"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(bytes);
    }
    // The launcher's keys, then whatever else the file holds.
    QStringList keys{QStringLiteral("account_email"),
                     QStringLiteral("account_email_unverified"),
                     QStringLiteral("backend_url"),
                     QStringLiteral("bot_dir"),
                     QStringLiteral("captcha_notice_hidden"),
                     QStringLiteral("hardware_id"),
                     QStringLiteral("locale_code"),
                     QStringLiteral("news_popup_shown"),
                     QStringLiteral("news_seen_at"),
                     QStringLiteral("pending_launcher_update"),
                     QStringLiteral("python_exe"),
                     QStringLiteral("theme_mode"),
                     QStringLiteral("theme_palette")};
    if (const auto object = parseJsonObject(bytes))
        for (auto it = object->begin(); it != object->end(); ++it)
            keys.append(QString::fromStdString(it.key()));
    keys.removeDuplicates();
    keys.removeAll(QStringLiteral("fuzz_written"));

    Reads before;
    {
        PreferencesStore store(path);
        before = readEvery(store, keys);
        // The stored seen-marker goes through the date reader.
        if (const auto seen = store.getString(QStringLiteral("news_seen_at")))
            if (const auto time = parseIso8601(*seen); time && parseIso8601(formatIso8601(*time)) != time) {
                std::fprintf(stderr, "fuzz_preferences_store: a date does not read back\n");
                std::abort();
            }
        try {
            store.setString(QStringLiteral("fuzz_written"), QStringLiteral("value"));
        } catch (const std::exception &) {
            return 0;
        }
    }
    PreferencesStore again(path);
    if (again.getString(QStringLiteral("fuzz_written")) != std::optional<QString>(QStringLiteral("value"))) {
        std::fprintf(stderr, "fuzz_preferences_store: the written key does not read back\n");
        std::abort();
    }
    if (readEvery(again, keys) != before) {
        std::fprintf(stderr, "fuzz_preferences_store: a value changed through a rewrite\n");
        std::abort();
    }
    return 0;
}
