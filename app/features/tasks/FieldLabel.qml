import QtQuick
import Quenvale

// The label above a settings field.
SelectableText {
    textStyle: Theme.text.titleSmall
    color: Theme.scheme.onSurface
    wrapMode: Text.Wrap
}
