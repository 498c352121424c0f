// Start-up and the end of the program.
#include "app/the_app.h"

#include <string>
#include <vector>

#include "app/fenster_anbindung.h"
#include "app/hauptfenster.h"
#include "app/hauptschleife.h"
#include "app/optionen_ini.h"
#include "app/um_nachrichten.h"
#include "app/verzeichnistabelle.h"
#include "gfx/bild_laden.h"
#include "land/landschaft.h"
#include "platform/core/background_work.h"
#include "platform/core/game_files.h"
#include "platform/core/game_random.h"
#include "platform/core/message_box.h"
#include "platform/headless/script.h"
#include "platform/platform.h"
#include "screens/fahrzeugkauf_skript.h"
#include "screens/produktion_skript.h"
#include "simulation/umgebungsgeraeusche.h"
#include "sound/sound_verwaltung.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "timetable/fahrplan_skript.h"
#include "vehicles/fahrzeug_liste.h"
#include "vehicles/fahrzeug_skript.h"

CTheApp* the_app = nullptr;

namespace {

constexpr int zeile_bilder = 0;
constexpr int spalte_programmverzeichnis = 2;  // every row of this column lies in the program directory

// What the picture and sound loaders need of the program: the missing-file box, whose Cancel ends the
// program through the main window, and the CD pause before a read from the CD.
void ladedienste_einrichten() {
    Bildlader_dienste dienste;
    dienste.fehlerbox = [](const std::string& text, const std::string& titel) {
        return platform::message_box(titel, text, platform::BoxButtons::retry_cancel) == platform::BoxResult::retry;
    };
    dienste.programm_beenden = [] {
        if (the_app != nullptr) the_app->mit_abbruch_enden();
        platform::platform().cursor().release();
        an_hauptfenster(UM_PROGRAMM_BEENDEN);
    };
    dienste.cd_pause = [] {
        if (sound_verwaltung != nullptr) sound_verwaltung->cd_pause();
    };
    dienste.cd_laufwerk = cd_laufwerk;
    bildlader_dienste_setzen(std::move(dienste));
}

// The control words and what the loop decided, for the scripted harness's state dump.
constexpr const char* dump_abschnitt = "steuerworte";

std::vector<std::string> steuerworte_zeilen() {
    if (spieldaten == nullptr) return {};
    const Spieldaten& s = *spieldaten;
    auto zeile = [](const char* name, int wert) { return std::string(name) + " " + std::to_string(wert); };
    return {zeile("spielart", s.spielart),
            zeile("spiel_beendet", s.spiel_beendet),
            zeile("pause", s.pause),
            zeile("dialog_offen", s.dialog_offen),
            zeile("fenster_offen", s.fenster_offen),
            zeile("ergebnis_gemeldet", s.ergebnis_gemeldet),
            zeile("vorstandsstimmen", s.vorstandsstimmen),
            zeile("ereignis_aktiv", s.ereignis_aktiv),
            zeile("schwierigkeit", s.schwierigkeit),
            zeile("karriere", levelparameter.karriere),
            zeile("aufgabe_erneut", s.aufgabe_erneut)};
}

}  // namespace

CTheApp::CTheApp() {
    the_app = this;
    fenster_dienste_anbinden();
    platform::script::set_dump_section(dump_abschnitt, steuerworte_zeilen);
    fahrzeug_skript_anmelden();
    fahrplan_skript_anmelden();
    fahrzeugkauf_skript_anmelden();
    produktion_skript_anmelden();
}

CTheApp::~CTheApp() {
    // A run that stops without the program's end (a harness script that just finishes) still takes
    // down what the start-up made.
    if (gestartet_) {
        delete hauptfenster;
        delete landschaft;
        fahrzeug_liste.alle_loeschen();
        delete spieldaten;
        bildlader_dienste_setzen({});
    }
    if (the_app != this) return;
    the_app = nullptr;
    platform::script::remove_dump_section(dump_abschnitt);
    fahrzeug_skript_abmelden();
    fahrplan_skript_abmelden();
    fahrzeugkauf_skript_abmelden();
    produktion_skript_abmelden();
}

bool CTheApp::InitInstance() {
    platform::Platform& plattform = platform::platform();
    gestartet_ = true;
    sound_verwaltung = nullptr;
    cd_laufwerk = platform::game_files().cd_drive_letter();
    taktlaenge = takt_vorgabe;
    geraeusch_zaehler = 0;
    platform::zufall_start(static_cast<uint32_t>(plattform.clock().wall_seconds()));

    spieldaten = new Spieldaten;
    for (int i = 0; i < gegner_anzahl; ++i) spieldaten->gegner[static_cast<size_t>(i)] = std::make_unique<Gegner>(i, i);

    const std::string programm(platform::GameFiles::program_directory());
    spieldaten->opt_sound = 1;
    ini_absage_ = optionen_lesen(*spieldaten, ini_pfad(programm));
    verzeichnistabelle_fuellen(*spieldaten, cd_laufwerk, programm);
    ladedienste_einrichten();
    plattform.windows().set_close_handler([] { an_hauptfenster(UM_PROGRAMM_BEENDEN); });

    new Landschaft;

    auto* fenster = new HAUPTFENSTER;
    m_pMainWnd = fenster;
    fenster->dienste.titeluhren_stellen = titeluhren_stellen;
    fenster->dienste.programm_ende = [this] { programm_ende(); };

    an_hauptfenster(UM_LOGO_OEFFNEN);
    plattform.busy_wait(logo_wartezeit);

    sound_verwaltung = new Sound_verwaltung(fenster->id(), &plattform.mixer(), &plattform.tracks());

    spieldaten->schrift_1.laden(spieldaten->pfad(zeile_bilder, "font_1.zbf"));
    spieldaten->kachel.laden(spieldaten->pfad(zeile_bilder, "tile.zbf"));
    spieldaten->schrift_2.laden(spieldaten->pfad(zeile_bilder, "font_2.zbf"));

    an_hauptfenster(UM_HAUPTMENUE_OEFFNEN);
    an_hauptfenster(UM_LOGO_SCHLIESSEN);
    spieldaten->landschaftstyp = 1;
    return true;
}

void CTheApp::programm_ende() {
    // The yearly save's write, should it still run, ends (with its box on a failure) before anything goes.
    platform::background_work().finish();
    delete landschaft;
    delete hauptfenster;  // pages, fonts and tile, default data, high scores
    m_pMainWnd = nullptr;
    fahrzeug_liste.alle_loeschen();
    // The taskbar and the autorun setting were never changed on this host: nothing to restore.
    if (spieldaten != nullptr) {
        const std::string ini = ini_pfad(spieldaten->pfade[zeile_bilder][spalte_programmverzeichnis]);
        optionen_schreiben(*spieldaten, ini, ini_absage_);
        delete spieldaten;  // with the sound manager and the rivals
    }
    platform::platform().end_program(ende_code_);
}
