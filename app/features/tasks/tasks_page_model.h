#pragma once

#include "core/json.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace bf {
class AppLocalizations;
class Clock;
class Saver;
class TaskListModel;
class TasksConfigCubit;
class Timer;
class TravelChoice;
struct SaveNotice;
struct TasksConfig;
struct TasksConfigState;
} // namespace bf

// The tasks screen's adapter: it requests a TasksConfigCubit from the
// registry and closes it with the screen, hands the views the rows, the
// shared block and their texts and rules, and sends every change through the
// saver of its row or card. The controls show the bot's values only; a quick
// second change of a key builds on the value sent first until the bot answers.
class TasksPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(View view READ view NOTIFY viewChanged)
    Q_PROPERTY(QString unreadableText READ unreadableText NOTIFY configChanged)
    Q_PROPERTY(bool adsOff READ adsOff NOTIFY configChanged)
    Q_PROPERTY(QAbstractItemModel *tasks READ tasks CONSTANT)
    // The shared block's cards and panels: ads, emotions, travel, session.
    Q_PROPERTY(QVariant block READ block NOTIFY blockChanged)
    Q_PROPERTY(Card openCard READ openCard NOTIFY openCardChanged)
    // The names whose saved mark shows now.
    Q_PROPERTY(QStringList savedMarks READ savedMarks NOTIFY savedMarksChanged)
    Q_PROPERTY(int marksRevision READ marksRevision NOTIFY savedMarksChanged)
public:
    // What the screen shows: the channel is down, the bot's configuration is
    // awaited, or the list.
    enum View { Disconnected, Loading, Settings };
    Q_ENUM(View)
    // The shared block's open card.
    enum Card { NoCard = -1, AdsCard, EmotionsCard, TravelCard };
    Q_ENUM(Card)
    // The travel panel's modes (`block.travel.mode`), in TravelMode's order.
    enum TravelModeChoice { Asap, Scheduled };
    Q_ENUM(TravelModeChoice)

    explicit TasksPageModel(QObject *parent = nullptr);
    ~TasksPageModel() override;

    View view() const;
    QString unreadableText() const;
    bool adsOff() const;
    QAbstractItemModel *tasks() const;
    QVariant block() const { return m_block; }
    Card openCard() const { return m_openCard; }
    QStringList savedMarks() const { return m_marks; }
    int marksRevision() const { return m_marksRevision; }
    // Whether the saved mark of `name` shows; bind with the revision.
    Q_INVOKABLE bool markShown(const QString &name, int revision) const
    {
        Q_UNUSED(revision)
        return m_marks.contains(name);
    }
    bf::Clock &clock() const;

    // A row's switch, cyclic button, stepper and drag.
    Q_INVOKABLE void setEnabled(const QString &task, bool value);
    Q_INVOKABLE void toggleCyclic(const QString &task);
    Q_INVOKABLE void stepRepeats(const QString &task, int delta);
    Q_INVOKABLE void moveTask(const QString &task, int to);
    // A panel's switch (by its control id) and drop-down.
    Q_INVOKABLE void toggle(const QString &task, const QString &controlId);
    Q_INVOKABLE void choose(const QString &task, const QString &controlId, int index);
    // A text field's commit: a task's or a section's key.
    void commitField(const QString &scope, const QString &key, const QVariant &value);

    // The shared block.
    Q_INVOKABLE void toggleCard(Card card);
    Q_INVOKABLE void setAdsWatch(bool value);
    Q_INVOKABLE void setCastleFood(bool value);
    Q_INVOKABLE void toggleAllPlaces();
    Q_INVOKABLE void setPlace(const QString &task, const QString &key, bool value);
    Q_INVOKABLE void setEmotionsEnabled(bool value);
    Q_INVOKABLE void toggleChip(const QString &icon);
    Q_INVOKABLE void setWalk(bool value);
    Q_INVOKABLE void setTravelEnabled(bool value);
    Q_INVOKABLE void setTravelCyclic(bool value);
    Q_INVOKABLE void setTravelWatchAd(bool value);
    Q_INVOKABLE void chooseTravelMode(TravelModeChoice mode);
    Q_INVOKABLE void addTravelTime(int hour, int minute);
    Q_INVOKABLE void deleteTravelTime(const QString &time);
    Q_INVOKABLE void setTravelDuration(int duration);
    Q_INVOKABLE void setSessionReenter(bool value);

Q_SIGNALS:
    void viewChanged();
    void configChanged();
    void blockChanged();
    void openCardChanged();
    void savedMarksChanged();
    // The fields show the bot's values again and forget their last commit.
    void fieldsRefresh();
    // An error message for the window's snack bars, shown alone, in the
    // theme's error colours.
    void errorSnackBar(const QString &text, int durationMs);

private:
    const bf::AppLocalizations &l() const;
    const bf::TasksConfig *config() const;
    void onState();
    void onNotice(const bf::SaveNotice &notice);
    void showMark(const QString &name);
    void rebuild();
    bool report(bool sent);
    bool sendWith(const QString &name, const std::function<bool(bf::Saver &)> &send);
    void saveTask(const QString &name, const QString &task, const QString &key, const bf::Json &value);
    void saveSection(const QString &section, const QString &key, const bf::Json &value);
    std::optional<bf::Json> sent(const QString &slot) const;
    void remember(const QString &slot, const bf::Json &value);

    std::unique_ptr<bf::TasksConfigCubit> m_cubit;
    std::unique_ptr<bf::TaskListModel> m_tasks;
    std::unique_ptr<bf::TravelChoice> m_travel;
    std::unique_ptr<bf::TasksConfigState> m_last;
    // What a quick second change builds on: the value last sent per key,
    // until the bot answers, the change goes unconfirmed or the channel drops.
    QHash<QString, std::string> m_sent;
    std::map<QString, std::unique_ptr<bf::Timer>> m_markTimers;
    QStringList m_marks;
    int m_marksRevision = 0;
    QVariantMap m_block;
    Card m_openCard = NoCard;
};
