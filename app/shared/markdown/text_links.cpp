#include "text_links.h"

#include <QTextBlock>
#include <QTextDocument>

void TextLinks::setDocument(QQuickTextDocument *document)
{
    if (m_document == document)
        return;
    QObject::disconnect(m_contents);
    m_document = document;
    if (QTextDocument *text = document ? document->textDocument() : nullptr)
        m_contents = connect(text, &QTextDocument::contentsChanged, this, &TextLinks::update);
    Q_EMIT documentChanged();
    update();
}

void TextLinks::update()
{
    QVariantList links;
    QTextDocument *text = m_document ? m_document->textDocument() : nullptr;
    QString href;
    int start = 0;
    int end = 0;
    const auto close = [&] {
        if (!href.isEmpty())
            links.append(QVariantMap{{QStringLiteral("href"), href},
                                     {QStringLiteral("start"), start},
                                     {QStringLiteral("end"), end}});
        href.clear();
    };
    for (QTextBlock block = text ? text->begin() : QTextBlock(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString target = format.isAnchor() ? format.anchorHref() : QString();
            // A link's fragments follow one another; another format inside it
            // (bold in a link) splits it into fragments of the same href.
            if (target.isEmpty() || target != href || fragment.position() != end) {
                close();
                if (!target.isEmpty()) {
                    href = target;
                    start = fragment.position();
                }
            }
            if (!target.isEmpty())
                end = fragment.position() + fragment.length();
        }
        close();
    }
    if (links != m_links) {
        m_links = std::move(links);
        Q_EMIT linksChanged();
    }
}
