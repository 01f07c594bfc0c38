#include "news_labels.h"

#include "l10n/app_localizations.h"

#include <QLocale>

namespace bf {

QString newsKindLabel(const AppLocalizations &l10n, const NewsPost &post)
{
    switch (post.kind) {
    case NewsKind::patchNotes:
        return post.version ? l10n.newsKindPatchVersion(*post.version) : l10n.newsKindPatch();
    case NewsKind::upcoming:
        return l10n.newsKindUpcoming();
    case NewsKind::news:
        break;
    }
    return l10n.newsKindNews();
}

QString newsDateText(UtcTime publishedAt)
{
    return QLocale().toString(publishedAt.toDateTime().toLocalTime().date(), QLocale::ShortFormat);
}

} // namespace bf
