#pragma once

#include "services/support/support_records.h"
#include "shared/state/keyed_list_model.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <functional>
#include <optional>

namespace bf {
class SupportCubit;
enum class SupportErrorKind;
} // namespace bf

// One open ticket: loaded at once and every `pollInterval` while `active`
// (its tab shown), quietly; a reply and the close action. The latest load or
// action wins; a quiet load never shows a failure. The reply text is the
// account's draft for this ticket until it is sent or the user goes back.
class TicketViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString ticketId READ ticketId WRITE setTicketId NOTIFY ticketIdChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(int pollInterval READ pollInterval WRITE setPollInterval NOTIFY pollIntervalChanged)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY detailChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY textsChanged)
    Q_PROPERTY(QString subject READ subject NOTIFY detailChanged)
    Q_PROPERTY(QString status READ status NOTIFY detailChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY textsChanged)
    Q_PROPERTY(QString statusRole READ statusRole NOTIFY detailChanged)
    // Keyed by each message's time, author and text: a message is never edited,
    // so a poll that brings one more inserts one bubble.
    Q_PROPERTY(KeyedListModel *messages READ messages CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY textsChanged)
    Q_PROPERTY(QString replyText READ replyText WRITE setReplyText NOTIFY replyTextChanged)
public:
    explicit TicketViewModel(QObject *parent = nullptr);
    ~TicketViewModel() override;

    QString ticketId() const { return m_ticketId; }
    void setTicketId(const QString &id);
    bool active() const { return m_active; }
    void setActive(bool active);
    int pollInterval() const { return m_poll.interval(); }
    void setPollInterval(int ms);
    bool hasDetail() const { return m_detail.has_value(); }
    QString headerText() const;
    QString subject() const;
    QString status() const;
    QString statusLabel() const;
    QString statusRole() const;
    KeyedListModel *messages() { return &m_messages; }
    // One message as a bubble shows it.
    static QVariantMap messageMap(const bf::TicketMessage &message);
    bool busy() const { return m_busy; }
    QString errorText() const;
    QString replyText() const { return m_replyText; }
    void setReplyText(const QString &text);

    Q_INVOKABLE void load(bool quiet = false);
    // Sends the trimmed reply; a reply of white space only is not sent.
    Q_INVOKABLE void sendReply();
    // After the user confirmed it in the dialog.
    Q_INVOKABLE void closeTicket();
    // Going back to the list drops the reply text; a sign-out keeps it for
    // the same account.
    Q_INVOKABLE void discardReply();

Q_SIGNALS:
    void ticketIdChanged();
    void activeChanged();
    void pollIntervalChanged();
    void detailChanged();
    void textsChanged();
    void busyChanged();
    void replyTextChanged();

private:
    void show(bf::TicketDetail detail);
    void tellMessages();
    void showFailure(std::optional<bf::SupportErrorKind> kind);
    void run(std::optional<QString> reply);

    QPointer<bf::SupportCubit> m_cubit;
    QString m_ticketId;
    bool m_active = true;
    QTimer m_poll;
    std::optional<bf::TicketDetail> m_detail;
    KeyedListModel m_messages;
    std::optional<bf::SupportErrorKind> m_failure;
    bool m_busy = false;
    QString m_replyText;
    quint64 m_sequence = 0;
};
