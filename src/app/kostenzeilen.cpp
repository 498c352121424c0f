/*
 * Draws the panel's cost and refusal texts. Each function restores a 160-wide strip from the
 * background at a fixed height, writes its lines at fixed y positions and returns the strip for
 * the caller to copy to the window. Lines with empty text are skipped, so a call without lines
 * just clears the strip.
 */
#include "app/kostenzeilen.h"

#include <array>
#include <initializer_list>
#include <string>

#include "gfx/flaeche.h"

namespace {

constexpr int strip_breite = 160;

struct Zeile {
    int y;
    std::string text;
};

platform::Rect zeichnen(const Anzeige_flaechen& f, int y, int h, std::initializer_list<Zeile> zeilen) {
    const platform::Rect strip = platform::Rect::from_size(0, y, strip_breite, h);
    f.puffer.surface().copy(f.hintergrund.surface(), strip, {strip.left, strip.top});
    for (const Zeile& z : zeilen)
        if (!z.text.empty()) f.puffer.text(z.text, f.breiten, zeilen_text_x, z.y, f.schrift, 16, 16, zeilen_farbe);
    return strip;
}

// Negative values give the refusal text; 0 and above are formatted as money, e.g. -1 → refusal, 0
// → zero amount.
std::string kosten_oder_nein(int64_t wert) { return wert < 0 ? nicht_moeglich : geld_text_3(wert); }

struct Grund {
    const char* zeile1;
    const char* zeile2;
};
// Indexed by the reason code. unmoeglich_zeilen draws only codes above Bauhindernis::keins and
// below 6.
constexpr std::array<Grund, 6> gruende{{
    {"", ""},
    {"Maximale Spuranzahl", "erreicht"},
    {"Geb\x1dude im Weg", ""},
    {"Weg im Weg", ""},
    {"Gel\x1dnde ungeeignet", ""},
    {"Zu nahe an", "anderem Terminal"},
}};

}  // namespace

platform::Rect wegbaukosten_zeilen(const Anzeige_flaechen& f, int64_t kosten) {
    return zeichnen(f, 302, 85, {{302, "Wegbaukosten:"}, {319, geld_text_3(kosten)}});
}

platform::Rect abrisskosten_zeilen(const Anzeige_flaechen& f, int64_t summe) {
    return zeichnen(f, 282, 85, {{282, "Abrisskosten:"}, {299, kosten_oder_nein(summe)}});
}

platform::Rect landkosten_zeilen(const Anzeige_flaechen& f, bool mit_kosten, int heben, int senken) {
    // A price below 1 means "not possible". Otherwise it is multiplied by 1000 in 64 bits, e.g. 25
    // → 25000.
    const auto preis = [](int k) { return k < 1 ? std::string(nicht_moeglich) : geld_text_3(int64_t{k} * 1000); };
    const std::string leer;
    // A strip 136 high from y 282. The two mouse-button hints are drawn even when mit_kosten is
    // false.
    return zeichnen(f, 282, 136,
                    {{282, mit_kosten ? "Kosten:" : leer},
                     {297, mit_kosten ? "Land heben:" : leer},
                     {314, mit_kosten ? preis(heben) : leer},
                     {331, mit_kosten ? "Land senken:" : leer},
                     {348, mit_kosten ? preis(senken) : leer},
                     {382, "Linke MT = Heben"},
                     {399, "Rechte MT = Senken"}});
}

platform::Rect unmoeglich_zeilen(const Anzeige_flaechen& f, int32_t grund) {
    // Codes out of range clear the strip with no text.
    if (grund <= Bauhindernis::keins || grund >= static_cast<int32_t>(gruende.size())) return zeichnen(f, 302, 85, {});
    const Grund& g = gruende[static_cast<size_t>(grund)];
    return zeichnen(f, 302, 85, {{302, "Aktion nicht m\x1eglich:"}, {319, g.zeile1}, {336, g.zeile2}});
}
