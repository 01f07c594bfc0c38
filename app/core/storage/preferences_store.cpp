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
    if (m_loaded || !load())
        return;
    m_loaded = true;
    m_blockReported = false;
    if (m_unwritten.isEmpty())
        return;
    // The changes of this run go over what the file holds.
    for (const auto &[key, value] : std::as_const(m_unwritten)) {
        if (value)
            putValue(key, *value);
        else
            eraseValue(key);
    }
    m_unwritten.clear();
    try {
        persist();
    } catch (const std::exception &e) {
        qCWarning(lcStorage).noquote() << "Настройки: изменения не записаны:" << e.what();
    }
}

bool PreferencesStore::load()
{
    QFile file(m_path);
    if (!file.exists()) {
        m_values.clear();
        m_order.clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        block(QStringLiteral("Настройки: файл не читается и не будет перезаписан, изменения действуют до выхода: ")
              + file.errorString());
        return false;
    }
    const QByteArray raw = file.readAll();
    file.close();
    auto doc = parseJsonObject(raw);
    if (!doc) {
        // Keep the unreadable file for the user instead of overwriting it.
        const QString aside = m_path + QStringLiteral(".unreadable-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
        if (!file.rename(aside)) {
            block(QStringLiteral("Настройки: файл повреждён и не переименован, он оставлен как есть и не будет "
                                 "перезаписан: ")
                  + file.errorString());
            return false;
        }
        qCWarning(lcStorage).noquote() << "Настройки: файл повреждён, сохранён как" << QFileInfo(aside).fileName();
        m_values.clear();
        m_order.clear();
        return true;
    }
    QHash<QString, QVariant> values;
    QStringList order;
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
        values.insert(key, value);
        order << key;
    }
    m_values = std::move(values);
    m_order = std::move(order);
    return true;
}

void PreferencesStore::block(const QString &line)
{
    if (m_blockReported)
        return;
    m_blockReported = true;
    qCWarning(lcStorage).noquote() << line;
}

void PreferencesStore::keepUnwritten(const QString &key, std::optional<QVariant> value)
{
    // Only the last change of a key counts.
    m_unwritten.removeIf([&key](const auto &change) { return change.first == key; });
    m_unwritten.append({key, std::move(value)});
    qCWarning(lcStorage).noquote() << "Настройки: файл не читается, изменение не записано (действует до выхода):"
                                   << key;
}

void PreferencesStore::putValue(const QString &key, QVariant value)
{
    if (!m_values.contains(key))
        m_order << key;
    m_values.insert(key, std::move(value));
}

void PreferencesStore::eraseValue(const QString &key)
{
    if (m_values.remove(key))
        m_order.removeAll(key);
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
    if (!m_loaded) {
        putValue(key, value);
        keepUnwritten(key, std::move(value));
        return;
    }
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
    if (!m_loaded) {
        eraseValue(key);
        keepUnwritten(key, std::nullopt);
        return;
    }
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
