#include "standard_menu_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace bf {

QString standardMenuText(const char *source)
{
    static const QRegularExpression mnemonic(QStringLiteral("\\(&[^)]\\)|&(?=[^&])"));
    return QCoreApplication::translate("QWidgetTextControl", source).remove(mnemonic).trimmed();
}

} // namespace bf
