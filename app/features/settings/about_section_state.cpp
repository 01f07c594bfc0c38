#include "about_section_state.h"

#include "core/async/detached.h"
#include "core/log.h"
#include "services/web/site_links.h"

#include <QPointer>
#include <QUrl>

namespace bf {

AboutSectionState::AboutSectionState(BackendUrl backendUrl, BotVersion botVersion, QObject *parent)
    : QObject(parent), m_backendUrl(std::move(backendUrl)), m_botVersion(std::move(botVersion))
{
}

QCoro::Task<> AboutSectionState::load()
{
    const quint64 generation = ++m_generation;
    QPointer<AboutSectionState> self(this);
    AboutInfo info{m_backendUrl ? m_backendUrl() : QString(), std::nullopt};
    if (m_botVersion) {
        auto read = m_botVersion; // the section may go while this waits
        try {
            QString version = co_await read();
            if (version != QLatin1String("0.0.0"))
                info.botVersion = version;
        } catch (...) {
            qCDebug(lcUi).noquote() << "Версия бота не прочитана:" << currentExceptionText();
        }
    }
    if (!self || generation != m_generation)
        co_return;
    if (m_info == info)
        co_return;
    m_info = info;
    Q_EMIT infoChanged();
}

QString urlAuthority(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return text;
    const QString user = url.userName(QUrl::FullyEncoded);
    return (user.isEmpty() ? QString() : user + QLatin1Char('@')) + hostAndPort(url);
}

} // namespace bf
