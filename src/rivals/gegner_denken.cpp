// The rival's state machine: one short step per call, all progress in the rival's fields.
#include <array>

#include "land/karte.h"
#include "platform/core/game_random.h"
#include "rivals/gegner.h"
#include "rivals/gegner_aufrufe.h"
#include "state/spieldaten.h"

namespace {

// A rival whose balance is at or below this, or that has failed hoechste_fehlversuche times, gives
// its turn up in state 1 instead of examining another city.
constexpr int64_t mindestgeld = 250'000;
constexpr int32_t hoechste_fehlversuche = 5;
// Calls between two route-search slices, and between two verbinden attempts in state 280. The
// counter is decremented first and acts only once it goes negative, so 75 means 75 idle calls and
// action on the 76th.
constexpr int32_t wartezeit = 75;
constexpr int32_t wartezeit_abriss = 32;  // tearing a failed route down runs faster
// When route_suchen leaves streckenlaenge at this value, suchscheibe lays no end node, keeps the
// state and waits only wartezeit_abriss calls.
constexpr int32_t abgebrochen = 50'000;   // route length of a failed search
constexpr int terminal_code = 6;          // rail terminal of orientation 0
constexpr int klang_linie_fertig = 30;
constexpr int klang_kanal = 5;
// The year that decides whether entscheiden may use shop 40 or 41, depending on the year of type
// 37 or 38.
constexpr int jahr_von_anfang = 1959;

struct Feldpunkt {
    int x;
    int y;
};

// The six fields beyond a terminal's platform ends whose blocks are levelled, by orientation.
std::array<Feldpunkt, 6> gleisenden(int x, int y, int r) {
    // For orientation 0 at (10, 5), this gives (9, 5), (14, 5), (9, 4), (14, 4), (9, 6) and (14,
    // 6): one column before x and one after the four-field platform, across three rows. Any
    // orientation other than 0, 1 or 2 takes the last layout.
    switch (r) {
        case 0: return {{{x - 1, y}, {x + 4, y}, {x - 1, y - 1}, {x + 4, y - 1}, {x - 1, y + 1}, {x + 4, y + 1}}};
        case 1: return {{{x + 1, y - 1}, {x + 1, y + 4}, {x, y - 1}, {x, y + 4}, {x + 2, y - 1}, {x + 2, y + 4}}};
        case 2: return {{{x - 1, y + 1}, {x + 4, y + 1}, {x - 1, y - 1}, {x + 4, y - 1}, {x - 1, y + 2}, {x + 4, y + 2}}};
        default: return {{{x, y - 1}, {x, y + 4}, {x - 1, y - 1}, {x - 1, y + 4}, {x + 1, y - 1}, {x + 1, y + 4}}};
    }
}

// Picks one of the base shop codes 21, 22 and 24 by the remainder of zufall() modulo 3.
int zufallsladen() {
    constexpr std::array<int32_t, 3> grundlaeden{21, 22, 24};
    return grundlaeden[static_cast<size_t>(platform::zufall() % 3)];
}

int jahr_des_typs(int code) { return spieldaten->gebaeudetypen[static_cast<size_t>(code)].jahr; }

}  // namespace

