/*
 * Runs the start menu page, laid on black at every paint. The title music is called for on every
 * paint, and the version text is written at the bottom left of the page picture. on_command maps
 * each button to a Wahl code: most choices blacken the screen and send the code to the owner,
 * quitting posts it instead, and continuing first checks that the last save file opens.
 */
#include "frontend/fs_hauptmenue.h"

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "platform/core/game_files.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

// Top to bottom, 160 x 32 each at page x 480.
constexpr Knopf knoepfe[] = {
    {ID_WEITERSPIELEN, 480, 23, 160, 32, 640},   {ID_SPIEL_LADEN, 480, 68, 160, 32, 800},
    {ID_NEUESSPIEL, 480, 113, 160, 32, 480},     {ID_NEUES_SCENARIO, 480, 158, 160, 32, 0},
    {ID_NEUE_MISSION, 480, 203, 160, 32, 160},   {ID_NEUE_KARRIERE, 480, 248, 160, 32, 320},
    {ID_EDITOR_STARTEN, 480, 293, 160, 32, 960}, {ID_BESTENLISTE, 480, 338, 160, 32, 1120},
    {ID_TUTORIAL, 480, 383, 160, 32, 1440},      {ID_BEENDEN, 480, 428, 160, 32, 1280},
};

constexpr std::string_view version = "v1.02e";
constexpr int ordner_grafik = 0;
constexpr int ordner_erweiterung = 9;
constexpr int ordner_spielstaende = 8;

}  // namespace

FS_START::~FS_START() {
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_stop();
}

void FS_START::oeffnen(platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    // The page picture comes from directory row 9, the strip from row 0.
    bilder_laden(ordner_erweiterung, "scr_0.zbf", ordner_grafik, "scb_0.zbf");
    fenster_erzeugen(besitzer, Umgebung::schwarz);
}

std::span<const Knopf> FS_START::knopftabelle() const { return knoepfe; }

void FS_START::OnPaint() {
    // Called on every paint, not only the first.
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_titelmusik();
    Vollbild_seite::OnPaint();
}

void FS_START::inhalt_zeichnen() {
    if (!seite.existiert() || !spieldaten->schrift_1.existiert() || vorgaben == nullptr) return;
    // Drawn at page (8, 462) in font 1, palette colour 10.
    seite.text(version, vorgaben->breiten_schrift_1, 8, 462, spieldaten->schrift_1, 16, 16, 10);
}

void FS_START::on_command(uint32_t id) {
    switch (id) {
    case ID_WEITERSPIELEN: on_weiterspielen(); break;
    case ID_SPIEL_LADEN: waehlen(laden); break;
    case ID_NEUESSPIEL: waehlen(neues_spiel); break;
    case ID_NEUES_SCENARIO: waehlen(scenario); break;
    case ID_NEUE_MISSION: waehlen(mission); break;
    case ID_NEUE_KARRIERE: waehlen(karriere); break;
    case ID_EDITOR_STARTEN: waehlen(editor); break;
    case ID_BESTENLISTE: waehlen(bestenliste); break;
    case ID_TUTORIAL: waehlen(tutorial); break;
    case ID_BEENDEN: on_beenden(); break;
    // ID_LOAD_ABBRUCH has no button in this table; it maps to nur_schliessen, code 15.
    case ID_LOAD_ABBRUCH: waehlen(nur_schliessen); break;
    default: break;
    }
}

void FS_START::on_weiterspielen() {
    // Only a last game that can be opened for reading and writing can be continued.
    if (!platform::game_files().open(spieldaten->pfad(ordner_spielstaende, "lastsave.lvl"),
                                     platform::OpenMode::read_write))
        return;
    waehlen(weiterspielen);
}

// Quitting neither blackens the screen nor sends: the code is posted, so the menu still exists
// when this returns.
void FS_START::on_beenden() { melden_spaeter(besitzer_, UM_HAUPTMENUE_GEWAEHLT, 0, beenden); }

void FS_START::waehlen(Wahl wahl) {
    // The screen is blackened first because the send may delete this window before it returns.
    schwaerzen();
    melden(besitzer_, UM_HAUPTMENUE_GEWAEHLT, 0, wahl);
}
