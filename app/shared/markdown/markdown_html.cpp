#include "markdown_html.h"

namespace bf {

namespace {

QString cssColor(const QColor &c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 3);
}

struct PieceHtml {
    const MdColors &colors;
    QStringList &links;

    QString operator()(const MdText &p) const { return p.text.toHtmlEscaped(); }
    QString operator()(const MdBold &p) const
    {
        return QStringLiteral("<span style=\"font-weight:700\">") + p.text.toHtmlEscaped() + QStringLiteral("</span>");
    }
    QString operator()(const MdItalic &p) const { return QStringLiteral("<i>") + p.text.toHtmlEscaped() + QStringLiteral("</i>"); }
    QString operator()(const MdCode &p) const
    {
        return QStringLiteral("<span style=\"font-family:'Consolas','Menlo','monospace';background-color:%1\">")
                   .arg(cssColor(colors.codeBackground))
            + p.text.toHtmlEscaped() + QStringLiteral("</span>");
    }
    QString operator()(const MdLink &p) const
    {
        links.append(p.url);
        return QStringLiteral("<a href=\"%1\" style=\"color:%2;text-decoration:underline\">")
                   .arg(links.size() - 1)
                   .arg(colors.link.name(QColor::HexRgb))
            + p.text.toHtmlEscaped() + QStringLiteral("</a>");
    }
};

} // namespace

QString mdInlinesToHtml(const MdInlines &pieces, const MdColors &colors, QStringList &links)
{
    QString html;
    const PieceHtml visitor { colors, links };
    for (const MdInline &piece : pieces)
        html += std::visit(visitor, piece);
    return html;
}

} // namespace bf
