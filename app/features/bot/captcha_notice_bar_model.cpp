#include "captcha_notice_bar_model.h"

#include "captcha_notice.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "core/service_locator.h"
#include "core/storage/storage_service.h"

using namespace bf;

CaptchaNoticeBarModel::CaptchaNoticeBarModel(QObject *parent) : QObject(parent)
{
    if (!serviceLocator().isRegistered<StorageService>())
        return;
    m_notice = std::make_unique<CaptchaNotice>(serviceLocator().get<StorageService>());
    connect(m_notice.get(), &CaptchaNotice::changed, this, &CaptchaNoticeBarModel::shownChanged);
    m_notice->load();
}

CaptchaNoticeBarModel::~CaptchaNoticeBarModel() = default;

bool CaptchaNoticeBarModel::shown() const { return m_notice && m_notice->visible(); }

void CaptchaNoticeBarModel::dismiss()
{
    if (m_notice)
        runDetached(m_notice->dismiss(), QStringLiteral("Подсказка о капче не скрыта навсегда: "), lcUi);
}
