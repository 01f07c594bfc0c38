/*
 * Turns an archive entry's path into checked segments, or throws. Separators are unified first, so
 * the later checks for a root, for empty segments and for ".." see a single form. Each segment is
 * then judged alone, and the marker name is tested last.
 */
#include "safe_archive_path.h"

#include "bot_update_exception.h"

namespace bf {

namespace {

// Windows maps these names to devices whatever the extension.
bool isDeviceName(const QString &segment)
{
    // Cutting at the first dot and then dropping spaces reduces both "nul.tar.gz" and "NUL .txt"
    // to NUL.
    QString base = segment.section(QLatin1Char('.'), 0, 0);
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    base = base.toUpper();
    if (base == QLatin1String("CON") || base == QLatin1String("PRN") || base == QLatin1String("AUX")
        || base == QLatin1String("NUL"))
        return true;
    // The length test keeps COM10 an ordinary name, and the digit range leaves COM0 out.
    if (base.size() == 4 && (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))))
        return base[3] >= QLatin1Char('1') && base[3] <= QLatin1Char('9');
    return false;
}

bool isSafeSegment(const QString &segment)
{
    if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
        return false;
    // Refusing ":" also stops drive prefixes such as "C:".
    for (const QChar c : segment)
        if (c.unicode() < 32 || c == QLatin1Char(':'))
            return false;
    // Windows drops a final dot or space, so "a." would land on "a".
    if (segment.endsWith(QLatin1Char('.')) || segment.endsWith(QLatin1Char(' ')))
        return false;
    return !isDeviceName(segment);
}

} // namespace

QStringList safeArchivePath(const QString &path)
{
    const auto invalid = [&] {
        return BotUpdateException(QStringLiteral("недопустимый путь в архиве: \"") + path + QLatin1Char('"'));
    };
    QString normalized = path;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalized.isEmpty() || normalized.startsWith(QLatin1Char('/')))
        throw invalid();
    // Folder entries may end in one slash. "dir//" still fails, because the remaining slash yields
    // an empty last segment.
    if (normalized.endsWith(QLatin1Char('/')))
        normalized.chop(1);
    const QStringList segments = normalized.split(QLatin1Char('/'));
    for (const QString &segment : segments)
        if (!isSafeSegment(segment))
            throw invalid();
    // Case is ignored because Windows file names ignore it. Only the top level is reserved, so the
    // same name deeper in the tree passes.
    if (segments.first().compare(QLatin1String(kCarriedMarkerName), Qt::CaseInsensitive) == 0)
        throw invalid();
    return segments;
}

} // namespace bf
