#include "auto_field_model.h"

#include "auto_field_logic.h"
#include "tasks_page_model.h"

using namespace bf;

AutoFieldModel::AutoFieldModel(QObject *parent) : QObject(parent) {}

AutoFieldModel::~AutoFieldModel()
{
    // Leaving the screen while the debounce runs still commits.
    if (m_logic)
        m_logic->leave();
}

void AutoFieldModel::setPage(TasksPageModel *page)
{
    if (page == m_page)
        return;
    m_page = page;
    m_logic.reset();
    if (page) {
        // Its timer runs on the screen's clock.
        m_logic = std::make_unique<AutoFieldLogic>(page->clock());
        connect(m_logic.get(), &AutoFieldLogic::textChanged, this, &AutoFieldModel::textChanged);
        connect(m_logic.get(), &AutoFieldLogic::invalidChanged, this, &AutoFieldModel::invalidChanged);
        connect(m_logic.get(), &AutoFieldLogic::committed, this, [this](const QVariant &value) {
            if (m_page)
                m_page->commitField(m_scope, m_key, value);
        });
        connect(page, &TasksPageModel::fieldsRefresh, m_logic.get(), &AutoFieldLogic::refresh);
        apply();
    }
    Q_EMIT pageChanged();
    Q_EMIT textChanged();
    Q_EMIT invalidChanged();
}

void AutoFieldModel::setKind(const QString &kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    apply();
    Q_EMIT pageChanged();
}

void AutoFieldModel::setValue(const QVariant &value)
{
    m_value = value;
    if (m_logic)
        m_logic->setValue(value);
    Q_EMIT valueChanged();
}

void AutoFieldModel::setUsable(bool usable)
{
    if (usable == m_usable)
        return;
    m_usable = usable;
    if (m_logic)
        m_logic->setEnabled(usable);
    Q_EMIT usableChanged();
}

void AutoFieldModel::setForceSend(bool force)
{
    if (force == m_forceSend)
        return;
    m_forceSend = force;
    if (m_logic)
        m_logic->setForceSend(force);
    Q_EMIT forceSendChanged();
}

void AutoFieldModel::apply()
{
    if (!m_logic)
        return;
    m_logic->setKind(m_kind == QLatin1String("powerCeiling")    ? AutoFieldLogic::Kind::powerCeiling
                         : m_kind == QLatin1String("walkDelay") ? AutoFieldLogic::Kind::walkDelay
                                                                : AutoFieldLogic::Kind::integer);
    m_logic->setEnabled(m_usable);
    m_logic->setForceSend(m_forceSend);
    if (m_value.isValid())
        m_logic->setValue(m_value);
}

QString AutoFieldModel::text() const { return m_logic ? m_logic->text() : QString(); }
bool AutoFieldModel::invalid() const { return m_logic && m_logic->invalid(); }

void AutoFieldModel::edit(const QString &text)
{
    if (m_logic)
        m_logic->edit(text);
}

void AutoFieldModel::setFocused(bool focused)
{
    if (m_logic)
        m_logic->setFocused(focused);
}

void AutoFieldModel::submit()
{
    if (m_logic)
        m_logic->submit();
}

void AutoFieldModel::leave()
{
    if (m_logic)
        m_logic->leave();
}
