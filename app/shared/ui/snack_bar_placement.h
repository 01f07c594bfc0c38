#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// Where a snack bar may lie: at the bottom of its host, lifted above every
// enabled button of the window's content that it would otherwise cover.
class SnackBarPlacement : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // The distance from the host's bottom edge for a bar of this size,
    // centred across the host, at least `margin` and `margin` clear of every
    // enabled, shown button outside the host (what a scrolled list clips
    // away counts as hidden). When no place clears them all, `margin`.
    Q_INVOKABLE qreal bottomMargin(QQuickItem *host, qreal width, qreal height, qreal margin) const;
};
