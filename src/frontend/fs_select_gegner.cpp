/*
 * Lets the player pick up to plaetze rivals from profile portraits. A click toggles a portrait.
 * Choosing takes the first free Auswahl record and the lowest free slot, and frames the portrait
 * in that slot's company colour; unchoosing frees both. Changes are drawn straight onto the window
 * canvas, and each paint redraws the portraits into the page picture. OK builds spieldaten's
 * rivals from the records, fills empty slots with inactive substitutes and reports the close.
 */
#include "frontend/fs_select_gegner.h"

#include <memory>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/canvas.h"
#include "platform/core/window_system.h"
#include "rivals/gegner.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "state/statistik.h"

namespace {

constexpr Knopf knoepfe[] = {
    {ID_PROD1_OK, 516, 424, 108, 40, 0},
};

constexpr int ordner_grafik = 0;
constexpr int portraet_x = 400;
constexpr int portraet_y = 60;
constexpr int portraet_abstand = 80;
constexpr int rahmen_breite = 2;
constexpr int ersatzprofil = 1;  // the inactive rivals of unchosen slots

// The company colours 0..3 of the frames.
constexpr platform::Rgb firmenfarben[] = {{255, 0, 0}, {90, 198, 90}, {0, 90, 231}, {255, 255, 8}};

platform::Rect portraet_quelle(int k, bool gewaehlt) {
    // Portrait k occupies a 140-pixel band of the sheet, with its chosen look at the top and its
    // unchosen look portraet_hoehe below; k 2 unchosen starts at y 280 + portraet_hoehe.
    return platform::Rect::from_size(0, 140 * k + (gewaehlt ? 0 : FS_SELECT_GEGNER::portraet_hoehe),
                                     FS_SELECT_GEGNER::portraet_breite, FS_SELECT_GEGNER::portraet_hoehe);
}

}  // namespace

FS_SELECT_GEGNER::~FS_SELECT_GEGNER() {
    if (window_system() != nullptr) schwaerzen();
    portraets.freigeben();
}

std::span<const Knopf> FS_SELECT_GEGNER::knopftabelle() const { return knoepfe; }

uint32_t FS_SELECT_GEGNER::standardknopf() const { return ID_PROD1_OK; }

void FS_SELECT_GEGNER::oeffnen(platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    bilder_laden(ordner_grafik, "scr_45.zbf", ordner_grafik, "scb_45.zbf");
    portraets.laden(spieldaten->pfad(ordner_grafik, "gegner.zbf"));
    fenster_erzeugen(besitzer, Umgebung::kachel_beim_oeffnen);
    // Click rectangles in window coordinates, computed after fenster_erzeugen has fixed the page
    // origin: portrait 1 sits at page (400, 140).
    for (int k = 0; k < profile; ++k)
        portraet_feld[static_cast<size_t>(k)] = platform::Rect::from_size(
            seite_x + portraet_x, seite_y + portraet_y + portraet_abstand * k, portraet_breite, portraet_hoehe);
}

void FS_SELECT_GEGNER::inhalt_zeichnen() {
    for (int k = 0; k < profile; ++k)
        wing_kopieren(seite.surface(), portraet_x, portraet_y + portraet_abstand * k, portraet_breite, portraet_hoehe,
                      portraets.surface(), 0, portraet_quelle(k, gewaehlt[static_cast<size_t>(k)] != 0).top);
}

void FS_SELECT_GEGNER::abwaehlen(platform::Canvas& c, int k) {
    const platform::Rect& feld = portraet_feld[static_cast<size_t>(k)];
    c.copy(portraets.surface(), portraet_quelle(k, false), {feld.left, feld.top});
    for (Auswahl& a : auswahl) {
        // Records hold the portrait 1-based, with 0 meaning free; hence k + 1.
        if (a.portraet != k + 1) continue;
        // A negative slot is skipped; a freed slot can be taken by the next choice.
        if (a.slot >= 0) slot_belegt[static_cast<size_t>(a.slot)] = 0;
        a = Auswahl{};
        break;
    }
    gewaehlt[static_cast<size_t>(k)] = 0;
    --anzahl;
}

