// Any output, cut into chunks anywhere: the decoder gives the lines that the
// whole output gives when decoded at once, split at every line end and cleaned
// with the escape-sequence pattern as a regular expression.
#include "services/bot/bot_output_decoder.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

namespace {

QStringList reference(const QByteArray &bytes)
{
    static const QRegularExpression escapes(
        QStringLiteral("\\x1B(?:\\[[0-?]*[ -/]*[@-~]|\\][^\\x07\\x1B]*(?:\\x07|\\x1B\\\\)|[@-_])"));
    const QString text = QString::fromUtf8(bytes);
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(line.remove(escapes));
            line.clear();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            line.append(c);
        }
    }
    if (!line.isEmpty())
        lines.append(line.remove(escapes));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the chunk sizes; the rest is the output.
    const unsigned cut = data[0] % 7 + 1;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));

    QStringList lines;
    bf::BotOutputDecoder decoder([&](QString line) { lines.append(line); });
    qsizetype offset = 0;
    unsigned n = 0;
    while (offset < bytes.size()) {
        const qsizetype len = std::min<qsizetype>((n++ % cut) + 1, bytes.size() - offset);
        decoder.feed(QByteArrayView(bytes).sliced(offset, len));
        offset += len;
    }
    decoder.finish();
    if (lines != reference(bytes))
        std::abort();
    return 0;
}