// Each call runs one step of the current state. The cases that break (3 to 10) reach the
// empty-list check after the switch, and all others return early. Steps move on by writing zustand
// themselves, so a state with no action stays where it is.
void Gegner::denken() {
    if (zustand == zustand_inaktiv) {
        inaktiv_schritt();
        return;
    }
    Gegner_aufrufe& a = *aufrufe;
    // zustand is copied because the called steps overwrite it, and the terminal cases still need
    // the state they were entered with.
    const int32_t z = zustand;
    switch (z) {
        case 1:
            if (spieldaten->geld[static_cast<size_t>(spieler)] <= mindestgeld || fehlversuche >= hoechste_fehlversuche) {
                zug_abgeben();
                return;
            }
            // Clears the job list before the city is checked, and resets cursor and schritt so the
            // plot pass of state 2 starts from its beginning.
            auftraege.leeren();
            a.stadt_pruefen(*this);
            cursor_loeschen();
            schritt = 0;
            return;
        case 2:
            a.bauplaetze_erzeugen(*this);
            // Plots are collected over 27 rows; only a finished pass without any is a city without plots.
            if (zustand == 3 && auftraege.anzahl == 0) neue_stadt_suchen();
            return;
        case 3: a.bauplaetze_bewerten(*this); break;
        case 4: a.bebauung_zaehlen(*this); break;
        case 5: a.bauplatz_einordnen(*this); break;
        case 6: a.raeumkosten_pruefen(*this); break;
        case 7:
        case 8:
        case 9: a.gelaende_erproben(*this); break;
        case 10: a.rohstoffe_suchen(*this); break;
        case 20:
            a.besten_auftrag_waehlen(*this);
            // A choice that keeps the state at 20 and yields a job goes straight to the product
            // choice in the same call.
            if (zustand == 20 && auftrag != nullptr) a.produkt_waehlen(*this);
            return;
        case 21: a.produkt_waehlen(*this); return;
        case 22: a.ladenterminal_planen(*this); return;
        case 24: a.fabrik_planen(*this); return;
        case 23: a.fabrikterminal_planen(*this); return;
        case 25: a.quellterminal_planen(*this); return;
        case 30: bauplatz_vorbereiten(); return;
        // A built shop leads to the factory site (140). Failure is treated like a failed check in
        // state 40, which only drops the job.
        case 40: errichten(ladencode, 140, 40); return;
        case 140: fabrikplatz_vorbereiten(); return;
        // Without a job the type is -1, so errichten takes its failure path.
        case 150: errichten(auftrag != nullptr ? auftrag->fabrikcode : -1, 50, 140); return;
        case 50: terminalplatz_vorbereiten(0); return;
        case 80: terminalplatz_vorbereiten(1); return;
        case 110: terminalplatz_vorbereiten(2); return;
        case 60: gleisenden_ebnen(0); return;
        case 90: gleisenden_ebnen(1); return;
        case 120: gleisenden_ebnen(2); return;
        case 70:
        case 100:
        case 130: {
            // States 70, 100 and 130 are terminals 0, 1 and 2. They go on to 80, 110 and 160, and
            // fail as check states 50, 80 and 110.
            const int nr = (z - 70) / 30;
            const int r = auftrag != nullptr ? auftrag->terminal_richtung[static_cast<size_t>(nr)] : -1;
            errichten(r >= 0 && r <= 3 ? terminal_code + r : -1, z == 130 ? 160 : z + 10, z - 20);
            return;
        }
        case 160:
            // State 180 then waits wartezeit calls before the first search slice of route 0;
            // states 170 and 190 do the same for route 1.
            zustand = 180;
            a.route_vorbereiten(*this, 0);
            wartezaehler = wartezeit;
            return;
        case 170:
            zustand = 190;
            a.route_vorbereiten(*this, 1);
            wartezaehler = wartezeit;
            return;
        case 180: suchscheibe(0); return;
        case 190: suchscheibe(1); return;
        case 181:
        case 182:
        case 183:
        case 184: endfeld_verbinden(0); return;
        case 191:
        case 192:
        case 193:
        case 194: endfeld_verbinden(1); return;
        case 200:
        case 201:
        case 202:
        case 203: strecke_verbinden(0); return;
        case 210:
        case 211:
        case 212:
        case 213: strecke_verbinden(1); return;
        case 220:
            zustand = 240;
            a.zuege_kaufen(*this);
            return;
        case zustand_fehlschlag:
            // Tears down the shop, the factory and terminals 0 to 2, wherever they were placed,
            // and then hands the turn on.
            abriss_bis(3);
            objekte_neu();
            zug_abgeben();
            return;
        case 240: linie_fertig(); return;
        case 250: a.linie_erweitern(*this); return;
        case 270: a.modernisieren(*this); return;
        case 280:
            if (--wartezaehler < 0) {
                a.verbinden(*this);
                wartezaehler = wartezeit;
            }
            return;
        case 290: a.fahrzeuge_kaufen(*this); return;
        case zustand_entscheiden: entscheiden(); return;
        default: return;  // a state no step knows does nothing
    }
    // The filter passes: an emptied job list is a city without plots.
    if (auftraege.anzahl == 0) neue_stadt_suchen();
}

void Gegner::terrain_neu() const {
    // Refreshes the view only when the landscape flag is set to 1; objekte_neu does the same for
    // the object flag.
    if (spieldaten->landschaft_neu == 1) aufrufe->ansicht_aktualisieren();
}

void Gegner::objekte_neu() const {
    if (spieldaten->objekte_neu == 1) aufrufe->ansicht_aktualisieren();
}

void Gegner::bauplatz_vorbereiten() {
    // Set first, so that a passing check moves on to erecting the shop. A job of kind 1 only has
    // its plot tested, a job of kind 2 has it cleared, and a zero result drops the job.
    zustand = 40;
    const int s = ladengroesse();
    if (auftrag != nullptr && auftrag->art == 1) {
        if (aufrufe->bauplatz_pruefen(*this, auftrag->laden_x, auftrag->laden_y, s, s) == 0) {
            auftrag_verwerfen();
        } else {
            terrain_neu();
        }
    }
    if (auftrag != nullptr && auftrag->art == 2) {
        if (aufrufe->bauplatz_raeumen(*this, auftrag->laden_x, auftrag->laden_y, s, s) == 0) {
            auftrag_verwerfen();
        } else {
            terrain_neu();
        }
    }
}

