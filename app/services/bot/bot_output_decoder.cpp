/*
 * Rebuilds text lines from byte chunks cut at arbitrary places. feed() holds back an unfinished
 * UTF-8 sequence in m_carry and passes the rest to decodeText(), which cuts at terminators and
 * keeps the unterminated remainder in m_pending; emitLine() joins that remainder with the new text
 * and strips escapes before the sink gets the line. Chunks must come in stream order, and finish()
 * has to follow the last one, or a final line without terminator is lost.
 */
#include "bot_output_decoder.h"

namespace bf {

namespace {

constexpr char16_t kEsc = 0x1B;
constexpr char16_t kBel = 0x07;

bool isContinuation(uchar b) { return (b & 0xC0) == 0x80; }

// Expected length of a sequence from its lead byte; 0 for a byte that cannot lead.
int sequenceLength(uchar b)
{
    if (b < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    return 0;
}

// Bytes at the end of `chunk` that begin a sequence the chunk does not finish.
qsizetype incompleteTail(QByteArrayView chunk)
{
    const qsizetype n = chunk.size();
    // Walks back to the nearest lead byte, at most three bytes, since the longest sequence has
    // four. For a chunk ending in E2 82, back reaches 2 at E2, whose length 3 exceeds 2, so two
    // bytes are held back; ending in E2 82 AC it is complete and gives 0.
    for (qsizetype back = 1; back <= 3 && back <= n; ++back) {
        const auto b = static_cast<uchar>(chunk[n - back]);
        if (isContinuation(b))
            continue;
        const int len = sequenceLength(b);
        return (len > back) ? back : 0;
    }
    return 0;
}

// Length of the escape sequence at s[p] (an ESC), or 0 when none starts there.
qsizetype escapeLength(QStringView s, qsizetype p)
{
    const qsizetype n = s.size();
    if (p + 1 >= n)
        return 0;
    const char16_t c = s[p + 1].unicode();
    if (c == u'[') {
        // For ESC [ 3 1 m the parameter loop stops at the m, index p + 4, and the length is 5.
        qsizetype j = p + 2;
        while (j < n && s[j].unicode() >= 0x30 && s[j].unicode() <= 0x3F)
            ++j;
        while (j < n && s[j].unicode() >= 0x20 && s[j].unicode() <= 0x2F)
            ++j;
        if (j < n && s[j].unicode() >= 0x40 && s[j].unicode() <= 0x7E)
            return j + 1 - p;
    } else if (c == u']') {
        qsizetype j = p + 2;
        while (j < n && s[j].unicode() != kBel && s[j].unicode() != kEsc)
            ++j;
        if (j < n && s[j].unicode() == kBel)
            return j + 1 - p;
        if (j + 1 < n && s[j].unicode() == kEsc && s[j + 1].unicode() == u'\\')
            return j + 2 - p;
    }
    // "[" and "]" fall in this range too: an unfinished CSI or OSC loses only
    // its first two characters.
    if (c >= 0x40 && c <= 0x5F)
        return 2;
    return 0;
}

} // namespace

QString stripTerminalEscapes(QStringView line)
{
    qsizetype esc = line.indexOf(QChar(kEsc));
    if (esc < 0)
        return line.toString();
    QString out;
    out.reserve(line.size());
    qsizetype from = 0;
    while (esc >= 0) {
        out.append(line.mid(from, esc - from));
        const qsizetype len = escapeLength(line, esc);
        if (len == 0) {
            // Moving past the kept ESC makes the search advance; otherwise the loop would find the
            // same one again.
            out.append(QChar(kEsc));
            from = esc + 1;
        } else {
            from = esc + len;
        }
        esc = line.indexOf(QChar(kEsc), from);
    }
    out.append(line.mid(from));
    return out;
}

BotOutputDecoder::BotOutputDecoder(LineSink sink) : m_sink(std::move(sink)) {}

void BotOutputDecoder::feed(QByteArrayView chunk)
{
    if (chunk.isEmpty())
        return;
    if (!m_carry.isEmpty()) {
        // Complete the sequence left over from the last chunk with the
        // continuation bytes this one starts with.
        const int need = sequenceLength(static_cast<uchar>(m_carry[0])) - int(m_carry.size());
        qsizetype take = 0;
        // need is at least 1 here, as incompleteTail() holds back only unfinished sequences. A
        // byte that is no continuation ends the loop early; the carry is then decoded as it is,
        // and that byte begins the remaining chunk.
        while (take < need && take < chunk.size() && isContinuation(static_cast<uchar>(chunk[take])))
            ++take;
        m_carry.append(chunk.first(take));
        chunk = chunk.sliced(take);
        if (take < need && chunk.isEmpty())
            return; // still incomplete: wait for the next chunk
        decodeText(QString::fromUtf8(m_carry));
        m_carry.clear();
        if (chunk.isEmpty())
            return;
    }
    const qsizetype tail = incompleteTail(chunk);
    if (tail > 0) {
        m_carry = chunk.last(tail).toByteArray();
        chunk.chop(tail);
    }
    if (!chunk.isEmpty())
        decodeText(QString::fromUtf8(chunk));
}

void BotOutputDecoder::finish()
{
    if (!m_carry.isEmpty()) {
        decodeText(QString::fromUtf8(m_carry));
        m_carry.clear();
    }
    if (!m_pending.isEmpty()) {
        const QString last = std::exchange(m_pending, QString());
        m_sink(stripTerminalEscapes(last));
    }
    m_afterCr = false;
}

void BotOutputDecoder::decodeText(QStringView text)
{
    const QChar *data = text.data();
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    // The "\r" that ended the previous text has already given its line, so a leading "\n" is only
    // the second half of that terminator.
    if (m_afterCr && n > 0 && data[0] == u'\n')
        start = i = 1;
    m_afterCr = false;
    for (; i < n; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\n' && c != u'\r')
            continue;
        // m_pending is passed as a view, so it can be cleared only after emitLine() returns.
        emitLine(m_pending, text.mid(start, i - start));
        m_pending.clear();
        if (c == u'\r') {
            if (i + 1 < n) {
                if (data[i + 1] == u'\n')
                    ++i;
            } else {
                m_afterCr = true;
            }
        }
        start = i + 1;
    }
    if (start < n)
        m_pending.append(text.mid(start));
}

void BotOutputDecoder::emitLine(QStringView head, QStringView tail)
{
    if (head.isEmpty()) {
        m_sink(stripTerminalEscapes(tail));
        return;
    }
    QString joined;
    joined.reserve(head.size() + tail.size());
    joined.append(head).append(tail);
    m_sink(stripTerminalEscapes(joined));
}

} // namespace bf
