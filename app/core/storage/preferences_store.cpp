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
#include <string>
#include <unordered_map>
#include <vector>

namespace bf {

namespace {

// Builds a document as the JSON library's own parser does, the last of
// repeated keys winning in the place of the first, except that each object
// finds its members through a hash: the library's ordered objects look every
// new key up in their member list, which is quadratic in the number of keys.
class LinearJsonBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return put(Json(nullptr)); }
    bool boolean(bool value) { return put(Json(value)); }
    bool number_integer(number_integer_t value) { return put(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return put(Json(value)); }
    bool number_float(number_float_t value, const string_t &) { return put(Json(value)); }
    bool string(string_t &value) { return put(Json(std::move(value))); }
    bool binary(binary_t &) { return false; }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_array() { return close(); }
    bool key(string_t &name)
    {
        Frame &frame = m_stack.back();
        auto &members = frame.value->get_ref<Json::object_t &>();
        const auto [at, fresh] = frame.index.try_emplace(name, members.size());
        if (fresh)
            members.Json::object_t::Container::emplace_back(std::move(name), Json());
        m_member = &members.Json::object_t::Container::operator[](at->second).second;
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) { return false; }

    Json take() { return std::move(m_root); }

private:
    struct Frame {
        Json *value;
        std::unordered_map<std::string, std::size_t> index;
    };

    // Where the next value goes: the root, the open array's end or the member
    // whose key came last. An open container's place stays valid: nothing is
    // added to its parent until it is closed.
    Json *place(Json value)
    {
        if (m_stack.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        Json *parent = m_stack.back().value;
        if (parent->is_array()) {
            parent->get_ref<Json::array_t &>().push_back(std::move(value));
            return &parent->get_ref<Json::array_t &>().back();
        }
        *m_member = std::move(value);
        return m_member;
    }
    bool put(Json value)
    {
        place(std::move(value));
        return true;
    }
    bool open(Json container)
    {
        if (static_cast<int>(m_stack.size()) >= kMaxJsonDepth)
            return false;
        m_stack.push_back({place(std::move(container)), {}});
        return true;
    }
    bool close()
    {
        m_stack.pop_back();
        return true;
    }

    Json m_root;
    Json *m_member = nullptr;
    std::vector<Frame> m_stack;
};

// The file's object, or none when it is no JSON object or nests past kMaxJsonDepth.
std::optional<Json> parseFileObject(const QByteArray &raw)
{
    LinearJsonBuilder builder;
    try {
        if (!Json::sax_parse(raw.constBegin(), raw.constEnd(), &builder))
            return std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt;
    }
    Json doc = builder.take();
    if (!doc.is_object())
        return std::nullopt;
    return doc;
}

} // namespace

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
        m_foreign.clear();
        m_order.clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        block(QStringLiteral("Настройки: файл не читается и не будет перезаписан, изменения действуют до выхода: ")
              + file.errorString());
        return false;
    }
    // One byte past the bound tells a file that is too large, also one that grew since.
    const bool tooLarge = file.size() > kMaxPreferencesFileBytes;
    const QByteArray raw = tooLarge ? QByteArray() : file.read(kMaxPreferencesFileBytes + 1);
    file.close();
    std::optional<Json> doc;
    if (!tooLarge && raw.size() <= kMaxPreferencesFileBytes)
        doc = parseFileObject(raw);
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
        if (tooLarge || raw.size() > kMaxPreferencesFileBytes)
            qCWarning(lcStorage).noquote() << "Настройки: файл больше" << kMaxPreferencesFileBytes
                                           << "байт и не прочитан, сохранён как" << QFileInfo(aside).fileName();
        else
            qCWarning(lcStorage).noquote() << "Настройки: файл повреждён, сохранён как" << QFileInfo(aside).fileName();
        m_values.clear();
        m_foreign.clear();
        m_order.clear();
        return true;
    }
    QHash<QString, QVariant> values;
    QHash<QString, Json> foreign;
    QStringList order;
    auto &members = doc->get_ref<Json::object_t &>();
    values.reserve(static_cast<qsizetype>(members.size()));
    order.reserve(static_cast<qsizetype>(members.size()));
    for (auto &[name, v] : members) {
        const QString key = QString::fromStdString(name);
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
        // A foreign value: kept out of every typed read and written back unchanged.
        if (!value.isValid())
            foreign.insert(key, std::move(v));
        values.insert(key, value);
        order << key;
    }
    m_values = std::move(values);
    m_foreign = std::move(foreign);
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
    m_foreign.remove(key);
    m_values.insert(key, std::move(value));
}

void PreferencesStore::eraseValue(const QString &key)
{
    m_foreign.remove(key);
    if (m_values.remove(key))
        m_order.removeAll(key);
}

void PreferencesStore::persist()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // Members are appended in order: the keys are unique, and a lookup per key
    // would make the write quadratic.
    Json doc = Json::object();
    auto &members = doc.get_ref<Json::object_t &>();
    members.reserve(static_cast<std::size_t>(m_order.size()));
    for (const QString &key : std::as_const(m_order)) {
        const QVariant &v = m_values.value(key);
        Json value;
        switch (v.typeId()) {
        case QMetaType::QString:
            value = v.toString().toStdString();
            break;
        case QMetaType::Bool:
            value = v.toBool();
            break;
        case QMetaType::QStringList:
            value = Json::array();
            for (const QString &s : v.toStringList())
                value.push_back(s.toStdString());
            break;
        default: {
            const auto foreign = m_foreign.constFind(key);
            if (foreign == m_foreign.constEnd())
                continue;
            value = *foreign;
            break;
        }
        }
        members.Json::object_t::Container::emplace_back(key.toStdString(), std::move(value));
    }
    // Indented where that stays within the bound that reading sets, else compact;
    // a document that passes it even so is not written, so that the next start
    // does not set it aside.
    std::string text = doc.dump(2);
    if (static_cast<qint64>(text.size()) + 1 > kMaxPreferencesFileBytes)
        text = doc.dump();
    if (static_cast<qint64>(text.size()) + 1 > kMaxPreferencesFileBytes)
        throw std::runtime_error("preferences: the file would pass " + std::to_string(kMaxPreferencesFileBytes)
                                 + " bytes");
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("preferences: cannot open for writing: " + file.errorString().toStdString());
    file.write(text.data(), static_cast<qint64>(text.size()));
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
    m_foreign.remove(key);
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
    m_foreign.remove(key);
}

} // namespace bf
