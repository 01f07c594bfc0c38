#include "text_menu_texts.h"

#include "l10n/localization_scope.h"
#include "standard_menu_text.h"

#include <QKeySequence>

namespace bf {

namespace {
QString keys(QKeySequence::StandardKey key) { return QKeySequence(key).toString(QKeySequence::NativeText); }
} // namespace

TextMenuTexts::TextMenuTexts(QObject *parent) : QObject(parent)
{
    connect(&LocalizationScope::instance(), &LocalizationScope::localeChanged, this, &TextMenuTexts::changed);
}

QString TextMenuTexts::undo() const { return standardMenuText("&Undo"); }
QString TextMenuTexts::redo() const { return standardMenuText("&Redo"); }
QString TextMenuTexts::cut() const { return standardMenuText("Cu&t"); }
QString TextMenuTexts::copy() const { return standardMenuText("&Copy"); }
QString TextMenuTexts::paste() const { return standardMenuText("&Paste"); }
QString TextMenuTexts::selectAll() const { return standardMenuText("Select All"); }
QString TextMenuTexts::undoKeys() const { return keys(QKeySequence::Undo); }
QString TextMenuTexts::redoKeys() const { return keys(QKeySequence::Redo); }
QString TextMenuTexts::cutKeys() const { return keys(QKeySequence::Cut); }
QString TextMenuTexts::copyKeys() const { return keys(QKeySequence::Copy); }
QString TextMenuTexts::pasteKeys() const { return keys(QKeySequence::Paste); }
QString TextMenuTexts::selectAllKeys() const { return keys(QKeySequence::SelectAll); }

} // namespace bf
