#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

namespace bf {

// Turns the byte chunks of one output pipe of the bot into text lines: UTF-8
// decoded across chunk borders (a malformed sequence becomes U+FFFD), split at
// "\n", "\r\n" and "\r" (terminators dropped, a "\r\n" split over two chunks
// counts once), terminal escape sequences removed. Lines that become empty are
// kept; a last line without terminator is given by finish().
class BotOutputDecoder {
public:
    using LineSink = std::function<void(QString line)>;

    explicit BotOutputDecoder(LineSink sink);

    void feed(QByteArrayView chunk);
    // The end of the stream.
    void finish();

private:
    void decodeText(QStringView text);
    void emitLine(QStringView head, QStringView tail);

    LineSink m_sink;
    QByteArray m_carry; // an incomplete UTF-8 sequence at the end of the last chunk
    QString m_pending;  // text after the last terminator
    bool m_afterCr = false;
};

// Removes every ESC sequence that the bot's console output may carry: CSI
// (ESC "[" parameters, intermediates, one final byte), OSC (ESC "]" text ended
// by BEL or ESC "\"), and the two-character forms ESC "@" to ESC "_". An ESC
// that starts none of these stays.
QString stripTerminalEscapes(QStringView line);

} // namespace bf
