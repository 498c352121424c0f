// One simulation tick (a quarter of a month) and what a month start brings: interest, roll-over,
// the cities' and producers' month, the news and the market events.
#include <array>

#include "app/hauptdialog.h"
#include "app/hauptschleife.h"
#include "app/marktereignisse.h"
#include "app/the_app.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaude_liste.h"
#include "cities/stadt_liste.h"
#include "rivals/gegner_zug.h"
#include "sound/sound_verwaltung.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/spiel_feld.h"

namespace {

// spielzeit_takt advances woche modulo this count, so every fourth tick wraps it to 0, and that
// wrap is what triggers monatswechsel and then monatsanfang.
constexpr int wochen_je_monat = 4;
constexpr int monate_je_jahr = 12;
constexpr int erstes_spieljahr = 1960;
// Up to and including this year, the new year opens the balance sheet and the product news run;
// after it, neither happens.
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

// Runs when monatswechsel has just rolled monat to 0 and incremented jahr, so jahr is already the
// new year. The balance sheet only opens through 2060, the sound always plays, and autosave runs
// only when the option is exactly 1 and the main window exists.
void neujahr() {
    if (spieldaten->jahr <= letztes_spieljahr) an_panel(UM_BILANZ_OEFFNEN);
    nachrichtenton();
    if (spieldaten->opt_autosave == 1 && hauptdialog != nullptr) hauptdialog->autosave();
}

// Each product whose year is the current one and whose producer group belongs to the level is
// flagged available and gets its own pop-up carrying its index. Products of other groups stay
// unavailable and make no sound.
void produktnachrichten() {
    Spieldaten& s = *spieldaten;
    for (int k = 0; k < produkt_anzahl; ++k) {
        Produkt& p = s.produkte[static_cast<size_t>(k)];
        if (p.jahr != s.jahr || !erzeugergruppe_im_level(p.hersteller)) continue;
        p.verfuegbar = 1;
        an_panel(UM_NEUES_PRODUKT_OEFFNEN, static_cast<uint32_t>(k));
        nachrichtenton();
    }
}

void fahrzeug_und_gebaeudenachrichten() {
    const Spieldaten& s = *spieldaten;
    // A model is announced only in the year its type lists, and only during the July pass that
    // monatsanfang makes.
    auto modell_melden = [&s](int modell) {
        if (s.fahrzeugtypen[static_cast<size_t>(modell)].jahr != s.jahr) return;
        an_panel(UM_NEUES_FAHRZEUG_OEFFNEN, static_cast<uint32_t>(modell));
        nachrichtenton();
    };
    for (int m : neue_modelle) modell_melden(m);
    if (s.gebaeudetypen[hafen_typ].jahr == ab_spielbeginn)
        for (int m : schiffe) modell_melden(m);
    if (s.gebaeudetypen[flugplatz_typ].jahr == ab_spielbeginn)
        for (int m : flugzeuge) modell_melden(m);
    for (const Gebaeudenachricht& n : neue_gebaeude) {
        // The building type's year is compared as a 16-bit value, so the current year is narrowed
        // before the comparison.
        if (s.gebaeudetypen[static_cast<size_t>(n.typ)].jahr != static_cast<int16_t>(s.jahr)) continue;
        an_panel(UM_NEUES_GEBAUDE_OEFFNEN, n.nummer);
        nachrichtenton();
    }
}

void marktereignisse() {
    // An empty result from the market events means nothing happened this month, so no pop-up and
    // no sound.
    if (const auto nachricht = marktereignisse_monatsanfang(*spieldaten)) {
        an_panel(UM_SCENARIO_OEFFNEN, *nachricht);
        nachrichtenton();
    }
}

// Called after monatswechsel, so monat and jahr already name the month that has just begun. For
// example, monat 0 is January of the year just entered. Market events are checked every month, not
// only at the special months.
void monatsanfang() {
    const Spieldaten& s = *spieldaten;
    if (s.monat == 0) neujahr();
    // Product news skip the first game year, 1960, and stop after 2060.
    if (s.monat == produkt_monat && s.jahr != erstes_spieljahr && s.jahr <= letztes_spieljahr) produktnachrichten();
    if (s.monat == typ_monat) fahrzeug_und_gebaeudenachrichten();
    marktereignisse();
}

// The roll-over at a new month: the calendar, interest and statistics, then the cities' month and
// the raw producers' output, in this order.
void monatswechsel() {
    Spieldaten& s = *spieldaten;
    gegner_monatsanfang();
    // Vehicles flagged to stay at their stop (am_halt_bleiben 1) are released at each roll-over.
    // Their first stop value and first hook are cleared together with the flag.
    for (const auto& f : fahrzeug_liste.fahrzeuge) {
        if (f->am_halt_bleiben != 1) continue;
        f->am_halt_bleiben = 0;
        f->halt_wert[0] = 0;
        f->halt_haken[0] = 0;
    }
    // Only the wrap from 11 to 0 increments jahr below, and jahreswechsel runs before that while
    // jahr still holds the old year.
    s.monat = (s.monat + 1) % monate_je_jahr;
    zinsen_buchen();
    s.monatswechsel();
    if (s.monat == 0) {
        s.jahreswechsel();
        ++s.jahr;
    }
    // The counter is read as a signed byte, so a value that reads as 0 or negative is left alone.
    // For example, 3 counts down to 0 over three months and then stays there.
    if (static_cast<int8_t>(s.ereignis_pause) > 0) --s.ereignis_pause;
    if (hauptdialog != nullptr) hauptdialog->datum_zeichnen();
    if (stadt_liste != nullptr) stadt_liste->monatstakt();
    if (gebaude_liste != nullptr) gebaude_liste->rohstoffe_takt();
}

}  // namespace

// Each tick runs in this order: the rivals' tick, the roll-over if woche wrapped, the city tick,
// the caller's hook, and only then the month-start news. The pop-ups therefore come after the view
// and the tick clock are updated. Both redraw flags are cleared every tick. objekte_neu is raised
// again only at a month start, and only when trees are shown and seasons are on.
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
    // The hook may be empty; when it is, nothing runs between the city tick and the month-start
    // news.
    if (zwischendurch) zwischendurch();
    if (s.woche == 0) monatsanfang();
}

void CTheApp::takt(uint32_t jetzt_takt) {
    // jetzt_takt is captured by value, so the tick clock records the time of this call. The info
    // area is only requested while the info tool is selected.
    spielzeit_takt([jetzt_takt] {
        if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
        spieldaten->uhr.takt.letzter = jetzt_takt;
        if (spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_INFO) an_panel(UM_INFO_ANZEIGEN);
        an_hauptfenster(UM_KH_UEBER_AKTUALISIEREN);
    });
}

// The :: prefix calls the free function of the same name, not this member.
void CTheApp::ereignis_starten() { ::ereignis_starten(*spieldaten); }

void CTheApp::ereignis_beenden() { ::ereignis_beenden(*spieldaten); }
