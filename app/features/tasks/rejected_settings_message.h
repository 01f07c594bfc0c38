#pragma once

#include "features/tasks/cubits/save_notice.h"

namespace bf {

class AppLocalizations;

// The refusals as lines: a header and one "label — reason" line per refused
// key, then the not-written line when "config.json" could not be written.
QString rejectedSettingsMessage(const AppLocalizations &texts, const RejectedReasons &rejected);

} // namespace bf
