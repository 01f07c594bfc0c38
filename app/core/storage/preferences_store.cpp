#include "preferences_store.h"

#include "core/json.h"
#include "core/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <map>
#include <stdexcept>

namespace bf {

PreferencesStore::PreferencesStore(QString filePath) : m_path(std::move(filePath)) {}

std::shared_ptr<PreferencesStore> PreferencesStore::forFile(const QString &filePath)
{
    static std::map<QString, std::weak_ptr<PreferencesStore>> stores;
    const QString key = QFileInfo(filePath).absoluteFilePath();
    if (auto existing = stores[key].lock())
        return existing;
    auto store = std::make_shared<PreferencesStore>(key);
    stores[key] = store;
    return store;
}

void PreferencesStore::ensureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcStorage).noquote() << "Настройки: файл не читается, используются значения по умолчанию:"
                                       << file.errorString();
        return;
    }
    const QByteArray raw = file.readAll();
    file.close();
    auto doc = parseJsonObject(raw);
    if (!doc) {
        // Keep the unreadable file for the user instead of overwriting it.
        const QString aside = m_path + QStringLiteral(".unreadable-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
        if (!QFile::rename(m_path, aside))
            QFile::remove(m_path);
        qCWarning(lcStorage).noquote() << "Настройки: файл повреждён, сохранён как" << QFileInfo(aside).fileName();
        return;
    }
    for (auto it = doc->begin(); it != doc->end(); ++it) {
        const QString key = QString::fromStdString(it.key());
        const Json &v = it.value();
        QVariant value;
        if (v.is_string()) {
            value = QString::fromStdString(v.get<std::string>());
        } else if (v.is_boolean()) {
            value = v.get<bool>();
        } else if (v.is_array()) {
            QStringList list;
            bool allStrings = true;
            for (const auto &item : v) {
                if (!item.is_string()) {
                    allStrings = false;
                    break;
                }
                list << QString::fromStdString(item.get<std::string>());
            }
            if (allStrings)
                value = list;
        }
        if (!value.isValid()) {
            // A foreign value: kept out of every typed read and written back unchanged.
            value = QVariant::fromValue(QByteArray(dumpJson(v)));
        }
        m_values.insert(key, value);
        m_order << key;
    }
}

void PreferencesStore::persist()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    Json doc = Json::object();
    for (const QString &key : std::as_const(m_order)) {
        const QVariant &v = m_values.value(key);
        const std::string k = key.toStdString();
        switch (v.typeId()) {
        case QMetaType::QString:
            doc[k] = v.toString().toStdString();
            break;
        case QMetaType::Bool:
            doc[k] = v.toBool();
            break;
        case QMetaType::QStringList: {
            Json arr = Json::array();
            for (const QString &s : v.toStringList())
                arr.push_back(s.toStdString());
            doc[k] = arr;
            break;
        }
        case QMetaType::QByteArray:
            if (auto parsed = parseJson(v.toByteArray()))
                doc[k] = *parsed;
            break;
        default:
            break;
        }
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("preferences: cannot open for writing: " + file.errorString().toStdString());
    file.write(QByteArray::fromStdString(doc.dump(2)));
    file.write("\n");
    if (!file.commit())
        throw std::runtime_error("preferences: cannot write: " + file.errorString().toStdString());
}

namespace {
void wrongType(const QString &key)
{
    qCWarning(lcStorage).noquote() << "Настройки: значение неверного типа пропущено:" << key;
}
} // namespace

std::optional<QString> PreferencesStore::getString(const QString &key)
{
    ensureLoaded();
    auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    if (it->typeId() != QMetaType::QString) {
        wrongType(key);
        return std::nullopt;
    }
    return it->toString();
}

std::optional<bool> PreferencesStore::getBool(const QString &key)
{
    ensureLoaded();
    auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    if (it->typeId() != QMetaType::Bool) {
        wrongType(key);
        return std::nullopt;
    }
    return it->toBool();
}

std::optional<QStringList> PreferencesStore::getStringList(const QString &key)
{
    ensureLoaded();
    auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        return std::nullopt;
    if (it->typeId() != QMetaType::QStringList) {
        wrongType(key);
        return std::nullopt;
    }
    return it->toStringList();
}

void PreferencesStore::put(const QString &key, QVariant value)
{
    ensureLoaded();
    const auto previous = m_values.constFind(key);
    const bool existed = previous != m_values.constEnd();
    const QVariant old = existed ? *previous : QVariant();
    m_values.insert(key, std::move(value));
    if (!existed)
        m_order << key;
    try {
        persist();
    } catch (...) {
        // Memory and file stay in step: a failed write changes nothing.
        if (existed) {
            m_values.insert(key, old);
        } else {
            m_values.remove(key);
            m_order.removeAll(key);
        }
        throw;
    }
}

void PreferencesStore::setString(const QString &key, const QString &value) { put(key, value); }
void PreferencesStore::setBool(const QString &key, bool value) { put(key, value); }
void PreferencesStore::setStringList(const QString &key, const QStringList &value) { put(key, value); }

void PreferencesStore::remove(const QString &key)
{
    ensureLoaded();
    auto it = m_values.find(key);
    if (it == m_values.end())
        return;
    const QVariant old = *it;
    const int index = m_order.indexOf(key);
    m_values.erase(it);
    m_order.removeAt(index);
    try {
        persist();
    } catch (...) {
        m_values.insert(key, old);
        m_order.insert(index, key);
        throw;
    }
}

} // namespace bf
