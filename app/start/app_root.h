#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace bf {
class AppState;
}

// The root element's link to its state: created with App.qml, it listens to the
// window from the root's completion to its destruction.
class AppRoot : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit AppRoot(QObject *parent = nullptr);
    ~AppRoot() override;

    Q_INVOKABLE void initState();
    Q_INVOKABLE void dispose();

private:
    std::unique_ptr<bf::AppState> m_state;
};
