#pragma once

#include "services/news/news_post.h"

#include <QString>

namespace bf {

class AppLocalizations;

// The kind chip's text: "News", "Patch notes", "Patch 1.2.0", "Coming soon".
QString newsKindLabel(const AppLocalizations &l10n, const NewsPost &post);

// The publication date in local time as the current UI locale's compact
// numeric date.
QString newsDateText(UtcTime publishedAt);

} // namespace bf
