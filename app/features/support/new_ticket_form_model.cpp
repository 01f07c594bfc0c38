#include "new_ticket_form_model.h"

#include "cubits/support_cubit.h"
#include "support_widgets.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

using namespace bf;

namespace {
constexpr TicketCategory kCategories[] = {TicketCategory::bot, TicketCategory::launcher, TicketCategory::license,
                                          TicketCategory::other};
}

NewTicketFormModel::NewTicketFormModel(QObject *parent) : QObject(parent)
{
    if (serviceLocator().isRegistered<SupportCubit>())
        m_cubit = &serviceLocator().get<SupportCubit>();
    if (m_cubit) {
        const TicketDraft draft = m_cubit->newTicketDraft();
        m_category = int(draft.category);
        m_subject = draft.subject;
        m_body = draft.body;
    }
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, &NewTicketFormModel::textsChanged);
}

NewTicketFormModel::~NewTicketFormModel() = default;

QStringList NewTicketFormModel::categories() const
{
    QStringList labels;
    for (TicketCategory c : kCategories)
        labels << ticketCategoryLabel(AppLocalizations::of(), c);
    return labels;
}

void NewTicketFormModel::setCategory(int category)
{
    category = std::clamp(category, 0, int(std::size(kCategories)) - 1);
    if (category == m_category)
        return;
    m_category = category;
    storeDraft();
}

void NewTicketFormModel::setSubject(const QString &subject)
{
    if (subject == m_subject)
        return;
    m_subject = subject;
    storeDraft();
}

void NewTicketFormModel::setBody(const QString &body)
{
    if (body == m_body)
        return;
    m_body = body;
    storeDraft();
}

void NewTicketFormModel::storeDraft()
{
    if (m_cubit)
        m_cubit->setNewTicketDraft(TicketDraft{kCategories[m_category], m_subject, m_body});
    Q_EMIT draftChanged();
    Q_EMIT textsChanged();
}

QString NewTicketFormModel::subjectError() const
{
    return bf::subjectError(AppLocalizations::of(), m_subject, m_submitted);
}
QString NewTicketFormModel::bodyError() const { return bf::bodyError(AppLocalizations::of(), m_body, m_submitted); }
QString NewTicketFormModel::errorText() const
{
    return m_failure ? supportErrorText(AppLocalizations::of(), *m_failure) : QString();
}
int NewTicketFormModel::subjectMax() const { return kSubjectMax; }
int NewTicketFormModel::bodyMax() const { return kBodyMax; }

void NewTicketFormModel::discard()
{
    if (m_cubit)
        m_cubit->setNewTicketDraft({});
}

void NewTicketFormModel::send()
{
    if (m_sending)
        return;
    m_submitted = true;
    Q_EMIT textsChanged();
    if (!subjectError().isEmpty() || !bodyError().isEmpty() || !m_cubit)
        return;
    m_sending = true;
    m_failure.reset();
    Q_EMIT sendingChanged();
    Q_EMIT textsChanged();
    auto run = [](QPointer<NewTicketFormModel> self, QPointer<SupportCubit> cubit, QString body,
                  TicketCategory category, QString subject) -> QCoro::Task<> {
        std::optional<QString> createdId;
        std::optional<SupportErrorKind> failure;
        try {
            const TicketDetail detail = co_await cubit->create(body, category, subject);
            createdId = detail.summary.id;
        } catch (const SupportException &e) {
            failure = e.kind();
        }
        if (!self)
            co_return;
        self->m_sending = false;
        self->m_failure = failure;
        Q_EMIT self->sendingChanged();
        Q_EMIT self->textsChanged();
        if (createdId) {
            if (cubit)
                cubit->setNewTicketDraft({});
            Q_EMIT self->created(*createdId);
        }
    };
    runDetached(run(QPointer<NewTicketFormModel>(this), m_cubit, m_body.trimmed(), kCategories[m_category],
                    m_subject.trimmed()),
                QStringLiteral("Поддержка: обращение не создано: "), lcSupport);
}
