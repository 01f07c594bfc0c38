#pragma once

#include <QString>
#include <QStringView>

namespace bf {

namespace detail {
inline void appendCataloguePiece(QString &text, QStringView piece) { text += piece; }
// Plain decimal: a leading minus for negatives, never digit grouping.
inline void appendCataloguePiece(QString &text, int value) { text += QString::number(value); }
} // namespace detail

// The finished text of a catalogue template: its literal pieces and parameter
// values, in order. One pass and no placeholders: a value that itself reads
// "{name}" or "%1" stays as it is.
template <typename... Pieces>
QString catalogueText(const Pieces &...pieces)
{
    QString text;
    (detail::appendCataloguePiece(text, pieces), ...);
    return text;
}

} // namespace bf
