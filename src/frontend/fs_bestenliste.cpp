/*
 * Shows the high scores as a full-screen page. Each entry of spieldaten's list is written into the
 * page picture on every paint, one row per entry, formatted by bestenliste_zeile. The single OK
 * button, which is also the Enter default, blackens the screen, sets the terrain palette and
 * reports the close to the owner.
 */
#include "frontend/fs_bestenliste.h"

#include <cstdio>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "platform/core/canvas.h"
#include "platform/core/window_system.h"
#include "platform/platform.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

constexpr Knopf knoepfe[] = {
    {ID_LAGER_OK, 464, 431, 108, 40, 0},
};

constexpr int ordner_grafik = 0;
constexpr int zeile_x = 440;
constexpr int zeile_y = 74;
constexpr int zeilen_abstand = 34;
constexpr int textfarbe = 10;

}  // namespace

std::string bestenliste_zeile(const Bestenliste_eintrag& eintrag) {
    const std::string name(eintrag.name_text());
    const int32_t s = eintrag.punkte;
    char puffer[96];
    // Scores of 999 or less, negatives included, print plainly; 1005 splits into 1 and 5, and %03d
    // pads the result to "1.005".
    if (s <= 999) std::snprintf(puffer, sizeof puffer, "%s (%d)", name.c_str(), s);
    else std::snprintf(puffer, sizeof puffer, "%s (%d.%03d)", name.c_str(), s / 1000, s % 1000);
    return puffer;
}

std::span<const Knopf> FS_BESTENLISTE::knopftabelle() const { return knoepfe; }

uint32_t FS_BESTENLISTE::standardknopf() const { return ID_LAGER_OK; }

void FS_BESTENLISTE::oeffnen(platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    bilder_laden(ordner_grafik, "scr_49.zbf", ordner_grafik, "scb_49.zbf");
    // The page creation releases the cursor; this page leaves it as it was.
    platform::Cursor& cursor = platform::platform().cursor();
    const std::optional<platform::Rect> eingesperrt = cursor.confinement();
    fenster_erzeugen(besitzer, Umgebung::kachel_beim_oeffnen);
    // Nothing is restored when the cursor was not confined before.
    if (eingesperrt) cursor.confine(*eingesperrt);
}

void FS_BESTENLISTE::inhalt_zeichnen() {
    if (vorgaben == nullptr) return;
    for (size_t i = 0; i < spieldaten->bestenliste.size(); ++i)
        seite.text(bestenliste_zeile(spieldaten->bestenliste[i]), vorgaben->breiten_schrift_1, zeile_x,
                   zeile_y + zeilen_abstand * static_cast<int>(i), spieldaten->schrift_1, 16, 16, textfarbe);
}

void FS_BESTENLISTE::on_command(uint32_t id) {
    if (id == ID_LAGER_OK) on_lager_ok();
}

void FS_BESTENLISTE::on_lager_ok() {
    schwaerzen();
    {
        platform::Canvas c = window_system()->canvas(id());
        c.use_palette(spieldaten->gelaende_grafik.palette);
    }
    melden(besitzer_, UM_BESTENLISTE_SCHLIESSEN, 0, 0);
}
