#pragma once

#include "core/time/clock.h"
#include "features/tasks/cubits/save_notice.h"

#include <optional>

namespace bf {

class AppLocalizations;

inline constexpr Millis kNotSavedSnackBar{4000};
inline constexpr Millis kNotConfirmedSnackBar{4000};
inline constexpr Millis kRejectedSnackBar{8000};

struct SnackBarMessage {
    QString text;
    Millis duration{0};
    bool operator==(const SnackBarMessage &) const = default;
};

// The error snack bar a notice shows: none for a saved notice (its rows show
// their saved marks instead).
std::optional<SnackBarMessage> saveNoticeSnackBar(const AppLocalizations &texts, const SaveNotice &notice);

} // namespace bf
