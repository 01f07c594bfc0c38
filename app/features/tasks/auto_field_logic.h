#pragma once

#include "core/time/clock.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace bf {

// What a settings text field does with what the user types: it commits a
// parsed value 1 s after the last edit, on leaving the field and on Enter,
// never the bot's own value and never the same value twice in a row; a text
// that does not parse is reported as invalid while the user types.
class AutoFieldLogic : public QObject {
    Q_OBJECT
public:
    enum class Kind { integer, powerCeiling, walkDelay };
    static constexpr Millis kDebounce{1000};

    explicit AutoFieldLogic(Clock &clock, QObject *parent = nullptr);
    ~AutoFieldLogic() override;

    void setKind(Kind kind);
    // The bot's value. A change forgets the last commit and shows the new
    // value, unless the user is in the field (then the typed text stays).
    void setValue(const QVariant &value);
    // A configuration event or a not-saved or not-confirmed notice: the field
    // forgets its last commit (so Enter sends again) and, unless the user is
    // in it, shows the bot's value again.
    void refresh();
    void setEnabled(bool enabled);
    // A key the bot's values could not be read for: the shown value is sent
    // even when it equals the bot's.
    void setForceSend(bool force) { m_forceSend = force; }

    void edit(const QString &text);
    void setFocused(bool focused);
    void submit();
    // The field goes away: a running debounce commits now.
    void leave();

    QString text() const { return m_text; }
    bool invalid() const;
    std::optional<QVariant> parse(const QString &text) const;
    QString format(const QVariant &value) const;

Q_SIGNALS:
    void committed(const QVariant &value);
    void textChanged();
    void invalidChanged();

private:
    void commit();
    void setText(const QString &text);

    std::unique_ptr<Timer> m_timer;
    Kind m_kind = Kind::integer;
    QVariant m_value;
    std::optional<QVariant> m_lastCommitted;
    QString m_text;
    bool m_enabled = true;
    bool m_focused = false;
    bool m_forceSend = false;
};

} // namespace bf
