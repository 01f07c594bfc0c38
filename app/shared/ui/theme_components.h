#pragma once

#include "core/theme/theme_data.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The look of components, for views that draw their own controls:
// Theme.components.cardRadius, Theme.components.inputBorderFocused, ...
class ThemeComponents : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Read it as Theme.components")
    Q_PROPERTY(QColor cardColor READ cardColor NOTIFY changed)
    Q_PROPERTY(QColor cardBorder READ cardBorder NOTIFY changed)
    Q_PROPERTY(qreal cardBorderWidth READ cardBorderWidth NOTIFY changed)
    Q_PROPERTY(qreal cardRadius READ cardRadius NOTIFY changed)
    Q_PROPERTY(qreal buttonRadius READ buttonRadius NOTIFY changed)
    Q_PROPERTY(qreal buttonPaddingH READ buttonPaddingH NOTIFY changed)
    Q_PROPERTY(qreal buttonPaddingV READ buttonPaddingV NOTIFY changed)
    Q_PROPERTY(qreal buttonMinHeight READ buttonMinHeight NOTIFY changed)
    Q_PROPERTY(QFont buttonLabelFont READ buttonLabelFont NOTIFY changed)
    Q_PROPERTY(QColor filledButtonBackground READ filledButtonBackground NOTIFY changed)
    Q_PROPERTY(QColor filledButtonForeground READ filledButtonForeground NOTIFY changed)
    Q_PROPERTY(QColor elevatedButtonBackground READ elevatedButtonBackground NOTIFY changed)
    Q_PROPERTY(QColor elevatedButtonForeground READ elevatedButtonForeground NOTIFY changed)
    Q_PROPERTY(qreal elevatedButtonPaddingH READ elevatedButtonPaddingH NOTIFY changed)
    Q_PROPERTY(QColor outlinedButtonForeground READ outlinedButtonForeground NOTIFY changed)
    Q_PROPERTY(QColor outlinedButtonBorder READ outlinedButtonBorder NOTIFY changed)
    Q_PROPERTY(qreal outlinedButtonBorderWidth READ outlinedButtonBorderWidth NOTIFY changed)
    Q_PROPERTY(QColor textButtonForeground READ textButtonForeground NOTIFY changed)
    Q_PROPERTY(qreal textButtonPaddingH READ textButtonPaddingH NOTIFY changed)
    Q_PROPERTY(QColor overlayPressed READ overlayPressed NOTIFY changed)
    Q_PROPERTY(QColor overlayHovered READ overlayHovered NOTIFY changed)
    Q_PROPERTY(QColor overlayFocused READ overlayFocused NOTIFY changed)
    Q_PROPERTY(QColor inputFill READ inputFill NOTIFY changed)
    Q_PROPERTY(qreal inputPadding READ inputPadding NOTIFY changed)
    Q_PROPERTY(qreal inputRadius READ inputRadius NOTIFY changed)
    Q_PROPERTY(QColor inputBorder READ inputBorder NOTIFY changed)
    Q_PROPERTY(QColor inputBorderDisabled READ inputBorderDisabled NOTIFY changed)
    Q_PROPERTY(QColor inputBorderFocused READ inputBorderFocused NOTIFY changed)
    Q_PROPERTY(QColor inputBorderError READ inputBorderError NOTIFY changed)
    Q_PROPERTY(qreal inputBorderWidth READ inputBorderWidth NOTIFY changed)
    Q_PROPERTY(qreal inputBorderFocusedWidth READ inputBorderFocusedWidth NOTIFY changed)
    Q_PROPERTY(QColor inputHintColor READ inputHintColor NOTIFY changed)
    Q_PROPERTY(QFont inputHintFont READ inputHintFont NOTIFY changed)
    Q_PROPERTY(QColor inputHelperColor READ inputHelperColor NOTIFY changed)
    Q_PROPERTY(QFont inputHelperFont READ inputHelperFont NOTIFY changed)
    Q_PROPERTY(QColor switchThumb READ switchThumb NOTIFY changed)
    Q_PROPERTY(QColor switchThumbSelected READ switchThumbSelected NOTIFY changed)
    Q_PROPERTY(QColor switchThumbDisabled READ switchThumbDisabled NOTIFY changed)
    Q_PROPERTY(QColor switchTrack READ switchTrack NOTIFY changed)
    Q_PROPERTY(QColor switchTrackSelected READ switchTrackSelected NOTIFY changed)
    Q_PROPERTY(QColor switchTrackDisabled READ switchTrackDisabled NOTIFY changed)
    Q_PROPERTY(QColor switchTrackOutline READ switchTrackOutline NOTIFY changed)
    Q_PROPERTY(QColor switchTrackOutlineSelected READ switchTrackOutlineSelected NOTIFY changed)
    Q_PROPERTY(qreal checkBoxRadius READ checkBoxRadius NOTIFY changed)
    Q_PROPERTY(QColor checkBoxBorder READ checkBoxBorder NOTIFY changed)
    Q_PROPERTY(qreal checkBoxBorderWidth READ checkBoxBorderWidth NOTIFY changed)
    Q_PROPERTY(QColor checkBoxFill READ checkBoxFill NOTIFY changed)
    Q_PROPERTY(QColor checkBoxCheck READ checkBoxCheck NOTIFY changed)
    Q_PROPERTY(QColor railBackground READ railBackground NOTIFY changed)
    Q_PROPERTY(QColor railLabel READ railLabel NOTIFY changed)
    Q_PROPERTY(QFont railLabelFont READ railLabelFont NOTIFY changed)
    Q_PROPERTY(QColor railLabelSelected READ railLabelSelected NOTIFY changed)
    Q_PROPERTY(QFont railLabelSelectedFont READ railLabelSelectedFont NOTIFY changed)
    Q_PROPERTY(QColor railIcon READ railIcon NOTIFY changed)
    Q_PROPERTY(QColor railIconSelected READ railIconSelected NOTIFY changed)
    Q_PROPERTY(QColor railIndicator READ railIndicator NOTIFY changed)
    Q_PROPERTY(qreal railIndicatorRadius READ railIndicatorRadius NOTIFY changed)
    // The widest that a tab's content grows; a wider window centres it.
    Q_PROPERTY(qreal contentMaxWidth READ contentMaxWidth CONSTANT)
    Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY changed)
    Q_PROPERTY(qreal dividerThickness READ dividerThickness NOTIFY changed)
    Q_PROPERTY(qreal dividerSpace READ dividerSpace NOTIFY changed)
    Q_PROPERTY(qreal scrollBarThickness READ scrollBarThickness NOTIFY changed)
    Q_PROPERTY(qreal scrollBarRadius READ scrollBarRadius NOTIFY changed)
    Q_PROPERTY(QColor scrollBarThumb READ scrollBarThumb NOTIFY changed)
    Q_PROPERTY(QColor scrollBarThumbHovered READ scrollBarThumbHovered NOTIFY changed)
    Q_PROPERTY(QColor expansionIcon READ expansionIcon NOTIFY changed)
    Q_PROPERTY(QColor expansionCollapsedIcon READ expansionCollapsedIcon NOTIFY changed)
    Q_PROPERTY(QColor expansionText READ expansionText NOTIFY changed)
    Q_PROPERTY(QColor chipBackground READ chipBackground NOTIFY changed)
    Q_PROPERTY(QColor chipBorder READ chipBorder NOTIFY changed)
    Q_PROPERTY(qreal chipRadius READ chipRadius NOTIFY changed)
    Q_PROPERTY(qreal segmentedRadius READ segmentedRadius NOTIFY changed)
    Q_PROPERTY(QColor snackBarBackground READ snackBarBackground NOTIFY changed)
    Q_PROPERTY(QColor snackBarText READ snackBarText NOTIFY changed)
    Q_PROPERTY(QFont snackBarFont READ snackBarFont NOTIFY changed)
    Q_PROPERTY(qreal snackBarRadius READ snackBarRadius NOTIFY changed)
    Q_PROPERTY(QColor toolTipBackground READ toolTipBackground NOTIFY changed)
    Q_PROPERTY(QColor toolTipText READ toolTipText NOTIFY changed)
    Q_PROPERTY(qreal toolTipRadius READ toolTipRadius NOTIFY changed)
    // SectionCard's inner spacing and the gap below its title.
    Q_PROPERTY(qreal sectionCardPadding READ sectionCardPadding CONSTANT)
    Q_PROPERTY(qreal sectionCardGap READ sectionCardGap CONSTANT)
