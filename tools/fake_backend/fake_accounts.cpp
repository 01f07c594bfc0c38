#include "fake_accounts.h"

#include <QRandomGenerator>

namespace bf::fake {

namespace {
QString newToken()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QStringLiteral("qv_") + QString::fromLatin1(bytes.toHex());
}
} // namespace

FakeAccounts::FakeAccounts()
{
    add({kConfirmed, kDemoPassword, true, false});
    add({kUnconfirmed, kDemoPassword, false, false});
    add({kDisabled, kDemoPassword, true, true});
}

void FakeAccounts::add(const FakeAccount &account) { m_accounts.insert(account.email.toLower(), account); }

FakeAccount *FakeAccounts::find(const QString &email)
{
    auto it = m_accounts.find(email.toLower());
    return it == m_accounts.end() ? nullptr : &it.value();
}

void FakeAccounts::setEmailVerified(const QString &email, bool verified)
{
    if (FakeAccount *account = find(email))
        account->emailVerified = verified;
}

void FakeAccounts::setDisabled(const QString &email, bool disabled)
{
    if (FakeAccount *account = find(email))
        account->disabled = disabled;
}

QString FakeAccounts::issueToken(const QString &email, const QString &hardwareId)
{
    const QString device = email.toLower() + QLatin1Char('\n') + hardwareId;
    if (!m_devices.contains(device))
        m_devices.insert(device, m_nextDevice++);
    const qint64 deviceId = m_devices.value(device);
    for (auto it = m_tokens.begin(); it != m_tokens.end();) {
        if (it->deviceId == deviceId)
            it = m_tokens.erase(it);
        else
            ++it;
    }
    const QString token = newToken();
    m_tokens.insert(token, TokenHolder{email.toLower(), hardwareId, deviceId});
    return token;
}

std::optional<TokenHolder> FakeAccounts::holder(const QString &token) const
{
    auto it = m_tokens.find(token);
    if (it == m_tokens.end())
        return std::nullopt;
    return *it;
}

void FakeAccounts::revoke(const QString &token) { m_tokens.remove(token); }

void FakeAccounts::revokeAll(const QString &email)
{
    for (auto it = m_tokens.begin(); it != m_tokens.end();) {
        if (it->email == email.toLower())
            it = m_tokens.erase(it);
        else
            ++it;
    }
}

QString FakeAccounts::rotate(const QString &token)
{
    const auto current = holder(token);
    if (!current)
        return QString();
    return issueToken(current->email, current->hardwareId);
}

} // namespace bf::fake
