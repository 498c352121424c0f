/*
 * Lets the player pick a career difficulty on a page sized by its own picture. Each difficulty
 * button stores a difficulty percent in spieldaten and a career number in karriere, then reports
 * UM_KARRIERE_STARTEN with 0; cancel reports 1. Before each report the screen is blackened and the
 * terrain palette set.
 */
#include "frontend/fs_karriere.h"

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "platform/core/canvas.h"
#include "platform/core/window_system.h"
#include "state/spieldaten.h"

namespace {

constexpr int ordner_grafik = 0;

constexpr Knopf knoepfe[] = {
    {ID_KARRIERE_SCHWER, 128, 91, 108, 40, 0},
    {ID_KARRIERE_MITTEL, 128, 141, 108, 40, 108},
    {ID_KARRIERE_LEICHT, 128, 191, 108, 40, 216},
    {ID_LOAD_ABBRUCH, 128, 311, 108, 40, 324},
};

}  // namespace

std::span<const Knopf> FS_KARRIERE::knopftabelle() const { return knoepfe; }

void FS_KARRIERE::oeffnen(platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    bilder_laden(ordner_grafik, "scr_25.zbf", ordner_grafik, "scb_25.zbf");
    // Reset on every opening, so a cancelled page leaves 0.
    karriere = 0;
    // Centred by the picture's own size at every screen size.
    if (seite.existiert()) {
        seite_breite = seite.breite();
        // abs because hoehe() may report the height as negative.
        seite_hoehe = std::abs(seite.hoehe());
    }
    fenster_erzeugen(besitzer, Umgebung::kachel_beim_oeffnen);
}

void FS_KARRIERE::on_command(uint32_t befehl) {
    switch (befehl) {
    case ID_KARRIERE_SCHWER: on_karriere_schwer(); break;
    case ID_KARRIERE_MITTEL: on_karriere_mittel(); break;
    case ID_KARRIERE_LEICHT: on_karriere_leicht(); break;
    case ID_LOAD_ABBRUCH: on_load_abbruch(); break;
    default: break;
    }
}

// Hard sets difficulty 100 and career 4; medium sets 70 and 2; easy sets 50 and 0.
void FS_KARRIERE::on_karriere_schwer() { waehlen(100, 4); }
void FS_KARRIERE::on_karriere_mittel() { waehlen(70, 2); }
void FS_KARRIERE::on_karriere_leicht() { waehlen(50, 0); }
void FS_KARRIERE::on_load_abbruch() { melden_und_schwaerzen(1); }

void FS_KARRIERE::waehlen(int32_t schwierigkeit, int32_t nummer) {
    spieldaten->schwierigkeit = schwierigkeit;
    karriere = nummer;
    melden_und_schwaerzen(0);
}

void FS_KARRIERE::melden_und_schwaerzen(int32_t l) {
    // Without a window system nothing is blackened, but the report still goes out.
    if (window_system() != nullptr) {
        schwaerzen();
        platform::Canvas c = window_system()->canvas(id());
        c.use_palette(spieldaten->gelaende_grafik.palette);
    }
    melden(besitzer_, UM_KARRIERE_STARTEN, 0, l);
}