// The demolitions of a failed preparation: the shop, then the factory, then terminals 0 .. n - 1 of
// what is already standing (n -1: the shop alone).
void Gegner::abriss_bis(int terminals) {
    // A coordinate of -1 marks a building that was not placed and is skipped. For example,
    // terminals = 2 removes the shop, the factory and terminals 0 and 1.
    if (auftrag == nullptr) return;
    aufrufe->abreissen(*this, auftrag->laden_x, auftrag->laden_y);
    if (terminals < 0) return;
    if (auftrag->fabrik_x != -1) aufrufe->abreissen(*this, auftrag->fabrik_x, auftrag->fabrik_y);
    for (int i = 0; i < terminals; ++i) {
        const size_t n = static_cast<size_t>(i);
        if (auftrag->terminal_x[n] != -1) aufrufe->abreissen(*this, auftrag->terminal_x[n], auftrag->terminal_y[n]);
    }
}

void Gegner::fabrikplatz_vorbereiten() {
    const int code = auftrag != nullptr ? auftrag->fabrikcode : gegner_keine_angabe;
    // A code below gebaude_typ_anzahl gets its footprint tested. A passing test goes on to erect
    // the factory (150); anything else removes the shop and drops the job.
    if (code < gebaude_typ_anzahl) {
        const Gebaude_typ& t = spieldaten->gebaeudetypen[static_cast<size_t>(code)];
        if (aufrufe->bauplatz_pruefen(*this, auftrag->fabrik_x, auftrag->fabrik_y, t.breite, t.hoehe) != 0) {
            terrain_neu();
            zustand = 150;
            return;
        }
    }
    abriss_bis(-1);
    objekte_neu();
    auftrag_verwerfen();
}

void Gegner::terminalplatz_vorbereiten(int nr) {
    // terminal_nr is kept in the rival, because erecting the terminal later reads its position
    // through it.
    terminal_nr = nr;
    zustand = 60 + 30 * nr;
    if (auftrag != nullptr) {
        const size_t i = static_cast<size_t>(nr);
        // An even orientation lies along x on 4 by 2 fields, an odd one on 2 by 4. The site must
        // pass both the terrain test and the plot test, or the buildings before this terminal are
        // torn down.
        const bool laengs_x = auftrag->terminal_richtung[i] % 2 == 0;
        const int w = laengs_x ? 4 : 2;
        const int h = laengs_x ? 2 : 4;
        const int x = auftrag->terminal_x[i];
        const int y = auftrag->terminal_y[i];
        if (aufrufe->gelaende_pruefen(*this, x, y, w, h, -1) == 1 && aufrufe->bauplatz_pruefen(*this, x, y, w, h) != 0) {
            terrain_neu();
            return;
        }
    }
    abriss_bis(nr);
    objekte_neu();
    auftrag_verwerfen();
}

void Gegner::gleisenden_ebnen(int nr) {
    zustand = 70 + 30 * nr;
    if (auftrag == nullptr) return;
    const size_t i = static_cast<size_t>(nr);
    const int x = auftrag->terminal_x[i];
    const int y = auftrag->terminal_y[i];
    // Each of the six fields beyond the platform ends goes to flaeche_pruefen together with the
    // terminal's corner.
    for (const Feldpunkt& p : gleisenden(x, y, auftrag->terminal_richtung[i])) aufrufe->flaeche_pruefen(*this, p.x, p.y, x, y);
    terrain_neu();
}

// An erecting state: on to `weiter`, or, when nothing was built (the site changed since it was planned),
// the failure path of the check state `fehler` before it.
void Gegner::errichten(int typ, int32_t weiter, int32_t fehler) {
    if (typ >= 0 && aufrufe->gebaude_errichten(*this, typ)) {
        zustand = weiter;
        return;
    }
    // The error state says what already stands. State 40 has nothing, 140 has the shop alone, and
    // 50, 80 and 110 give (fehler - 50) / 30 = 0, 1 or 2 terminals to tear down along with the
    // shop and the factory.
    switch (fehler) {
        case 40: auftrag_verwerfen(); return;  // nothing of the line stands yet
        case 140: abriss_bis(-1); break;
        default: abriss_bis((fehler - 50) / 30); break;
    }
    objekte_neu();
    auftrag_verwerfen();
}

