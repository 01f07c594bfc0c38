import QtQuick
import Quenvale

// The label above a settings field.
AppText {
    textStyle: Theme.text.titleSmall
    color: Theme.scheme.onSurface
    wrapMode: Text.Wrap
}
