/*
 * Converts the inline pieces of one line to rich text. A visitor escapes each piece, wraps it in
 * the markup of its kind, collects link addresses and watches for runs too long to wrap.
 */
#include "markdown_html.h"

#include "shared/ui/shown_text.h"

namespace bf {

namespace {

// Alpha is written as a fraction: black with alpha 20 gives "rgba(0,0,0,0.078)".
QString cssColor(const QColor &c)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 3);
}

struct PieceHtml {
    const MdColors &colors;
    QStringList &links;
    // The unbroken run the pieces before ended with: a run goes on across
    // pieces too.
    qsizetype &run;
    bool &longRun;

    // A piece's text as rich text: escaped.
    QString escaped(const QString &text) const
    {
        // Measured before escaping, since "&" is shown as one character but escaped as five. Once
        // the flag is set, further checks are skipped.
        if (!longRun && hasLongRun(text, run))
            longRun = true;
        return text.toHtmlEscaped();
    }

    QString operator()(const MdText &p) const { return escaped(p.text); }
    QString operator()(const MdBold &p) const
    {
        return QStringLiteral("<span style=\"font-weight:700\">") + escaped(p.text) + QStringLiteral("</span>");
    }
    QString operator()(const MdItalic &p) const
    {
        return QStringLiteral("<i>") + escaped(p.text) + QStringLiteral("</i>");
    }
    QString operator()(const MdCode &p) const
    {
        return QStringLiteral("<span style=\"font-family:'Consolas','Menlo','monospace';background-color:%1\">")
                   .arg(cssColor(colors.codeBackground))
            + escaped(p.text) + QStringLiteral("</span>");
    }
    QString operator()(const MdLink &p) const
    {
        // Appended first, so the index is the size less one. The list is shared by all calls of a
        // rendering, which keeps hrefs distinct across blocks.
        links.append(p.url);
        return QStringLiteral("<a href=\"%1\" style=\"color:%2;text-decoration:underline\">")
                   .arg(links.size() - 1)
                   .arg(colors.link.name(QColor::HexRgb))
            + escaped(p.text) + QStringLiteral("</a>");
    }
};

} // namespace

QString mdInlinesToHtml(const MdInlines &pieces, const MdColors &colors, QStringList &links, bool &longRun)
{
    QString html;
    // Starts at 0 in each call, so a run does not carry over to the next line or list item.
    qsizetype run = 0;
    const PieceHtml visitor{colors, links, run, longRun};
    for (const MdInline &piece : pieces)
        html += std::visit(visitor, piece);
    return html;
}

} // namespace bf