public:
    ThemeComponents(const bf::ThemeData *theme, QObject *parent) : QObject(parent), m_theme(theme) {}

    QColor cardColor() const;
    QColor cardBorder() const;
    qreal cardBorderWidth() const;
    qreal cardRadius() const;
    qreal buttonRadius() const;
    qreal buttonPaddingH() const;
    qreal buttonPaddingV() const;
    qreal buttonMinHeight() const;
    QFont buttonLabelFont() const;
    QColor filledButtonBackground() const;
    QColor filledButtonForeground() const;
    QColor elevatedButtonBackground() const;
    QColor elevatedButtonForeground() const;
    qreal elevatedButtonPaddingH() const;
    QColor outlinedButtonForeground() const;
    QColor outlinedButtonBorder() const;
    qreal outlinedButtonBorderWidth() const;
    QColor textButtonForeground() const;
    qreal textButtonPaddingH() const;
    QColor overlayPressed() const;
    QColor overlayHovered() const;
    QColor overlayFocused() const;
    QColor inputFill() const;
    qreal inputPadding() const;
    qreal inputRadius() const;
    QColor inputBorder() const;
    QColor inputBorderDisabled() const;
    QColor inputBorderFocused() const;
    QColor inputBorderError() const;
    qreal inputBorderWidth() const;
    qreal inputBorderFocusedWidth() const;
    QColor inputHintColor() const;
    QFont inputHintFont() const;
    QColor inputHelperColor() const;
    QFont inputHelperFont() const;
    QColor switchThumb() const;
    QColor switchThumbSelected() const;
    QColor switchThumbDisabled() const;
    QColor switchTrack() const;
    QColor switchTrackSelected() const;
    QColor switchTrackDisabled() const;
    QColor switchTrackOutline() const;
    QColor switchTrackOutlineSelected() const;
    qreal checkBoxRadius() const;
    QColor checkBoxBorder() const;
    qreal checkBoxBorderWidth() const;
    QColor checkBoxFill() const;
    QColor checkBoxCheck() const;
    QColor railBackground() const;
    QColor railLabel() const;
    QFont railLabelFont() const;
    QColor railLabelSelected() const;
    QFont railLabelSelectedFont() const;
    QColor railIcon() const;
    QColor railIconSelected() const;
    QColor railIndicator() const;
    qreal railIndicatorRadius() const;
    static constexpr qreal contentMaxWidth() { return 800; }
    QColor dividerColor() const;
    qreal dividerThickness() const;
    qreal dividerSpace() const;
    qreal scrollBarThickness() const;
    qreal scrollBarRadius() const;
    QColor scrollBarThumb() const;
    QColor scrollBarThumbHovered() const;
    QColor expansionIcon() const;
    QColor expansionCollapsedIcon() const;
    QColor expansionText() const;
    QColor chipBackground() const;
    QColor chipBorder() const;
    qreal chipRadius() const;
    qreal segmentedRadius() const;
    QColor snackBarBackground() const;
    QColor snackBarText() const;
    QFont snackBarFont() const;
    qreal snackBarRadius() const;
    QColor toolTipBackground() const;
    QColor toolTipText() const;
    qreal toolTipRadius() const;
    qreal sectionCardPadding() const { return 16; }
    qreal sectionCardGap() const { return 12; }

Q_SIGNALS:
    void changed();

private:
    const bf::ComponentThemes &c() const { return m_theme->components; }
    const bf::ThemeData *m_theme;
};
