#pragma once

#include "core/json.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>

namespace bf {

// The largest preferences file that is read. The launcher's own keys take a
// few kilobytes; a larger file is not one it wrote, and it is set aside as a
// damaged one is, so that no start waits on it.
inline constexpr qint64 kMaxPreferencesFileBytes = 1 << 20;

// Typed values (text, boolean, list of texts) under keys, kept in one JSON file
// that is read into memory on first use and rewritten atomically on every change.
// A file that exists but cannot be read (or is damaged and cannot be set aside)
// is never replaced: until it can be read, changes stay in memory for this run,
// each with a console line, and are written over the file's values once it can.
// Values of other JSON types in the file are kept as they are and written back.
class PreferencesStore {
public:
    explicit PreferencesStore(QString filePath);

    // The store of a file, shared by everybody that asks for the same path.
    static std::shared_ptr<PreferencesStore> forFile(const QString &filePath);

    // Each getter returns none when the key is absent. A value of another type
    // reads as none too, with one console line; nothing is converted.
    std::optional<QString> getString(const QString &key);
    std::optional<bool> getBool(const QString &key);
    std::optional<QStringList> getStringList(const QString &key);

    // Each setter returns once the file is replaced; it throws when it cannot be
    // (and changes nothing). While the file cannot be read, a setter keeps the
    // value in memory only and writes a console line instead.
    void setString(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void setStringList(const QString &key, const QStringList &value);
    void remove(const QString &key);

    QString filePath() const { return m_path; }

private:
    void ensureLoaded();
    // Reads the file into memory; false, with one console line per blocked
    // spell, when it exists but cannot be read.
    bool load();
    void block(const QString &line);
    void keepUnwritten(const QString &key, std::optional<QVariant> value);
    void persist();
    void put(const QString &key, QVariant value);
    void putValue(const QString &key, QVariant value);
    void eraseValue(const QString &key);

    QString m_path;
    bool m_loaded = false;
    bool m_blockReported = false;
    // A key's typed value; a foreign value's entry is an invalid QVariant, with
    // the value itself in m_foreign.
    QHash<QString, QVariant> m_values;
    QHash<QString, Json> m_foreign;
    QStringList m_order;
    // The changes made while the file could not be read, in order; a removal is none.
    QList<std::pair<QString, std::optional<QVariant>>> m_unwritten;
};

} // namespace bf
