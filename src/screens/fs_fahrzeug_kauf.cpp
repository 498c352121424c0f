/*
 * A vehicle shop for trucks, trains, ships and aircraft; a per-kind Kaufdaten row picks its
 * images, list ids, close message, model range and remembered-choice entry. oeffnen records the
 * occasion (a vehicle to replace, or a map field), restores the remembered choice and, when opened
 * from the map, reserves the station place. OnCreate then fills the model list from angebot, loads
 * the picture and fills the info list. OK either replaces the vehicle and updates an open
 * timetable page, or buys at the station. It then reports the kind's close message; Cancel frees
 * the reservation and reports 1. Trucks are tracked by gruppe (model / 3) and variante (body), not
 * by row.
 */
#include "screens/fs_fahrzeug_kauf.h"

#include <algorithm>
#include <cstring>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_basis.h"
#include "platform/core/game_random.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "state/spieldaten.h"
#include "timetable/fahrplan_intern.h"
#include "timetable/fs_fahrplan_neu.h"
#include "vehicles/fahrzeug.h"

namespace {

constexpr Knopf knoepfe[] = {
    {ID_FAHRZEUG_OK, 148, 374, 108, 40, 0},
    {ID_FAHRZEUG_ABBRUCH, 148, 424, 108, 40, 108},
};

// What each shop does differently.
struct Kaufdaten {
    const char* name;  // in the dump
    const char* seite;
    const char* leiste;
    int seiten_ordner;
    int bild_ordner;
    uint32_t liste_nachricht;
    int liste_id;
    platform::Rect listenfeld;
    uint32_t schliessen;
    Modellreihe reihe;  // the locomotives' comes from the rail type
    int wahl;           // entry of Spieldaten::kauf_wahl; the locomotives' from the rail type
};
// daten indexes this table by Kaufart's value, so its rows must follow that order: truck, train,
// ship, aircraft. The train row leaves reihe and wahl empty because both come from the rail type.
constexpr Kaufdaten kaufdaten[] = {
    {"lkw", "scr_lkwk.zbf", "scb_lkwk.zbf", 0, 1, UM_LKW_LISTE_GEWAEHLT, 1020, {400, 74, 604, 216},
     UM_FAHRZEUG_KAUF_LKW_SCHLIESSEN, {0, 10}, 0},
    {"zug", "scr_lokk.zbf", "scb_lokk.zbf", 0, 1, UM_FAHRZEUG_LISTE_GEWAEHLT, 1019, {400, 74, 604, 227},
     UM_FAHRZEUG_KAUF_SCHLIESSEN, {}, -1},
    {"schiff", "scr_73.zbf", "scb_73.zbf", 9, 10, UM_FAHRZEUG_LISTE_GEWAEHLT, 1019, {400, 74, 604, 227},
     UM_FAHRZEUG_KAUF_SCHIFF_SCHLIESSEN, {19, 3}, 3},
    {"flugzeug", "scr_72.zbf", "scb_72.zbf", 9, 10, UM_FAHRZEUG_LISTE_GEWAEHLT, 1019, {400, 74, 604, 227},
     UM_FAHRZEUG_KAUF_FLUG_SCHLIESSEN, {22, 3}, 4},
};
constexpr int liste_angaben_id = 1021;
constexpr platform::Rect angaben_feld{392, 288, 604, 458};
constexpr int lkw_typen = 3;  // types 0..2 come in three bodies; the hybrid (type 3) in one
constexpr int km_h_je_stufe = 40;
constexpr const char* abschnitt = "fahrzeug_kauf";

const Kaufdaten& daten(Kaufart art) { return kaufdaten[static_cast<size_t>(art)]; }
const Fahrzeug_typ& typ(int modell) { return spieldaten->fahrzeugtypen[static_cast<size_t>(modell)]; }
std::string text(const char* feld, size_t groesse) { return {feld, strnlen(feld, groesse)}; }
// A speed code times 40, except code 1, which shows as 50. For example, code 3 gives "120".
std::string km_h(int stufe) { return std::to_string(stufe == 1 ? 50 : stufe * km_h_je_stufe); }

// Ships and aircraft show a fixed speed text by their second speed code.
std::string tempo_text(Kaufart art, int stufe) {
    struct Tempo {
        int stufe;
        const char* kmh;
    };
    constexpr Tempo schiffe[] = {{1, "50"}, {3, "120"}};
    constexpr Tempo flugzeuge[] = {{4, "660"}, {6, "820"}, {8, "980"}};
    const std::span<const Tempo> tabelle = art == Kaufart::schiff ? std::span<const Tempo>(schiffe) : flugzeuge;
    for (const Tempo& t : tabelle)
        if (t.stufe == stufe) return std::string("Geschwindigkeit:") + t.kmh + " km/h";
    // A code not in the table gives an empty line.
    return {};
}

}  // namespace

