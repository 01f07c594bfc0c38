import QtQuick
import Quenvale

// The 13 UI languages by their native names; a choice switches the whole UI.
AppComboBox {
    id: selector

    objectName: "languageSelector"
    model: LocalizationCubit.languages
    textRole: "nativeName"
    valueRole: "code"
    currentIndex: selector.indexOfTag(LocalizationCubit.tag)
    Accessible.name: L10n.settingsLanguage

    function indexOfTag(tag) {
        const languages = LocalizationCubit.languages;
        for (let i = 0; i < languages.length; ++i) {
            if (languages[i].code === tag)
                return i;
        }
        return -1;
    }

    onActivated: (index) => LocalizationCubit.setLocale(selector.valueAt(index))
}
