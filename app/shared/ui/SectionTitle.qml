import QtQuick
import Quenvale

// A heading above a section's control, in the medium title style.
SelectableText {
    textStyle: Theme.text.titleMedium
    wrapMode: Text.Wrap
    Accessible.role: Accessible.Heading
}