// Trucks offer the base model of each group of three bodies (0, 3, 6) and the hybrid 9 only when
// mit_hybrid is set. The other kinds offer whatever part of their model range modell_angeboten
// allows.
std::vector<int> Fahrzeugkauf_seite::angebot(Kaufart art, int wegart, bool mit_hybrid) {
    std::vector<int> modelle;
    if (art == Kaufart::lkw) {
        // The first truck is always on offer.
        modelle.push_back(0);
        for (int m : {3, 6})
            if (modell_angeboten(m)) modelle.push_back(m);
        if (mit_hybrid && modell_angeboten(9)) modelle.push_back(9);
        return modelle;
    }
    const Modellreihe r = art == Kaufart::zug ? lokreihe(wegart) : daten(art).reihe;
    for (int m = r.erstes; m < r.erstes + r.anzahl; ++m)
        if (modell_angeboten(m)) modelle.push_back(m);
    return modelle;
}

// Number and colour are joined without a separator: model 12 in colour 3 gives "fks_123.zbf".
std::string Fahrzeugkauf_seite::bildname(int nummer, int farbe) {
    return "fks_" + std::to_string(nummer) + std::to_string(farbe) + ".zbf";
}

std::vector<std::string> Fahrzeugkauf_seite::angaben(Kaufart art, int modell) { return angaben(art, modell, typ(modell)); }

// The lines are: the name (not for trucks), the kind text, a speed line for the kind, the cost per
// field and the price.
std::vector<std::string> Fahrzeugkauf_seite::angaben(Kaufart art, int modell, const Fahrzeug_typ& t) {
    std::vector<std::string> z;
    if (art != Kaufart::lkw) z.push_back(text(t.name, sizeof t.name));
    z.push_back(text(t.art, sizeof t.art));
    switch (art) {
    case Kaufart::lkw: z.push_back("Geschwindigkeit: " + km_h(t.tempo_2) + "/" + km_h(t.tempo_rampe) + " km/h"); break;
    case Kaufart::zug:
        z.push_back("Geschwindigkeit:" + std::to_string(t.tempo * km_h_je_stufe) + "/" + km_h(t.tempo_2) + " km/h");
        break;
    case Kaufart::schiff: {
        constexpr const char* kapazitaet[] = {"Kapazit\x1dt: 4 TE", "Kapazit\x1dt: 6 TE", "Kapazit\x1dt: 2 TE"};
        // The capacity follows the model's offset in the ship range, limited to 0..2. With the
        // range starting at 19, model 21 shows the third text and any later model shows it too.
        z.push_back(kapazitaet[std::clamp(modell - daten(art).reihe.erstes, 0, 2)]);
        z.push_back(tempo_text(art, t.tempo_2));
        break;
    }
    case Kaufart::flugzeug: z.push_back(tempo_text(art, t.tempo_2)); break;
    }
    z.push_back("Fahrtkosten/Feld: " + std::to_string(t.kosten_je_feld) + ".-");
    z.push_back(zahl_text(t.preis, Zahlart::preis, "Preis: "));
    return z;
}

Fahrzeugkauf_seite::~Fahrzeugkauf_seite() {
    platform::script::remove_dump_section(abschnitt);
    modellliste.reset();
    angabenliste.reset();
}

std::span<const Knopf> Fahrzeugkauf_seite::knopftabelle() const { return knoepfe; }

uint32_t Fahrzeugkauf_seite::standardknopf() const { return ID_FAHRZEUG_OK; }

// The inverse of oeffnen's modus = wegart - 2 for trains.
int Fahrzeugkauf_seite::wegart() const { return modus + 2; }

// The other kinds take their entry from the table: 0 for trucks, 3 for ships, 4 for aircraft.
// Trains use 1 for modus 2 and 2 for modus 3.
int Fahrzeugkauf_seite::wahl_eintrag() const {
    if (art_ != Kaufart::zug) return daten(art_).wahl;
    // Rail and monorail rows are remembered; the superconductor has one row only.
    return modus == 2 ? 1 : modus == 3 ? 2 : -1;
}

