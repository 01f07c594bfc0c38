#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace bf {

// Wire JSON keeps member order and tells 3 from 3.0.
using Json = nlohmann::ordered_json;

// The deepest nesting of arrays and objects that any text from outside may
// have; real documents have a few levels. The JSON library parses and frees
// iteratively but copies, compares and dumps recursively, so a deeper value
// could exhaust the stack: it is refused before it is parsed.
inline constexpr int kMaxJsonDepth = 64;

// Whether the text nests no deeper than kMaxJsonDepth (brackets inside
// strings do not count). Iterative, for any bytes.
bool jsonDepthWithinLimit(QByteArrayView utf8);

// Parses text; none on a syntax error or nesting past kMaxJsonDepth (no
// exception escapes).
std::optional<Json> parseJson(const QByteArray &utf8);
// Parses text that must be an object; none otherwise.
std::optional<Json> parseJsonObject(const QByteArray &utf8);

// Compact form, UTF-8 kept as is.
QByteArray dumpJson(const Json &value);

inline QString jsonToQString(const Json &value) { return QString::fromStdString(value.get<std::string>()); }
inline Json qStringToJson(const QString &text) { return Json(text.toStdString()); }

// Typed reads that never throw: none when the member is absent or of another type.
std::optional<QString> jsonString(const Json &object, const char *key);
std::optional<bool> jsonBool(const Json &object, const char *key);
// Integers only (a double with a fraction is not an integer).
std::optional<qint64> jsonInt(const Json &object, const char *key);

} // namespace bf
