#pragma once

#include "tasks_page_model.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace bf {
class AutoFieldLogic;
}

// A settings text field's adapter: what the user types, the bot's value and
// the commits, for the key `key` of the task or section `scope`.
class AutoFieldModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TasksPageModel *page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString scope MEMBER m_scope NOTIFY pageChanged)
    Q_PROPERTY(QString key MEMBER m_key NOTIFY pageChanged)
    // "int", "powerCeiling" or "walkDelay"
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY pageChanged)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool usable READ usable WRITE setUsable NOTIFY usableChanged)
    Q_PROPERTY(bool forceSend READ forceSend WRITE setForceSend NOTIFY forceSendChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool invalid READ invalid NOTIFY invalidChanged)
public:
    explicit AutoFieldModel(QObject *parent = nullptr);
    ~AutoFieldModel() override;

    TasksPageModel *page() const { return m_page; }
    void setPage(TasksPageModel *page);
    QString kind() const { return m_kind; }
    void setKind(const QString &kind);
    QVariant value() const { return m_value; }
    void setValue(const QVariant &value);
    bool usable() const { return m_usable; }
    void setUsable(bool usable);
    bool forceSend() const { return m_forceSend; }
    void setForceSend(bool force);
    QString text() const;
    bool invalid() const;

    Q_INVOKABLE void edit(const QString &text);
    Q_INVOKABLE void setFocused(bool focused);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void leave();

Q_SIGNALS:
    void pageChanged();
    void valueChanged();
    void usableChanged();
    void forceSendChanged();
    void textChanged();
    void invalidChanged();

private:
    void apply();

    QPointer<TasksPageModel> m_page;
    std::unique_ptr<bf::AutoFieldLogic> m_logic;
    QString m_scope;
    QString m_key;
    QString m_kind = QStringLiteral("int");
    QVariant m_value;
    bool m_usable = true;
    bool m_forceSend = false;
};
