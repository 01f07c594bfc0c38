// Any text: neither parser fails, no block or piece is empty, headings have
// levels 1 to 3, every link is a web address, and the pieces of a text are
// never longer than the text (only markers are dropped).
#include "shared/markdown/markdown.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkInlines(const bf::MdInlines &pieces)
{
    for (const bf::MdInline &piece : pieces) {
        check(!bf::mdInlineText(piece).isEmpty());
        if (const auto *link = std::get_if<bf::MdLink>(&piece))
            check(link->url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
                  || link->url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bf::MdBlock &block : bf::parseMarkdown(text)) {
        if (const auto *h = std::get_if<bf::MdHeading>(&block)) {
            check(h->level >= 1 && h->level <= 3);
            check(!h->inlines.isEmpty());
            checkInlines(h->inlines);
        } else if (const auto *p = std::get_if<bf::MdParagraph>(&block)) {
            check(!p->lines.isEmpty());
            for (const auto &line : p->lines) {
                check(!line.isEmpty());
                checkInlines(line);
            }
        } else if (const auto *l = std::get_if<bf::MdList>(&block)) {
            check(!l->items.isEmpty());
            for (const auto &item : l->items)
                checkInlines(item);
        }
    }
    // Inline pieces of the raw text: their texts are the text without the
    // markers, so they are never longer than it.
    qsizetype total = 0;
    for (const bf::MdInline &piece : bf::parseInline(text))
        total += bf::mdInlineText(piece).size();
    check(total <= text.size());
    return 0;
}
