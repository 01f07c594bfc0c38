#pragma once

#include "support_exception.h"
#include "support_records.h"

#include "services/web/backend_api.h"

#include <QString>

#include <QCoroTask>

#include <optional>

namespace bf {

// The support endpoints under /api/v1/support. The contacts need no
// session; the five ticket operations send the bearer token and device id
// and throw SupportException on every failure.
class SupportApi : public BackendApi {
public:
    // Connect 8 s, receive 10 s; 60 s in all and 4 MB of body at most.
    static BackendClientOptions defaultOptions();

    explicit SupportApi(BackendClientOptions options = defaultOptions());

    // Never throws: every failure gives the empty record.
    QCoro::Task<SupportContacts> contacts(QString baseUrl);
    QCoro::Task<QList<TicketSummary>> tickets(QString baseUrl, QString token);
    QCoro::Task<TicketDetail> ticket(QString baseUrl, QString token, QString id);
    QCoro::Task<TicketDetail> create(QString baseUrl, QString token, QString body, TicketCategory category,
                                     QString subject);
    QCoro::Task<TicketDetail> reply(QString baseUrl, QString token, QString id, QString body);
    QCoro::Task<TicketDetail> close(QString baseUrl, QString token, QString id);

    // "/tickets/<id>" with the id as one percent-encoded segment; throws
    // notFound for an empty, "." or ".." id, before anything is sent.
    static QString ticketPath(const QString &id);

    // The answers read as the operations give them; SupportException otherwise.
    // readAnswer checks the status and that the body is JSON.
    static SupportContacts readContacts(const BackendResponse &response);
    static Json readAnswer(BackendResponse response);
    static QList<TicketSummary> readTickets(const Json &answer);
    static TicketDetail readDetail(const Json &answer);

private:
    QCoro::Task<Json> _send(QByteArray method, QString baseUrl, QString path, QString token, std::optional<Json> body);
    QCoro::Task<TicketDetail> _detail(QByteArray method, QString baseUrl, QString path, QString token,
                                      std::optional<Json> body);
};

} // namespace bf
