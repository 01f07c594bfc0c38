#include "auto_field_logic.h"

#include "features/tasks/models/emotions_config.h"
#include "features/tasks/models/power_ceiling.h"

#include <QRegularExpression>

namespace bf {

AutoFieldLogic::AutoFieldLogic(Clock &clock, QObject *parent) : QObject(parent), m_timer(clock.createTimer(this))
{
    connect(m_timer.get(), &Timer::timeout, this, &AutoFieldLogic::commit);
}

AutoFieldLogic::~AutoFieldLogic() = default;

void AutoFieldLogic::setKind(Kind kind)
{
    const bool was = invalid();
    m_kind = kind;
    if (was != invalid())
        Q_EMIT invalidChanged();
}

std::optional<QVariant> AutoFieldLogic::parse(const QString &text) const
{
    if (m_kind == Kind::powerCeiling) {
        if (const auto value = parsePowerCeiling(text))
            return QVariant(*value);
        return std::nullopt;
    }
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,18}")));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const qint64 value = text.toLongLong();
    if (m_kind == Kind::walkDelay && (value < EmotionsConfig::kWalkDelayMin || value > EmotionsConfig::kWalkDelayMax))
        return std::nullopt;
    return QVariant(value);
}

QString AutoFieldLogic::format(const QVariant &value) const
{
    if (!value.isValid())
        return QString();
    if (m_kind == Kind::powerCeiling)
        return formatPowerCeiling(value.toDouble());
    return QString::number(value.toLongLong());
}

bool AutoFieldLogic::invalid() const { return m_enabled && !parse(m_text); }

void AutoFieldLogic::setText(const QString &text)
{
    if (text == m_text)
        return;
    const bool was = invalid();
    m_text = text;
    Q_EMIT textChanged();
    if (was != invalid())
        Q_EMIT invalidChanged();
}

void AutoFieldLogic::setValue(const QVariant &value)
{
    if (value == m_value && m_value.isValid())
        return;
    m_value = value;
    m_lastCommitted.reset();
    if (!m_focused)
        setText(format(value));
}

void AutoFieldLogic::refresh()
{
    m_lastCommitted.reset();
    if (!m_focused) {
        m_timer->stop();
        setText(format(m_value));
    }
}

void AutoFieldLogic::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    const bool was = invalid();
    m_enabled = enabled;
    if (was != invalid())
        Q_EMIT invalidChanged();
}

void AutoFieldLogic::edit(const QString &text)
{
    setText(text);
    m_timer->start(kDebounce);
}

void AutoFieldLogic::setFocused(bool focused)
{
    if (focused == m_focused)
        return;
    m_focused = focused;
    if (!focused)
        commit();
}

void AutoFieldLogic::submit() { commit(); }

void AutoFieldLogic::leave()
{
    if (m_timer->isActive())
        commit();
}

void AutoFieldLogic::commit()
{
    m_timer->stop();
    if (!m_enabled)
        return;
    const std::optional<QVariant> parsed = parse(m_text);
    if (!parsed)
        return;
    auto equal = [&](const QVariant &a, const QVariant &b) {
        return a.isValid() && b.isValid()
            && (m_kind == Kind::powerCeiling ? a.toDouble() == b.toDouble() : a.toLongLong() == b.toLongLong());
    };
    if (!m_forceSend && equal(*parsed, m_value))
        return;
    if (m_lastCommitted && equal(*parsed, *m_lastCommitted))
        return;
    m_lastCommitted = parsed;
    Q_EMIT committed(*parsed);
}

} // namespace bf
