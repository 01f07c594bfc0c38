#pragma once

#include <QQuickItem>
#include <QString>

namespace bf::test {

// The first item below `root` in the visual tree (depth first) with this
// object name; null when there is none.
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The first item below `root` with this object name that is on screen (below
// visible items only); null when there is none.
inline QQuickItem *findVisibleItem(QQuickItem *root, const QString &name)
{
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = findVisibleItem(child, name))
            return found;
    }
    return nullptr;
}

// Any object of that name under root, also below items that a Repeater made
// (they are the visual tree's children, not the QObject tree's).
inline QObject *findObject(QQuickItem *root, const QString &name)
{
    if (QObject *found = root->findChild<QObject *>(name))
        return found;
    for (QQuickItem *child : root->childItems())
        if (QObject *found = findObject(child, name))
            return found;
    return nullptr;
}

} // namespace bf::test
