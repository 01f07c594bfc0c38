#pragma once

#include <QString>
#include <QStringList>

namespace bf {

// The name of the file that records which entries a swap carried over; no
// archive or manifest path may take it.
inline constexpr char kCarriedMarkerName[] = ".update-carried.json";

// The segments of a relative archive path that stays inside its folder on every
// system: backslashes count as "/", one final "/" is dropped, and no segment is
// empty, ".", "..", holds ":" or a control character, ends in a dot or a space,
// or is a name Windows turns into a device (CON, PRN, AUX, NUL, COM1 to COM9,
// LPT1 to LPT9, with or without an extension). The first segment is not the
// carried marker's name. Throws BotUpdateException otherwise.
QStringList safeArchivePath(const QString &path);

} // namespace bf
