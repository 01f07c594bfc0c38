#pragma once

#include "shared/state/keyed_list_model.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace bf {
class SupportCubit;
struct TicketSummary;
} // namespace bf

// The registry's SupportCubit for views: the session flag, the contact
// links, the list's flags and error text, the unread count, the tickets (a
// list keyed by ticket id whose role `ticket` is a map: id, numberText,
// subject, hasReply, statusLabel, statusRole, categoryLabel, dateText; texts in
// the current language), and the actions.
class SupportController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Support)
    QML_SINGLETON
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(QString telegramUrl READ telegramUrl NOTIFY stateChanged)
    Q_PROPERTY(QString maxUrl READ maxUrl NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY textsChanged)
    Q_PROPERTY(int unread READ unread NOTIFY stateChanged)
    Q_PROPERTY(KeyedListModel *tickets READ tickets CONSTANT)
    // A new ticket was being written when the account signed out.
    Q_PROPERTY(bool hasNewTicketDraft READ hasNewTicketDraft CONSTANT)
public:
    explicit SupportController(bf::SupportCubit *cubit, QObject *parent = nullptr);
    static SupportController *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    bool signedIn() const { return m_signedIn; }
    QString telegramUrl() const;
    QString maxUrl() const;
    bool loading() const;
    bool loaded() const;
    QString errorText() const;
    int unread() const;
    KeyedListModel *tickets() { return &m_tickets; }
    bool hasNewTicketDraft() const;

    static QVariantMap ticketMap(const bf::TicketSummary &ticket);

    Q_INVOKABLE void refresh();
    // Opens a contact link in the browser or messenger when it parses.
    Q_INVOKABLE void openLink(const QString &url);

Q_SIGNALS:
    void signedInChanged();
    void stateChanged();
    void textsChanged();

private:
    void rebuild();

    QPointer<bf::SupportCubit> m_cubit;
    bool m_signedIn = false;
    KeyedListModel m_tickets;
};
