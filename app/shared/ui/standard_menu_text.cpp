#include "standard_menu_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace bf {

QString standardMenuText(const char *source)
{
    static const QRegularExpression mnemonic(QStringLiteral("\\(&[^)]\\)|&(?=[^&])"));
    QString text = QCoreApplication::translate("QWidgetTextControl", source).remove(mnemonic).trimmed();
    // Untranslated, Qt's English is title case ("Select All"); every other
    // text here is in sentence case.
    if (text == QString::fromLatin1(source).remove(mnemonic).trimmed() && text.size() > 1)
        text = text.left(1) + text.mid(1).toLower();
    return text;
}

} // namespace bf
