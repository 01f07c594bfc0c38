#pragma once

#include "markdown_html.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// One markdown text rendered for MarkdownView as the rich text of one
// document, so that a selection may span its blocks. The text is parsed when
// it is set and again only when it differs; a colour or size change renders
// the same blocks anew.
class MarkdownDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor codeBackground READ codeBackground WRITE setCodeBackground NOTIFY colorsChanged)
    // The body text's pixel size, of which a heading's size is derived.
    Q_PROPERTY(int baseSize READ baseSize WRITE setBaseSize NOTIFY baseSizeChanged)
    // Where a list item's text begins; its marker is drawn left of it.
    Q_PROPERTY(int listIndent READ listIndent WRITE setListIndent NOTIFY listIndentChanged)
    // The whole text: headings, paragraphs and lists 8 apart, list items 4
    // apart, their markers drawn by the layout (a copy holds the text alone).
    Q_PROPERTY(QString html READ html NOTIFY htmlChanged)
    // A run too long to wrap at word boundaries: the text wraps anywhere.
    Q_PROPERTY(bool longRun READ longRun NOTIFY htmlChanged)
    // The most items of a numbered list, whose marker is the widest; 0 when none.
    Q_PROPERTY(int longestNumberedList READ longestNumberedList NOTIFY htmlChanged)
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
    int baseSize() const { return m_baseSize; }
    void setBaseSize(int size);
    int listIndent() const { return m_listIndent; }
    void setListIndent(int indent);
    QString html() const { return m_html; }
    bool longRun() const { return m_longRun; }
    int longestNumberedList() const { return m_longestNumberedList; }

    // The link of the current rendering whose href was tapped; it opens only
    // a web address with a host.
    Q_INVOKABLE void activateLink(const QString &href) const;
    // The address behind an href of the current rendering; empty when none.
    Q_INVOKABLE QString linkAddress(const QString &href) const;

    int parseCount() const { return m_parseCount; }

Q_SIGNALS:
    void textChanged();
    void colorsChanged();
    void baseSizeChanged();
    void listIndentChanged();
    void htmlChanged();

private:
    // Sets a value of the rendering and renders anew when it changed.
    template <typename T>
    void restyle(T &member, const T &value, void (MarkdownDocument::*changed)());
    void render();

    QString m_text;
    bool m_parsedOnce = false;
    int m_parseCount = 0;
    int m_baseSize = 14;
    int m_listIndent = 22;
    QList<bf::MdBlock> m_blocks;
    bf::MdColors m_colors{QColor(Qt::blue), QColor(0, 0, 0, 20)};
    QString m_html;
    bool m_longRun = false;
    int m_longestNumberedList = 0;
    // The addresses of the current rendering, replaced by every rendering.
    QStringList m_links;
};
