#include "captcha_notice.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/storage/storage_service.h"
#include "services/web/error_type_name.h"

#include <QPointer>

namespace bf {

CaptchaNotice::CaptchaNotice(StorageService &storage, QObject *parent) : QObject(parent), m_storage(storage) {}

void CaptchaNotice::load() { runDetached(read(), QStringLiteral("Подсказка о капче: "), lcUi); }

QCoro::Task<> CaptchaNotice::read()
{
    QPointer<CaptchaNotice> self(this);
    bool hidden = false;
    try {
        hidden = co_await m_storage.getCaptchaNoticeHidden();
    } catch (...) {
        // Unknown stays unknown: the line is not shown in this screen's life.
        qCWarning(lcUi).noquote() << QStringLiteral("Настройка подсказки о капче не прочитана: ")
                + currentErrorTypeName();
        co_return;
    }
    if (!self)
        co_return;
    m_hidden = hidden;
    Q_EMIT changed();
}

QCoro::Task<> CaptchaNotice::dismiss()
{
    m_hidden = true;
    Q_EMIT changed();
    co_await m_storage.setCaptchaNoticeHidden();
}

} // namespace bf
