#pragma once

#include "app_palette.h"

#include <QList>
#include <QString>

#include <optional>

namespace bf {

// One named palette in both variants; both carry the set's id.
struct PaletteSet {
    QString id;
    AppPalette dark;
    AppPalette light;

    const AppPalette &variant(Brightness b) const { return b == Brightness::dark ? dark : light; }
    bool operator==(const PaletteSet &) const = default;
};

// The nine palettes the user can choose from.
class AppPalettes {
public:
    static const PaletteSet &mono();
    static const PaletteSet &gold();
    static const PaletteSet &teal();
    static const PaletteSet &ruby();
    static const PaletteSet &emerald();
    static const PaletteSet &sapphire();
    static const PaletteSet &amber();
    static const PaletteSet &sakura();
    static const PaletteSet &ice();

    // In the order the settings screen offers them.
    static const QList<PaletteSet> &all();

    // The set whose id equals `id` exactly; "mono" for any other id and for none.
    static const PaletteSet &byId(const std::optional<QString> &id);

    static const AppPalette &fallback(Brightness brightness);

private:
    struct Accents {
        quint32 accent;
        quint32 accentStrong;
        quint32 accentSoft;
        quint32 accentGlow;
        quint32 onAccent;
        std::optional<quint32> warning;
    };
    static AppPalette dark(const QString &id, const Accents &a);
    static AppPalette light(const QString &id, const Accents &a);
    static PaletteSet makeSet(const QString &id, const Accents &darkAccents, const Accents &lightAccents);
};

} // namespace bf
