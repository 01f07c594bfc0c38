#pragma once

#include "core/theme/text_style.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One text style of the theme shown now. `font` carries the family and its
// fallbacks, the pixel size and the weight; `lineHeight` is a multiple of the
// size and `lineHeightPx` the line's height in pixels (AppText applies both).
class ThemeTextStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it as Theme.text.<style>")
    Q_PROPERTY(QFont font READ font NOTIFY changed)
    Q_PROPERTY(QColor color READ color NOTIFY changed)
    Q_PROPERTY(qreal size READ size NOTIFY changed)
    Q_PROPERTY(int weight READ weight NOTIFY changed)
    Q_PROPERTY(qreal lineHeight READ lineHeight NOTIFY changed)
    Q_PROPERTY(qreal lineHeightPx READ lineHeightPx NOTIFY changed)
public:
    using Source = std::function<const bf::TextStyle &()>;

    ThemeTextStyle(Source source, QObject *parent);

    QFont font() const;
    QColor color() const;
    qreal size() const { return m_source().size; }
    int weight() const { return m_source().weight.value_or(400); }
    qreal lineHeight() const { return m_source().height; }
    qreal lineHeightPx() const { return m_source().lineHeightPixels(); }

    // Called when the theme changed; fonts are rebuilt only when they differ.
    void publish();

Q_SIGNALS:
    void changed();

private:
    Source m_source;
    mutable QFont m_font;
    mutable bf::TextStyle m_fontOf;
    mutable bool m_fontValid = false;
};
