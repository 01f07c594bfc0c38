/*
 * Renders parsed markdown blocks as one HTML string and keeps the addresses that its hrefs index.
 * setText parses and renders, while the style setters go through restyle and only render. Each
 * rendering replaces the HTML, the links and the layout hints together and then emits htmlChanged.
 * A tapped href is looked up in the current list, so it has meaning only for the rendering it came
 * from.
 */
#include "markdown_document.h"

#include "services/web/web_link.h"

#include <algorithm>

using namespace bf;

namespace {
// Spaces as written: rich text would fold runs of them.
QString preserved(const QString &html)
{
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + html + QStringLiteral("</span>");
}
} // namespace

void MarkdownDocument::setText(const QString &text)
{
    // The flag lets a first empty text through; it equals the initial m_text and would otherwise
    // never be parsed or signalled.
    if (m_parsedOnce && text == m_text)
        return;
    m_text = text;
    m_parsedOnce = true;
    ++m_parseCount;
    m_blocks = parseMarkdown(text);
    // Emitted before render(), so a handler that reads html here still gets the previous
    // rendering.
    Q_EMIT textChanged();
    render();
}

// The signal is passed as a member pointer so that one template serves all the style properties.
// Setting an equal value neither signals nor renders.
template <typename T>
void MarkdownDocument::restyle(T &member, const T &value, void (MarkdownDocument::*changed)())
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(this->*changed)();
    render();
}

void MarkdownDocument::setLinkColor(const QColor &color)
{
    restyle(m_colors.link, color, &MarkdownDocument::colorsChanged);
}

void MarkdownDocument::setCodeBackground(const QColor &color)
{
    restyle(m_colors.codeBackground, color, &MarkdownDocument::colorsChanged);
}

void MarkdownDocument::setBaseSize(int size) { restyle(m_baseSize, size, &MarkdownDocument::baseSizeChanged); }

void MarkdownDocument::setListIndent(int indent)
{
    restyle(m_listIndent, indent, &MarkdownDocument::listIndentChanged);
}

void MarkdownDocument::render()
{
    QStringList links;
    QString html;
    // Handed by reference to each inline conversion, which sets but never clears it, so one long
    // run marks the whole document.
    bool longRun = false;
    int longestNumberedList = 0;
    // Margins of 0 everywhere else: the layout would add its own defaults.
    const auto blockStyle = [&html](const char *extra = "") {
        // The HTML is empty only before the first block, which therefore gets no top margin; later
        // blocks get 8. The style must be computed before the block's own markup is appended.
        return QStringLiteral("margin-top:%1px;margin-bottom:0px;margin-left:0px;margin-right:0px;%2")
            .arg(html.isEmpty() ? 0 : 8)
            .arg(QLatin1String(extra));
    };
    for (const MdBlock &block : std::as_const(m_blocks)) {
        if (const auto *h = std::get_if<MdHeading>(&block)) {
            // With a base size of 14, levels 1, 2 and 3 come out as 16, 15 and 14 pixels.
            html += QStringLiteral("<p style=\"%1font-size:%2px;font-weight:600\">")
                        .arg(blockStyle())
                        .arg(m_baseSize + 3 - h->level)
                + preserved(mdInlinesToHtml(h->inlines, m_colors, links, longRun)) + QStringLiteral("</p>");
        } else if (const auto *p = std::get_if<MdParagraph>(&block)) {
            QStringList lines;
            for (const MdInlines &line : p->lines)
                lines.append(mdInlinesToHtml(line, m_colors, links, longRun));
            // Source lines stay separate lines within one paragraph element.
            html += QStringLiteral("<p style=\"%1\">").arg(blockStyle()) + preserved(lines.join(QStringLiteral("<br>")))
                + QStringLiteral("</p>");
        } else if (const auto *l = std::get_if<MdList>(&block)) {
            const QLatin1String tag(l->ordered ? "ol" : "ul");
            if (l->ordered)
                longestNumberedList = std::max(longestNumberedList, int(l->items.size()));
            // Switches off the layout's own list indent, so the item margin of m_listIndent alone
            // places the text.
            html += QStringLiteral("<%1 style=\"%2\">").arg(tag, blockStyle("-qt-list-indent:0"));
            for (qsizetype i = 0; i < l->items.size(); ++i)
                html += QStringLiteral("<li style=\"margin-top:%1px;margin-bottom:0px;margin-left:%2px\">")
                            .arg(i == 0 ? 0 : 4)
                            .arg(m_listIndent)
                    + preserved(mdInlinesToHtml(l->items.at(i), m_colors, links, longRun)) + QStringLiteral("</li>");
            html += QStringLiteral("</%1>").arg(tag);
        }
    }
    // The previous rendering's links are forgotten with it.
    m_links = links;
    // The HTML and both hints share one notify signal, so all are stored before it is emitted.
    m_html = html;
    m_longRun = longRun;
    m_longestNumberedList = longestNumberedList;
    Q_EMIT htmlChanged();
}

QString MarkdownDocument::linkAddress(const QString &href) const
{
    bool ok = false;
    // An href that is not a number or lies outside the list gives an empty address, which
    // activateLink ignores: with two links, only "0" and "1" resolve.
    const int index = href.toInt(&ok);
    if (!ok || index < 0 || index >= m_links.size())
        return {};
    return m_links.at(index);
}

void MarkdownDocument::activateLink(const QString &href) const
{
    const QString address = linkAddress(href);
    if (!address.isEmpty())
        openWebLink(address);
}
