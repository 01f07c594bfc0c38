#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QQuickPaintedItem>
#include <QString>
#include <QTextLayout>
#include <QtQml/qqmlregistration.h>

// One log line drawn as one item: its time, the level's icon glyph and the
// wrapped message, each in its font and colour, with the part of the line
// that the selection holds tinted. A line of text items is several scene
// nodes, and the software renderer merges a dirty rectangle for each node of
// each line that a scroll moves; this one is a single cached image that a
// scroll only moves. Given the colour under it as its fill colour, the line
// is opaque: the software renderer then copies it and draws nothing beneath.
// The line's text for the selection is the time, a blank and the message.
class LogLineItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString timeText READ timeText WRITE setTimeText NOTIFY textChanged)
    Q_PROPERTY(QString messageText READ messageText WRITE setMessageText NOTIFY textChanged)
    // The level's glyph, named by its identifier in the icon font.
    Q_PROPERTY(QString iconName READ iconName WRITE setIconName NOTIFY looksChanged)
    // A run without a break opportunity wraps anywhere: a wrapping layout
    // scans a word to its end for every line it breaks it into.
    Q_PROPERTY(bool wrapAnywhere READ wrapAnywhere WRITE setWrapAnywhere NOTIFY looksChanged)
    Q_PROPERTY(QFont timeFont READ timeFont WRITE setTimeFont NOTIFY looksChanged)
    Q_PROPERTY(QFont messageFont READ messageFont WRITE setMessageFont NOTIFY looksChanged)
    Q_PROPERTY(QFont iconFont READ iconFont WRITE setIconFont NOTIFY looksChanged)
    Q_PROPERTY(QColor timeColor READ timeColor WRITE setTimeColor NOTIFY looksChanged)
    Q_PROPERTY(QColor iconColor READ iconColor WRITE setIconColor NOTIFY looksChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY looksChanged)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY looksChanged)
    // A tint over the whole line (a rounded rectangle), transparent for none.
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY looksChanged)
    // The selected part of the line as (start, end) offsets; (-1, -1) for none.
    Q_PROPERTY(QPoint range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY rangeChanged)
    Q_PROPERTY(int lineLength READ lineLength NOTIFY textChanged)
    // The space above and below the texts.
    Q_PROPERTY(int padding READ padding NOTIFY looksChanged)
    // Where the message begins, after the time and the icon.
    Q_PROPERTY(qreal messageX READ messageX NOTIFY columnsChanged)
public:
    explicit LogLineItem(QQuickItem *parent = nullptr);

    QString timeText() const { return m_time; }
    void setTimeText(const QString &text);
    QString messageText() const { return m_message; }
    void setMessageText(const QString &text);
    QString iconName() const { return m_icon; }
    void setIconName(const QString &name);
    bool wrapAnywhere() const { return m_wrapAnywhere; }
    void setWrapAnywhere(bool anywhere);
    QFont timeFont() const { return m_timeFont; }
    void setTimeFont(const QFont &font);
    QFont messageFont() const { return m_messageFont; }
    void setMessageFont(const QFont &font);
    QFont iconFont() const { return m_iconFont; }
    void setIconFont(const QFont &font);
    QColor timeColor() const { return m_timeColor; }
    void setTimeColor(const QColor &color);
    QColor iconColor() const { return m_iconColor; }
    void setIconColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor &color);
    QColor highlightColor() const { return m_highlightColor; }
    void setHighlightColor(const QColor &color);
    QPoint range() const { return m_range; }
    void setRange(QPoint range);
    QString selectedText() const;
    int lineLength() const { return int(m_time.size() + 1 + m_message.size()); }
    int padding() const;
    qreal messageX() const;

    // The offset in the line of a point in this item's coordinates: left of
    // the message, a character of the time or the blank after it; in or
    // beside the message, its character nearest the point.
    Q_INVOKABLE int offsetAt(qreal x, qreal y) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void textChanged();
    void looksChanged();
    void rangeChanged();
    void columnsChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    enum Part { TimePart = 1, IconPart = 2, MessagePart = 4 };
    void relayout(int parts);
    template <typename T>
    void assign(T &field, const T &value, int parts, void (LogLineItem::*changed)());
    qreal iconX() const;

    QString m_time;
    QString m_message;
    QString m_icon;
    bool m_wrapAnywhere = false;
    QFont m_timeFont;
    QFont m_messageFont;
    QFont m_iconFont;
    QColor m_timeColor;
    QColor m_iconColor;
    QColor m_textColor;
    QColor m_selectionColor;
    QColor m_highlightColor = Qt::transparent;
    QPoint m_range{-1, -1};

    QTextLayout m_timeLayout;
    QTextLayout m_iconLayout;
    QTextLayout m_messageLayout;
    qreal m_timeWidth = 0;
};