// A truck counts as chosen when its group's base model (gruppe * 3) is listed. The other kinds use
// the row, and any row outside the list, as in an empty list, gives -1.
int Fahrzeugkauf_seite::gewaehltes_modell() const {
    if (art_ == Kaufart::lkw) {
        const auto it = std::find(gelistet.begin(), gelistet.end(), gruppe * 3);
        return it != gelistet.end() ? *it : -1;
    }
    return zeile >= 0 && zeile < static_cast<int>(gelistet.size()) ? gelistet[static_cast<size_t>(zeile)] : -1;
}

// OnChar uses this to decide whether Enter may buy.
bool Fahrzeugkauf_seite::kaufbar() const {
    const int m = gewaehltes_modell();
    return m >= 0 && kaufliste::leistbar(typ(m).preis);
}

Gebaude_basis* Fahrzeugkauf_seite::station() const {
    // Only a shop opened from the map holds a station, and only the player's station of its kind.
    return ersetzt_ == nullptr ? kaufstation(art_, feld_x_, feld_y_) : nullptr;
}

// Every kind except aircraft reserves the map field. Aircraft take stand 1 if ist_belegt reports
// it as 0, else stand 2. Otherwise stellplatz stays 0 and nothing is reserved.
void Fahrzeugkauf_seite::reservieren() {
    Gebaude_basis* s = station();
    if (s == nullptr) return;
    if (art_ != Kaufart::flugzeug) {
        s->belegen(feld_x_, feld_y_);
        return;
    }
    stellplatz = s->ist_belegt(1, 0) == 0 ? 1 : s->ist_belegt(2, 0) == 0 ? 2 : 0;
    if (stellplatz != 0) s->belegen(stellplatz, 0);
}

// Mirrors reservieren, so an aircraft without a stand releases nothing.
void Fahrzeugkauf_seite::freigeben() {
    Gebaude_basis* s = station();
    if (s == nullptr) return;
    if (art_ != Kaufart::flugzeug)
        s->freigeben(feld_x_, feld_y_);
    else if (stellplatz != 0)
        s->freigeben(stellplatz, 0);
}

// A truck's remembered entry is a model number. Model 7 restores group 2, body 1, and a negative
// entry restores group 0, body 0. The other kinds restore a row, and the train's superconductor
// (no entry) starts at row 0.
void Fahrzeugkauf_seite::oeffnen(platform::Window& besitzer, const Anlass& anlass) {
    besitzer_ = besitzer.id();
    ersetzt_ = anlass.ersetzt;
    feld_x_ = anlass.feld_x;
    feld_y_ = anlass.feld_y;
    const Kaufdaten& k = daten(art_);
    bilder_laden(k.seiten_ordner, k.seite, k.seiten_ordner, k.leiste);
    const auto& wahl = spieldaten->kauf_wahl;
    if (art_ == Kaufart::lkw) {
        gruppe = wahl[0] < 0 ? 0 : wahl[0] / 3;
        variante = wahl[0] < 0 ? 0 : wahl[0] % 3;
    } else {
        // modus must be set before wahl_eintrag, which depends on it.
        if (art_ == Kaufart::zug) modus = anlass.wegart - 2;
        const int eintrag = wahl_eintrag();
        zeile = eintrag < 0 ? 0 : wahl[static_cast<size_t>(eintrag)];
    }
    // The place is reserved before the dump and the window, so both already show it.
    reservieren();
    platform::script::set_dump_section(abschnitt, [this] {
        std::string zeilen = "fahrzeug_kauf zeilen";
        for (size_t k = 0; k < gelistet.size(); ++k)
            zeilen += " " + std::to_string(gelistet[k]) + ":" + std::to_string(modellliste ? modellliste->farben[k] : 0);
        std::string platz = "fahrzeug_kauf platz -";
        if (station() != nullptr)
            platz = art_ == Kaufart::flugzeug ? "fahrzeug_kauf stellplatz " + std::to_string(stellplatz)
                                              : "fahrzeug_kauf platz " + std::to_string(feld_x_) + " " + std::to_string(feld_y_);
        return std::vector<std::string>{
            std::string("fahrzeug_kauf art ") + daten(art_).name,
            "fahrzeug_kauf modell " + std::to_string(gewaehltes_modell()) + " zeile " +
                std::to_string(modellliste ? modellliste->auswahl : -1),
            zeilen, "fahrzeug_kauf bild " + std::to_string(bildnummer), platz, angaben_zeile()};
    });
    fenster_erzeugen(besitzer, Umgebung::kachel_beim_oeffnen);
}