void FS_SELECT_GEGNER::waehlen(platform::Canvas& c, int k) {
    Auswahl* frei = nullptr;
    for (Auswahl& a : auswahl)
        if (a.portraet == 0) {
            frei = &a;
            break;
        }
    int slot = 0;
    while (slot < plaetze && slot_belegt[static_cast<size_t>(slot)] != 0) ++slot;
    // Fewer than three are chosen, so both a record and a slot are free.
    if (frei == nullptr || slot == plaetze) return;
    frei->portraet = k + 1;
    slot_belegt[static_cast<size_t>(slot)] = 1;
    frei->slot = slot;

    const platform::Rect& feld = portraet_feld[static_cast<size_t>(k)];
    c.copy(portraets.surface(), portraet_quelle(k, true), {feld.left, feld.top});
    // The colour comes from the player-colour entry one past the slot, masked to 0..3 to index
    // firmenfarben.
    const uint8_t farbe = spieldaten->spielerfarbe[static_cast<size_t>(slot + 1)] & 3;
    // Five points close the outline one pixel inside the field; it is drawn two pixels wide.
    const platform::Point rahmen[] = {{feld.left + 1, feld.top + 1},
                                      {feld.right - 1, feld.top + 1},
                                      {feld.right - 1, feld.bottom - 1},
                                      {feld.left + 1, feld.bottom - 1},
                                      {feld.left + 1, feld.top + 1}};
    c.polyline(rahmen, rahmen_breite, c.resolve(firmenfarben[farbe]));
    gewaehlt[static_cast<size_t>(k)] = 1;
    ++anzahl;
}

void FS_SELECT_GEGNER::OnLButtonDown(uint32_t /*flags*/, platform::Point punkt) {
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    for (int k = 0; k < profile; ++k) {
        if (!portraet_feld[static_cast<size_t>(k)].contains(punkt)) continue;
        if (gewaehlt[static_cast<size_t>(k)] != 0) abwaehlen(c, k);
        else if (anzahl < plaetze) waehlen(c, k);
    }
}

void FS_SELECT_GEGNER::on_command(uint32_t id) {
    if (id == ID_PROD1_OK) on_prod1_ok();
}

void FS_SELECT_GEGNER::on_prod1_ok() {
    Spieldaten& d = *spieldaten;
    // All rivals are dropped first, so none from an earlier game remains.
    for (auto& g : d.gegner) g.reset();
    for (const Auswahl& a : auswahl)
        if (a.portraet != 0 && a.slot >= 0)
            d.gegner[static_cast<size_t>(a.slot)] = std::make_unique<Gegner>(a.slot, a.portraet - 1);
    for (int slot = 0; slot < plaetze; ++slot) {
        auto& g = d.gegner[static_cast<size_t>(slot)];
        if (g) continue;
        // Every slot still empty gets an inactive rival of profile ersatzprofil, so all plaetze
        // slots hold one.
        g = std::make_unique<Gegner>(slot, ersatzprofil);
        g->zustand = Gegner::zustand_inaktiv;
    }
    statistik.uebernommen = {0, 0, 0};
    // The company-coloured sheets of the active rivals, freed for the inactive ones; before the game's
    // sprite set exists its full load comes later.
    if (vorgaben != nullptr && d.gelaende_grafik.existiert()) vorgaben->gegnerblaetter_nachladen();
    schwaerzen();
    {
        // The scope ends the canvas before melden, inside which the owner deletes this window.
        platform::Canvas c = window_system()->canvas(id());
        c.use_palette(d.gelaende_grafik.palette);
    }
    melden(besitzer_, UM_SELECT_GEGNER_SCHLIESSEN, 0, 0);
}
