#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include <QQuickWindow>

namespace bf {
class HomePageState;
}

// The home shell for its view: the selected rail index, the badges and the
// offline flag. Give it the page's window: after that window's next frame it
// honours a tab request written before the page existed.
class HomePageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tab currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString supportBadge READ supportBadge NOTIFY badgesChanged)
    Q_PROPERTY(QString newsBadge READ newsBadge NOTIFY badgesChanged)
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
public:
    // The rail's tabs, in HomeTab's order.
    enum Tab { BotTab, TasksTab, SupportTab, NewsTab, AccountTab, SettingsTab };
    Q_ENUM(Tab)

    explicit HomePageModel(QObject *parent = nullptr);
    ~HomePageModel() override;

    Tab currentIndex() const;
    QString supportBadge() const;
    QString newsBadge() const;
    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

    Q_INVOKABLE void select(Tab tab);

Q_SIGNALS:
    void currentIndexChanged();
    void badgesChanged();
    void windowChanged();

private:
    std::unique_ptr<bf::HomePageState> m_state;
    QPointer<QQuickWindow> m_window;
    bool m_firstFrameSeen = false;
};