// liste_fuellen settles gruppe or zeile first; bild_laden and angaben_zeigen both depend on them.
int Fahrzeugkauf_seite::OnCreate() {
    Vollbild_seite::OnCreate();
    const Kaufdaten& k = daten(art_);
    modellliste = seitenliste(k.listenfeld, k.liste_id, 1, k.liste_nachricht);
    angabenliste = seitenliste(angaben_feld, liste_angaben_id, 0, 0);
    liste_fuellen();
    bild_laden();
    angaben_zeigen();
    return 0;
}

// The hybrid is listed only while variante is 0. A truck list always holds model 0, so letzte is
// never -1 there. For example, with group 3 and variante 1 the list is 0, 3, 6, and the group
// falls back to the last of them. Trains keep their restored row unchanged.
void Fahrzeugkauf_seite::liste_fuellen() {
    modellliste->leeren();
    gelistet = angebot(art_, wegart(), variante == 0);
    for (size_t k = 0; k < gelistet.size(); ++k) {
        const Fahrzeug_typ& t = typ(gelistet[k]);
        modellliste->zeile_anhaengen(text(t.name, sizeof t.name));
        modellliste->zeilenfarbe_setzen(static_cast<int>(k), kaufliste::zeilenfarbe(t.preis));
    }
    const int letzte = static_cast<int>(gelistet.size()) - 1;
    if (art_ == Kaufart::lkw) {
        // A type no longer listed (a hybrid while a body variant is chosen) falls back to the last row.
        if (gewaehltes_modell() < 0) gruppe = gelistet[static_cast<size_t>(letzte)] / 3;
        modellliste->waehlen(static_cast<int>(std::find(gelistet.begin(), gelistet.end(), gruppe * 3) - gelistet.begin()));
        return;
    }
    // Ships and aircraft remembered from a later game come down to the last row listed.
    if (art_ != Kaufart::zug && zeile > letzte) zeile = std::max(letzte, 0);
    modellliste->waehlen(zeile);
}

// Trucks show the body chosen by variante: group 1 with variante 2 shows model 5. The list is
// scrolled back to its top.
void Fahrzeugkauf_seite::angaben_zeigen() {
    angabenliste->leeren();
    const int m = gewaehltes_modell();
    if (m >= 0)
        for (const std::string& z : angaben(art_, art_ == Kaufart::lkw ? m + variante : m)) angabenliste->zeile_anhaengen(z);
    angabenliste->erste_zeile_setzen(0);
}

// The dump line of the info list, with one printable text per row.
std::string Fahrzeugkauf_seite::angaben_zeile() const {
    std::string z = "fahrzeug_kauf angaben";
    for (int k = 0; angabenliste && k < angabenliste->anzahl; ++k) z += " | " + platform::script::printable(angabenliste->zeilentext(k));
    return z;
}

// Trucks of groups 0..2 get a random body on each load; the hybrid uses m + variante. Ships are
// always drawn in colour 0, the other kinds in the player's colour.
void Fahrzeugkauf_seite::bild_laden() {
    const int m = gewaehltes_modell();
    if (m < 0) {
        bildnummer = -1;
        bild_.leeren();
    } else {
        bildnummer = m;
        // A truck of the first three types shows one of its bodies, drawn anew each time.
        if (art_ == Kaufart::lkw) bildnummer = gruppe < lkw_typen ? m + platform::zufall() % 3 : m + variante;
        const int farbe = art_ == Kaufart::schiff ? 0 : spieldaten->spielerfarbe[0];
        bild_.laden(spieldaten->pfad(daten(art_).bild_ordner, bildname(bildnummer, farbe)));
    }
    bild_.zeigen(*this);
}

void Fahrzeugkauf_seite::listen_zeichnen() {
    angabenliste->zeichnen(1);
    modellliste->zeichnen(1);
}

// The picture and both lists are drawn over the page background after each paint.
void Fahrzeugkauf_seite::OnPaint() {
    Vollbild_seite::OnPaint();
    bild_.zeigen(*this);
    listen_zeichnen();
}

// For trucks only a change of group reloads. The other kinds reload on any selection, even the
// same row.
void Fahrzeugkauf_seite::on_liste_gewaehlt() {
    const int row = modellliste->auswahl;
    if (row < 0 || row >= static_cast<int>(gelistet.size())) return;
    if (art_ == Kaufart::lkw) {
        const int neu = gelistet[static_cast<size_t>(row)] / 3;
        if (neu == gruppe) return;
        gruppe = neu;
    } else {
        zeile = row;
    }
    bild_laden();
    angaben_zeigen();
    listen_zeichnen();
}

