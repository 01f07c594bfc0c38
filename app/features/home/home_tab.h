#pragma once

#include <QString>

#include <array>
#include <optional>

namespace bf {

// The home shell's tabs, in rail order.
enum class HomeTab { bot, tasks, support, news, account, settings };

inline constexpr std::array<HomeTab, 6> kHomeTabs{HomeTab::bot,  HomeTab::tasks,   HomeTab::support,
                                                  HomeTab::news, HomeTab::account, HomeTab::settings};

// The tab at a rail index; none outside the rail.
std::optional<HomeTab> homeTabAt(int index);

// The unread badge of a rail icon: empty (no badge) for 0 or less, the number up
// to 9, "9+" from 10 on.
QString homeBadgeText(int count);

} // namespace bf
