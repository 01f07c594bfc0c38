#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace bf {

// Typed values (text, boolean, list of texts) under keys, kept in one JSON file
// that is read into memory on first use and rewritten atomically on every change.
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

    // Each setter returns once the file is replaced; it throws when it cannot be.
    void setString(const QString &key, const QString &value);
    void setBool(const QString &key, bool value);
    void setStringList(const QString &key, const QStringList &value);
    void remove(const QString &key);

    QString filePath() const { return m_path; }

private:
    void ensureLoaded();
    void persist();
    void put(const QString &key, QVariant value);

    QString m_path;
    bool m_loaded = false;
    QHash<QString, QVariant> m_values;
    QStringList m_order;
};

} // namespace bf