// A train's or ship's row is remembered even when the price then refuses the purchase, for example
// in kauf_wahl[1] for rail.
void Fahrzeugkauf_seite::on_fahrzeug_ok() {
    if (art_ == Kaufart::lkw) variante = 0;
    const int m = gewaehltes_modell();
    // An empty list sells nothing.
    if (m < 0) return;
    Spieldaten& d = *spieldaten;
    const int eintrag = wahl_eintrag();
    if (art_ != Kaufart::lkw && eintrag >= 0) d.kauf_wahl[static_cast<size_t>(eintrag)] = zeile;
    // Refused without a word: the greyed row is the only hint.
    if (!kaufliste::leistbar(typ(m).preis)) return;
    // The old model is read before the replacement so that the timetable page can compare the two.
    if (ersetzt_ != nullptr) {
        const int alt = ersetzt_->modell;
        fahrzeug_ersetzen(*ersetzt_, m);
        fahrplan_nachfuehren(alt, m);
    } else {
        Gebaude_basis* s = station();
        // Without a station, OK returns with the page still open and nothing is reported.
        if (s == nullptr) return;
        if (art_ == Kaufart::lkw) d.kauf_wahl[0] = m;
        // A truck takes the reservation over; the others let it go just before they stand there.
        if (art_ != Kaufart::lkw) freigeben();
        fahrzeug_kaufen(art_, *s, feld_x_, feld_y_, m, wegart());
    }
    schwaerzen();
    melden(besitzer_, daten(art_).schliessen, 0, 0);
}

// Works only while a timetable page is open. A truck's body is its model % 3: going from 4 to 5
// (body 1 to 2) clears the first order of every stop and redraws the boards. Its products are
// refilled either way. A ship's last loading place is computed again from the replaced vehicle.
// Trains and aircraft leave the page as it is.
void Fahrzeugkauf_seite::fahrplan_nachfuehren(int alt, int neu) const {
    FS_FAHRPLAN_NEU* seite = fahrplan_fenster;
    if (seite == nullptr) return;
    if (art_ == Kaufart::lkw) {
        // Another body takes other goods: the orders of the old one go.
        if (neu % 3 != alt % 3) {
            for (size_t halt = 0; halt < Fahrzeug::halte_anzahl; ++halt)
                seite->ladeplan[halt * Fahrzeug::ladeauftraege_je_halt] = Ladeauftrag::kein_produkt;
            seite->tafel_zeichnen_lkw();
            seite->haltenamen_zeichnen();
        }
        seite->produkte_fuellen();
    } else if (art_ == Kaufart::schiff) {
        seite->letzter_ladeplatz = fahrplan::letzter_ladeplatz(*ersetzt_);
        seite->ladeplatz_markieren();
    }
}

// The page is hidden and the reservation released before the owner gets the close message with 1.
void Fahrzeugkauf_seite::on_fahrzeug_abbruch() {
    schwaerzen();
    freigeben();
    melden(besitzer_, daten(art_).schliessen, 1, 0);
}

// Only Enter is passed on, and only while the chosen model is affordable; every other key is
// ignored.
void Fahrzeugkauf_seite::OnChar(uint32_t zeichen) {
    if (zeichen != 13 || !kaufbar()) return;
    Vollbild_seite::OnChar(zeichen);
}

// The list is rebuilt only when the number of models on offer changed or the row colours no longer
// fit the current prices. Which models are listed is not compared.
void Fahrzeugkauf_seite::preise_pruefen() {
    std::vector<int64_t> preise;
    for (int m : angebot(art_, wegart(), variante == 0)) preise.push_back(typ(m).preis);
    if (preise.size() == gelistet.size() && !kaufliste::farben_veraltet(*modellliste, preise)) return;
    liste_fuellen();
    modellliste->zeichnen(1);
}

// Reacts only to this kind's list message; every other code is ignored.
int32_t Fahrzeugkauf_seite::on_message(uint32_t code, uint32_t /*w*/, int32_t /*l*/) {
    if (code == daten(art_).liste_nachricht) on_liste_gewaehlt();
    return 0;
}

void Fahrzeugkauf_seite::on_command(uint32_t id) {
    switch (id) {
    case ID_FAHRZEUG_OK: on_fahrzeug_ok(); break;
    case ID_FAHRZEUG_ABBRUCH: on_fahrzeug_abbruch(); break;
    default: break;
    }
}
