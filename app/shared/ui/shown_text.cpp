#include "shown_text.h"

namespace bf {

QString shownText(const QString &text)
{
    if (text.size() <= kMaxShownTextLength)
        return text;
    qsizetype cut = kMaxShownTextLength;
    if (text.at(cut - 1).isHighSurrogate() && text.at(cut).isLowSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

} // namespace bf
