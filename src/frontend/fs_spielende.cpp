/*
 * Shows the final score page of a won or lost game. Opening loads the page and strip pictures
 * numbered by `bild` and computes the score once, so `punkte` holds a value before any paint; then
 * it creates the window. Each paint computes the score again from the game state and writes seven
 * texts built by endwertung_texte at fixed page positions. OK blackens the page, sets the terrain
 * sheet's palette on the window and reports UM_SPIELENDE_SCHLIESSEN to the owner, which reads
 * `punkte`.
 */
#include "frontend/fs_spielende.h"

#include <cstdio>
#include <string>

#include "app/datum_geld_anzeige.h"
#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "platform/core/canvas.h"
#include "platform/core/window_system.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "state/vorgabedaten.h"

namespace {

constexpr Knopf knoepfe[] = {
    {ID_LAGER_OK, 488, 431, 108, 40, 0},
};

constexpr int ordner_grafik = 0;
constexpr uint8_t was_danach_ohne_jahre = 4;
constexpr int textfarbe = 10;

// snprintf into the 64-byte buffer cuts off anything longer and still ends the text, so the
// std::string copy stops at that end.
std::string formatiert(const char* format, int32_t a) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, format, a);
    return puffer;
}

std::string formatiert(const char* format, int32_t a, int32_t b) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, format, a, b);
    return puffer;
}

}  // namespace

Endwertung_texte endwertung_texte(const Endwertung& e, int32_t vorstandsstimmen) {
    Endwertung_texte t;
    t.stimmen = formatiert("%d", vorstandsstimmen);
    t.firmenwert = geld_text(e.firmenwert);
    // Scores from 1000 up get a thousands dot: 12345 gives 12345 / 1000 = 12 and 12345 % 1000 =
    // 345, so "(12.345 Punkte)". %03d keeps inner zeros, so 12005 gives "(12.005 Punkte)"; 45
    // gives "(45 Punkte)".
    t.wert_punkte = e.wert_punkte < 1000
                        ? formatiert("(%d Punkte)", e.wert_punkte)
                        : formatiert("(%d.%03d Punkte)", e.wert_punkte / 1000, e.wert_punkte % 1000);
    // The product is formed in 64 bits before auf_int32 narrows it, so the multiplication cannot
    // overflow int32 even for large counts.
    t.uebernahmen = formatiert("%d (%d Punkte)", e.uebernahmen,
                               auf_int32(int64_t{endwertung_punkte_je_uebernahme} * e.uebernahmen));
    t.jahre = formatiert("%d Jahre vor Ende:", e.jahre);
    t.jahres_punkte = formatiert("%d Punkte", auf_int32(int64_t{endwertung_punkte_je_jahr} * e.jahre));
    t.gesamt = formatiert("%d", e.punkte);
    return t;
}

std::span<const Knopf> FS_SPIELENDE::knopftabelle() const { return knoepfe; }

uint32_t FS_SPIELENDE::standardknopf() const { return ID_LAGER_OK; }

void FS_SPIELENDE::oeffnen(platform::Window& besitzer, int32_t bild) {
    besitzer_ = besitzer.id();
    const std::string nummer = std::to_string(bild);
    bilder_laden(ordner_grafik, "scr_" + nummer + ".zbf", ordner_grafik, "scb_" + nummer + ".zbf");
    // Valid before the first paint too: the program's end may close the page at once.
    berechnen();
    fenster_erzeugen(besitzer, Umgebung::kachel_beim_oeffnen);
}

void FS_SPIELENDE::text(int x, int y, const std::string& inhalt) {
    seite.text(inhalt, vorgaben->breiten_schrift_1, x, y, spieldaten->schrift_1, 16, 16, textfarbe);
}

Endwertung FS_SPIELENDE::berechnen() {
    // A was_danach of 4 scores without the years part; with no main dialog the years always count.
    const bool ohne_jahre = hauptdialog != nullptr && hauptdialog->was_danach == was_danach_ohne_jahre;
    const Endwertung e = endwertung_aus_spiel(ohne_jahre);
    punkte = e.punkte;
    return e;
}

void FS_SPIELENDE::inhalt_zeichnen() {
    const Endwertung e = berechnen();
    // The score, and with it `punkte`, is computed before this check, so it stays current even
    // when nothing can be written.
    if (vorgaben == nullptr) return;
    const Endwertung_texte t = endwertung_texte(e, spieldaten->vorstandsstimmen);
    text(568, 128, t.stimmen);
    text(484, 222, t.firmenwert);
    text(484, 239, t.wert_punkte);
    text(484, 286, t.uebernahmen);
    text(484, 334, t.jahre);
    text(484, 351, t.jahres_punkte);
    text(484, 398, t.gesamt);
}

void FS_SPIELENDE::on_command(uint32_t id) {
    if (id == ID_LAGER_OK) on_lager_ok();
}

void FS_SPIELENDE::on_lager_ok() {
    schwaerzen();
    {
        // The canvas lives only inside this block, so it is released before the owner gets the
        // close message.
        platform::Canvas c = window_system()->canvas(id());
        c.use_palette(spieldaten->gelaende_grafik.palette);
    }
    melden(besitzer_, UM_SPIELENDE_SCHLIESSEN, 0, 0);
}
