#pragma once

#include <QString>

namespace bf {

// Qt's own text of a standard menu item of a text ("&Copy", "Select All"), in
// the current language without its mnemonic ("Copy", "复制"), and in
// sentence case where Qt has no translation ("Select all").
QString standardMenuText(const char *source);

} // namespace bf
