#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickTextDocument>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The links of a rich text item's document, in reading order: one map per
// link with its href and the positions of its first character and of the
// character after it, so that a view can give each link a stop of its own
// for the keyboard.
class TextLinks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickTextDocument *document READ document WRITE setDocument NOTIFY documentChanged)
    Q_PROPERTY(QVariantList links READ links NOTIFY linksChanged)
public:
    using QObject::QObject;

    QQuickTextDocument *document() const { return m_document; }
    void setDocument(QQuickTextDocument *document);
    QVariantList links() const { return m_links; }

Q_SIGNALS:
    void documentChanged();
    void linksChanged();

private:
    void update();

    QPointer<QQuickTextDocument> m_document;
    QMetaObject::Connection m_contents;
    QVariantList m_links;
};
