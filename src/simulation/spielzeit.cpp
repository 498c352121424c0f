// One simulation tick (a quarter of a month) and what a month start brings: interest, roll-over,
// the cities' and producers' month, the news and the market events.
#include "simulation/spielzeit.h"

#include <array>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "rivals/gegner_zug.h"
#include "simulation/marktereignisse.h"
#include "sound/sound_verwaltung.h"
#include "state/fenster_dienste.h"
#include "state/levelparameter.h"
#include "state/spiel_nachrichten.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

constexpr int wochen_je_monat = 4;
constexpr int monate_je_jahr = 12;
constexpr int erstes_spieljahr = 1960;
constexpr int letztes_spieljahr = 2060;
constexpr int produkt_monat = 2;
constexpr int typ_monat = 6;
constexpr int32_t ab_spielbeginn = 1959;
constexpr int nachrichten_effekt = 30;
constexpr int nachrichten_kanal = 5;

// The announced vehicle models: three truck bodies with new looks, the locomotives, then ships and
// aircraft, which need their station type from the start.
constexpr std::array<int, 11> neue_modelle{3, 6, 9, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr std::array<int, 3> schiffe{19, 20, 21};
constexpr std::array<int, 3> flugzeuge{22, 23, 24};
constexpr int hafen_typ = 33;
constexpr int flugplatz_typ = 32;
// Building types announced in July of their year, with the number the news pop-up takes.
struct Gebaeudenachricht {
    int typ;
    uint32_t nummer;
};
constexpr std::array<Gebaeudenachricht, 2> neue_gebaeude{{{14, 9}, {16, 11}}};

void nachrichtenton() {
    if (sound_verwaltung != nullptr) sound_verwaltung->abspielen(nachrichten_effekt, nachrichten_kanal, 0);
}

void neujahr() {
    if (spieldaten->jahr <= letztes_spieljahr) fenster::an_panel(UM_BILANZ_OEFFNEN);
    nachrichtenton();
    if (spieldaten->opt_autosave == 1) fenster::autosave();
}

void produktnachrichten() {
    Spieldaten& s = *spieldaten;
    for (int k = 0; k < produkt_anzahl; ++k) {
        Produkt& p = s.produkte[static_cast<size_t>(k)];
        if (p.jahr != s.jahr || !erzeugergruppe_im_level(p.hersteller)) continue;
        p.verfuegbar = 1;
        fenster::an_panel(UM_NEUES_PRODUKT_OEFFNEN, static_cast<uint32_t>(k));
        nachrichtenton();
    }
}

void fahrzeug_und_gebaeudenachrichten() {
    const Spieldaten& s = *spieldaten;
    auto modell_melden = [&s](int modell) {
        if (s.fahrzeugtypen[static_cast<size_t>(modell)].jahr != s.jahr) return;
        fenster::an_panel(UM_NEUES_FAHRZEUG_OEFFNEN, static_cast<uint32_t>(modell));
        nachrichtenton();
    };
    for (int m : neue_modelle) modell_melden(m);
    if (s.gebaeudetypen[hafen_typ].jahr == ab_spielbeginn)
        for (int m : schiffe) modell_melden(m);
    if (s.gebaeudetypen[flugplatz_typ].jahr == ab_spielbeginn)
        for (int m : flugzeuge) modell_melden(m);
    for (const Gebaeudenachricht& n : neue_gebaeude) {
        if (s.gebaeudetypen[static_cast<size_t>(n.typ)].jahr != static_cast<int16_t>(s.jahr)) continue;
        fenster::an_panel(UM_NEUES_GEBAUDE_OEFFNEN, n.nummer);
        nachrichtenton();
    }
}

void marktereignisse() {
    if (const auto nachricht = marktereignisse_monatsanfang(*spieldaten)) {
        fenster::an_panel(UM_SCENARIO_OEFFNEN, *nachricht);
        nachrichtenton();
    }
}

void monatsanfang() {
    const Spieldaten& s = *spieldaten;
    if (s.monat == 0) neujahr();
    if (s.monat == produkt_monat && s.jahr != erstes_spieljahr && s.jahr <= letztes_spieljahr) produktnachrichten();
    if (s.monat == typ_monat) fahrzeug_und_gebaeudenachrichten();
    marktereignisse();
}

// The roll-over at a new month: the calendar, interest and statistics, then the cities' month and
// the raw producers' output, in this order.
void monatswechsel() {
    Spieldaten& s = *spieldaten;
    gegner_monatsanfang();
    for (const auto& f : fahrzeug_liste.fahrzeuge) {
        if (f->am_halt_bleiben != 1) continue;
        f->am_halt_bleiben = 0;
        f->halt_wert[0] = 0;
        f->halt_haken[0] = 0;
    }
    s.monat = (s.monat + 1) % monate_je_jahr;
    zinsen_buchen();
    s.monatswechsel();
    if (s.monat == 0) {
        s.jahreswechsel();
        ++s.jahr;
    }
    if (static_cast<int8_t>(s.ereignis_pause) > 0) --s.ereignis_pause;
    fenster::datum_zeichnen();
    if (stadt_liste != nullptr) stadt_liste->monatstakt();
    if (gebaude_liste != nullptr) gebaude_liste->rohstoffe_takt();
}

}  // namespace

uint32_t taktlaenge = takt_vorgabe;

bool spiel_laeuft(const Spieldaten& spiel) { return spiel.spielart != Spielart::editor && spiel.spiel_beendet == 0; }

bool nicht_angehalten(const Spieldaten& spiel) { return spiel.dialog_offen == 0 && spiel.pause == 0; }

void spielzeit_takt(const std::function<void()>& zwischendurch) {
    Spieldaten& s = *spieldaten;
    s.woche = (s.woche + 1) % wochen_je_monat;
    gegner_takt();
    if (s.woche == 0) monatswechsel();
    s.landschaft_neu = 0;
    s.objekte_neu = 0;
    if (stadt_liste != nullptr) stadt_liste->takt();
    // The trees follow the month.
    if (s.woche == 0 && s.zeige_baeume == 1 && s.opt_jahreszeiten == 1) s.objekte_neu = 1;
    if (zwischendurch) zwischendurch();
    if (s.woche == 0) monatsanfang();
}
