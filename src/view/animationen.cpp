// Tile animations: one record per animated field, stepped every 125 ms by the main loop; the one-shot
// kinds rest until the random trigger starts every record of one kind. Also the view's palette
// services: the water colour cycling and the answer to another window's palette.
#include <array>

#include "gfx/palette_entries.h"
#include "platform/core/game_random.h"
#include "platform/platform.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

// Steps between two random starts of the one-shot kinds (about 18 seconds).
constexpr int32_t schritte_je_zufall = 144;
constexpr int erster_zufallsmonat = 2;
constexpr int letzter_zufallsmonat = 9;
constexpr int einmalige_arten = animationsart_anzahl - erste_einmalige_animation;
constexpr uint8_t durchlaeufe = 9;

// Entry 239 keeps its colour; the other three rotate.
constexpr platform::Rgb w0{55, 122, 171}, w1{40, 104, 150}, w2{33, 96, 141}, w3{20, 79, 126};
constexpr std::array<std::array<platform::Rgb, 4>, 3> wasserfarben{{
    {w0, w1, w2, w3},
    {w3, w1, w0, w2},
    {w2, w1, w3, w0},
}};

}  // namespace

void SPIEL_FELD::animation_neu(int x, int y, int art) {
    if (art < 0 || art >= animationsart_anzahl || !auf_der_karte(x, y)) return;
    const Animations_art& k = animationsarten[static_cast<size_t>(art)];
    const uint8_t bild = animation_einmalig(art) ? k.bilder : 0;
    animationen = new Feld_animation{static_cast<uint8_t>(x),
                                     static_cast<uint8_t>(y),
                                     bild,
                                     bild,
                                     k.takte,
                                     static_cast<uint8_t>(art),
                                     static_cast<uint8_t>(spieldaten->feld_sichtbar(x, y)),
                                     animationen};
}

void SPIEL_FELD::animation_entfernen(int x, int y) {
    for (Feld_animation** a = &animationen; *a != nullptr; a = &(*a)->naechste)
        if ((*a)->x == x && (*a)->y == y) {
            Feld_animation* weg = *a;
            *a = weg->naechste;
            delete weg;
            return;
        }
}

void SPIEL_FELD::animationen_loeschen() {
    while (animationen != nullptr) {
        Feld_animation* weiter = animationen->naechste;
        delete animationen;
        animationen = weiter;
    }
}

void SPIEL_FELD::animationen_weiter() {
    const Spieldaten& d = *spieldaten;
    for (Feld_animation* a = animationen; a != nullptr; a = a->naechste) {
        a->letztes_bild = a->bild;
        if (a->art >= animationsart_anzahl) continue;
        const Animations_art& k = animationsarten[a->art];
        if (!animation_einmalig(a->art)) {
            if (--a->zaehler == 0) {
                a->bild = static_cast<uint8_t>((a->bild + 1) % k.bilder);
                a->zaehler = k.takte;
            }
            a->sichtbar = static_cast<uint8_t>(d.feld_sichtbar(a->x, a->y));
        } else if (a->bild != k.bilder) {
            // Running: the last frame counts the passes, and after the last pass the record rests.
            a->bild = static_cast<uint8_t>((a->bild + 1) % k.bilder);
            a->sichtbar = static_cast<uint8_t>(d.feld_sichtbar(a->x, a->y));
            if (a->bild == k.bilder - 1 && --a->zaehler == 0) a->bild = k.bilder;
        }
    }
    if (animationstakt++ == schritte_je_zufall - 1) animation_zufall();
}

void SPIEL_FELD::animation_zufall() {
    animationstakt = 0;
    const Spieldaten& d = *spieldaten;
    if (d.monat < erster_zufallsmonat || d.monat > letzter_zufallsmonat) return;
    const int art = erste_einmalige_animation + platform::zufall() % einmalige_arten;
    for (Feld_animation* a = animationen; a != nullptr; a = a->naechste)
        if (a->art == art) {
            a->zaehler = durchlaeufe;
            a->bild = 1;
            a->sichtbar = static_cast<uint8_t>(d.feld_sichtbar(a->x, a->y));
        }
}

void SPIEL_FELD::wasser_animieren() {
    wasserphase = (wasserphase + 1) % 3;
    const auto& farben = wasserfarben[static_cast<size_t>(wasserphase)];
    platform::Palette& palette = spieldaten->gelaende_grafik.palette;
    platform::Screen& bildschirm = platform::platform().screen();
    // The shown colours change with the sheet's only while the sheet's palette is the one shown.
    const bool gezeigt = bildschirm.palette() == palette;
    palette.set_entries(gfx::palette_index::water_first, farben);
    if (gezeigt) bildschirm.animate_palette(gfx::palette_index::water_first, farben);
}

void SPIEL_FELD::OnPaletteChanged(platform::WindowId geaendert_von) {
    if (geaendert_von == id()) return;
    platform::Canvas fenster = platform::platform().windows().canvas(id());
    fenster.use_palette(spieldaten->gelaende_grafik.palette);
}
