#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace bf {
class SupportCubit;
enum class SupportErrorKind;
} // namespace bf

// The new-ticket form: category, subject and body (kept as the account's
// draft while typed), validation once sent, the sending flag and the last
// failure. `created` carries the new ticket's id.
class NewTicketFormModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList categories READ categories NOTIFY textsChanged)
    Q_PROPERTY(int category READ category WRITE setCategory NOTIFY draftChanged)
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY draftChanged)
    Q_PROPERTY(QString body READ body WRITE setBody NOTIFY draftChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString subjectError READ subjectError NOTIFY textsChanged)
    Q_PROPERTY(QString bodyError READ bodyError NOTIFY textsChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY textsChanged)
    Q_PROPERTY(int subjectMax READ subjectMax CONSTANT)
    Q_PROPERTY(int bodyMax READ bodyMax CONSTANT)
public:
    explicit NewTicketFormModel(QObject *parent = nullptr);
    ~NewTicketFormModel() override;

    QStringList categories() const;
    int category() const { return m_category; }
    void setCategory(int category);
    QString subject() const { return m_subject; }
    void setSubject(const QString &subject);
    QString body() const { return m_body; }
    void setBody(const QString &body);
    bool sending() const { return m_sending; }
    QString subjectError() const;
    QString bodyError() const;
    QString errorText() const;
    int subjectMax() const;
    int bodyMax() const;

    Q_INVOKABLE void send();
    // Back or cancel: the draft goes.
    Q_INVOKABLE void discard();

Q_SIGNALS:
    void draftChanged();
    void sendingChanged();
    void textsChanged();
    void created(const QString &ticketId);

private:
    void storeDraft();

    QPointer<bf::SupportCubit> m_cubit;
    int m_category = 0;
    QString m_subject;
    QString m_body;
    bool m_submitted = false;
    bool m_sending = false;
    std::optional<bf::SupportErrorKind> m_failure;
};
