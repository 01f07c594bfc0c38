#pragma once

#include "markdown_html.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The parsed blocks of one markdown text for MarkdownView. The text is
// parsed when it is set and again only when it differs; a colour change
// renders the same blocks anew.
class MarkdownDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor codeBackground READ codeBackground WRITE setCodeBackground NOTIFY colorsChanged)
    // One map per block: kind ("heading", "paragraph", "list"), level, html
    // (heading and paragraph), ordered and items (list; rich text per item),
    // longRun (a run too long to wrap at word boundaries: the block wraps anywhere).
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY blocksChanged)
    // How often the text was parsed (tests: a rebuild with the same text reuses the blocks).
    Q_PROPERTY(int parseCount READ parseCount NOTIFY textChanged)
public:
    using QObject::QObject;

    QString text() const { return m_text; }
    void setText(const QString &text);
    QColor linkColor() const { return m_colors.link; }
    void setLinkColor(const QColor &color);
    QColor codeBackground() const { return m_colors.codeBackground; }
    void setCodeBackground(const QColor &color);
    QVariantList blocks() const { return m_rendered; }

    // The link of the current rendering whose href was tapped; it opens only
    // a web address with a host.
    Q_INVOKABLE void activateLink(const QString &href) const;
    // The address behind an href of the current rendering; empty when none.
    Q_INVOKABLE QString linkAddress(const QString &href) const;

    int parseCount() const { return m_parseCount; }

Q_SIGNALS:
    void textChanged();
    void colorsChanged();
    void blocksChanged();

private:
    void render();

    QString m_text;
    bool m_parsedOnce = false;
    int m_parseCount = 0;
    QList<bf::MdBlock> m_blocks;
    bf::MdColors m_colors{QColor(Qt::blue), QColor(0, 0, 0, 20)};
    QVariantList m_rendered;
    // The addresses of the current rendering, replaced by every rendering.
    QStringList m_links;
};
