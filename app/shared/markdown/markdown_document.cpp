#include "markdown_document.h"

#include "services/web/web_link.h"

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
    if (m_parsedOnce && text == m_text)
        return;
    m_text = text;
    m_parsedOnce = true;
    ++m_parseCount;
    m_blocks = parseMarkdown(text);
    Q_EMIT textChanged();
    render();
}

void MarkdownDocument::setLinkColor(const QColor &color)
{
    if (color == m_colors.link)
        return;
    m_colors.link = color;
    Q_EMIT colorsChanged();
    render();
}

void MarkdownDocument::setCodeBackground(const QColor &color)
{
    if (color == m_colors.codeBackground)
        return;
    m_colors.codeBackground = color;
    Q_EMIT colorsChanged();
    render();
}

void MarkdownDocument::render()
{
    QStringList links;
    QVariantList rendered;
    for (const MdBlock &block : std::as_const(m_blocks)) {
        QVariantMap entry;
        bool longRun = false;
        if (const auto *h = std::get_if<MdHeading>(&block)) {
            entry[QStringLiteral("kind")] = QStringLiteral("heading");
            entry[QStringLiteral("level")] = h->level;
            entry[QStringLiteral("html")] = preserved(mdInlinesToHtml(h->inlines, m_colors, links, longRun));
        } else if (const auto *p = std::get_if<MdParagraph>(&block)) {
            QStringList lines;
            for (const MdInlines &line : p->lines)
                lines.append(mdInlinesToHtml(line, m_colors, links, longRun));
            entry[QStringLiteral("kind")] = QStringLiteral("paragraph");
            entry[QStringLiteral("html")] = preserved(lines.join(QStringLiteral("<br>")));
        } else if (const auto *l = std::get_if<MdList>(&block)) {
            QVariantList items;
            for (const MdInlines &item : l->items)
                items.append(preserved(mdInlinesToHtml(item, m_colors, links, longRun)));
            entry[QStringLiteral("kind")] = QStringLiteral("list");
            entry[QStringLiteral("ordered")] = l->ordered;
            entry[QStringLiteral("items")] = items;
        }
        entry[QStringLiteral("longRun")] = longRun;
        rendered.append(entry);
    }
    // The previous rendering's links are forgotten with it.
    m_links = links;
    m_rendered = rendered;
    Q_EMIT blocksChanged();
}

QString MarkdownDocument::linkAddress(const QString &href) const
{
    bool ok = false;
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
