/*
 * Turns the bot's text frames into events and tells log lines apart cheaply. parseWsFrame does the
 * full decoding, while isLogFrame walks the raw text with FrameScan, so that a caller can
 * recognise a log line before paying for a decode. isShownLogLine then judges the data of a
 * decoded one. The scan checks only the syntax it needs to find where members end, so a frame it
 * accepts may still fail to parse.
 */
#include "ws_event.h"

namespace bf {

std::optional<WsEvent> parseWsFrame(const QByteArray &utf8)
{
    try {
        auto object = parseJsonObject(utf8);
        if (!object)
            return std::nullopt;
        auto name = jsonString(*object, "event");
        if (!name)
            return std::nullopt;
        return WsEvent{std::move(*name), std::move(*object)};
    } catch (...) {
        // The parser reports syntax errors without throwing; anything else
        // (memory) must not reach the socket's signal either.
        return std::nullopt;
    }
}

std::optional<WsEvent> parseWsFrame(QStringView text) { return parseWsFrame(text.toUtf8()); }

namespace {

// A scan over one JSON text that skips values without decoding them.
class FrameScan {
public:
    explicit FrameScan(QStringView text) : m_text(text) {}

    bool atEnd()
    {
        skipSpace();
        return m_at >= m_text.size();
    }
    bool take(QChar c)
    {
        skipSpace();
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }
    // A string, its text when it holds no escape (else `plain` is false).
    bool string(QStringView *out, bool *plain)
    {
        skipSpace();
        if (m_at >= m_text.size() || m_text[m_at] != u'"')
            return false;
        const qsizetype from = ++m_at;
        *plain = true;
        for (; m_at < m_text.size(); ++m_at) {
            const QChar c = m_text[m_at];
            if (c == u'"') {
                *out = m_text.sliced(from, m_at - from);
                ++m_at;
                return true;
            }
            if (c == u'\\') {
                *plain = false;
                // Together with the loop's own step this passes the escaped character, so an
                // escaped quote does not end the string: "a\"b" ends at its third quote.
                ++m_at;
            }
        }
        return false;
    }
    // Any value: strings, and objects and arrays to their matching end.
    bool skipValue()
    {
        skipSpace();
        if (m_at >= m_text.size())
            return false;
        QStringView ignored;
        bool plain = true;
        if (m_text[m_at] == u'"')
            return string(&ignored, &plain);
        if (m_text[m_at] != u'{' && m_text[m_at] != u'[') {
            const qsizetype from = m_at;
            while (m_at < m_text.size() && !isSpace(m_text[m_at]) && m_text[m_at] != u',' && m_text[m_at] != u'}'
                   && m_text[m_at] != u']')
                ++m_at;
            // A number, true, false or null runs to the next space, comma or closing bracket and
            // is not checked further. An empty run, as in {"a":}, is a failure.
            return m_at > from;
        }
        // Both kinds of bracket share one depth, so a mismatched pair such as [} passes here and
        // is left for the parser to refuse. Strings are stepped over whole, since a bracket inside
        // one must not count.
        qsizetype depth = 0;
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at];
            if (c == u'"') {
                if (!string(&ignored, &plain))
                    return false;
                continue;
            }
            ++m_at;
            if (c == u'{' || c == u'[') {
                ++depth;
            } else if (c == u'}' || c == u']') {
                if (--depth == 0)
                    return true;
            }
        }
        return false;
    }

private:
    static bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
    void skipSpace()
    {
        while (m_at < m_text.size() && isSpace(m_text[m_at]))
            ++m_at;
    }

    // A view, not a copy: the text must outlive the scan.
    QStringView m_text;
    qsizetype m_at = 0;
};

} // namespace

bool isLogFrame(QStringView text)
{
    FrameScan scan(text);
    if (!scan.take(u'{'))
        return false;
    int events = 0;
    bool log = false;
    // An empty object skips the loop and then fails the count of events at the end.
    if (!scan.take(u'}')) {
        do {
            QStringView name;
            bool plain = true;
            if (!scan.string(&name, &plain) || !plain || !scan.take(u':'))
                return false;
            if (name == QLatin1String("event")) {
                QStringView value;
                ++events;
                log = scan.string(&value, &plain) && plain && value == QLatin1String("log");
                if (!log)
                    return false;
            } else if (!scan.skipValue()) {
                return false;
            }
        } while (scan.take(u','));
        if (!scan.take(u'}'))
            return false;
    }
    // A repeated "event":"log" gets through the loop; the count refuses it here.
    return scan.atEnd() && events == 1 && log;
}

bool isShownLogLine(const Json &data)
{
    if (!data.is_object())
        return false;
    // An absent member passes, but a null one is present without being a string, so it hides the
    // line.
    for (const char *key : {"time", "level", "msg"}) {
        const auto it = data.find(key);
        if (it != data.end() && !it->is_string())
            return false;
    }
    const auto level = data.find("level");
    if (level == data.end())
        return true;
    // The loop above has made sure that the level is a string; get_ref would throw on another
    // type.
    const auto &text = level->get_ref<const std::string &>();
    return text != "TRACE" && text != "DEBUG";
}

} // namespace bf