void Gegner::suchscheibe(int route) {
    // route_suchen advances such_x and such_y one slice toward the target. Only reaching it
    // without the abort length lays the target as the first node and goes on to the end-field
    // links.
    if (--wartezaehler >= 0) return;
    aufrufe->route_suchen(*this, such_x, such_y, ziel_x, ziel_y, route);
    if (such_x == ziel_x && such_y == ziel_y && streckenlaenge != abgebrochen) {
        strecke[static_cast<size_t>(route)].legen(ziel_x, ziel_y, 0);
        zustand = route == 0 ? 181 : 191;
    }
    wartezaehler = streckenlaenge == abgebrochen ? wartezeit_abriss : wartezeit;
}

void Gegner::endfeld_verbinden(int route) {
    const int erster = route == 0 ? 181 : 191;
    // States 181 to 184 test the direction bits 1, 2, 4 and 8; for example, 183 gives bit 4. After
    // 184, route 0 goes to 170 to prepare route 1, and route 1 goes to 200 to walk route 0's
    // nodes.
    const int bit = 1 << (zustand - erster);
    const Feld* f = karte_feld(ziel_x, ziel_y);
    if (f != nullptr && (f->gleisr() & bit) != 0) aufrufe->von_feld_verbinden(ziel_x, ziel_y, bit);
    zustand = zustand == erster + 3 ? (route == 0 ? 170 : 200) : zustand + 1;
}

void Gegner::strecke_verbinden(int route) {
    const int erster = route == 0 ? 200 : 210;
    Knotenstapel& st = strecke[static_cast<size_t>(route)];
    // An empty stack ends the walk: route 0 goes on to route 1 (210), and route 1 goes on to
    // buying trains (220).
    if (st.ist_leer()) {
        zustand = route == 0 ? 210 : 220;
        return;
    }
    const int bit = 1 << (zustand - erster);
    const int x = st.kopf->x;
    const int y = st.kopf->y;
    const Feld* f = karte_feld(x, y);
    if (f != nullptr && f->knoten() != 0 && (f->gleisr() & bit) != 0) aufrufe->verfolgen_und_verbinden(x, y, bit);
    // Each node gets four calls, one per direction bit. Only after the fourth is it popped, and
    // the next node starts again at bit 1.
    if (zustand == erster + 3) {
        int32_t nx = 0, ny = 0, nr = 0;
        st.nehmen(nx, ny, nr);
        zustand = erster;
    } else {
        ++zustand;
    }
}

void Gegner::linie_fertig() {
    if (auftrag == nullptr) {
        zug_abgeben();
        return;
    }
    // The job is copied into the line added at the shop's position. The line's own nummer and
    // naechste are put back afterwards, so its place in the chain survives the copy.
    const Gegner_linie job = *auftrag;
    zug_abgeben();
    Gegner_linie* l = linien.hinzufuegen(job.laden_x, job.laden_y);
    const int32_t nummer = l->nummer;
    Gegner_linie* naechste = l->naechste;
    *l = job;
    l->nummer = nummer;
    l->naechste = naechste;
    l->ladencode = static_cast<uint8_t>(ladencode);
    uebernahme_prozent = 100;
    aufrufe->linie_melden(spieler - 1);
    aufrufe->klang(klang_linie_fertig, klang_kanal, 0);
}

void Gegner::entscheiden() {
    const Gegner_profil& p = spieldaten->gegner_profile[static_cast<size_t>(profil)];
    // A single roll from 0 to 99 decides both questions. With neue_linie_prozent 30 and
    // ausbau_grenze 70, a roll of 50 extends the first line (250) and a roll of 85 modernises it
    // (270). Having no line at all always means a new one.
    const int r = platform::zufall() % 100;
    const bool neue_linie = r < p.neue_linie_prozent || linien.erster == nullptr;
    if (!neue_linie) {
        linie = linien.erster;
        vorgaenger = nullptr;
        zustand = r < p.ausbau_grenze ? 250 : 270;
        return;
    }
    fehlversuche = 0;
    // Five equal cases: three fixed base shops, and two that use shop 40 or 41 only if the year of
    // type 37 or 38 is jahr_von_anfang.
    switch (platform::zufall() % 5) {
        case 0: ladencode = 21; break;
        case 1: ladencode = 22; break;
        case 2: ladencode = 24; break;
        case 3: ladencode = jahr_des_typs(37) == jahr_von_anfang ? 40 : zufallsladen(); break;
        default: ladencode = jahr_des_typs(38) == jahr_von_anfang ? 41 : zufallsladen(); break;
    }
    zustand = zustand_stadtsuche;
    // Resets candidates, city and cursor, so that the city search starts empty.
    kandidaten.fill(gegner_keine_angabe);
    stadt = -1;
    kandidaten_anzahl = 0;
    stadt_index = 0;
    cursor_loeschen();
    schritt = 0;
}
