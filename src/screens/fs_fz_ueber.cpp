/*
 * Shows the player's vehicles by kind, two at a time. oeffnen builds one fixed array of vehicle
 * pointers per kind from the vehicle list and restores the last tab from Spieldaten::fz_reiter.
 * Drawing shows the vehicles at erste and erste + 1 of the list chosen by reiter. The tab list
 * maps each shown row to a kind through zeilenliste, because the aircraft and ship tabs can be
 * missing. D stores the vehicle in gewaehlt and asks the owner to open its timetable, S centres
 * the map and closes, OK just closes, and fz_ueber_fenster lets vehicle deletion reach the open
 * lists.
 */
#include "screens/fs_fz_ueber.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/fenster_anbindung.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_liste.h"
#include "land/karte.h"
#include "platform/headless/script.h"
#include "screens/laden_angaben.h"
#include "screens/uebersicht_teile.h"
#include "state/produkt.h"
#include "state/spieldaten.h"
#include "vehicles/fahrplan_regeln.h"
#include "vehicles/fahrzeug_liste.h"

// Set by oeffnen and cleared by the destructor, but only while it still points at that overview.
FS_FZ_UEBER* fz_ueber_fenster = nullptr;

namespace {

namespace la = laden_angaben;

// OK, the two arrows, then the D and S buttons of column 0 (x 184 and 260) and of column 1 (x 444
// and 520), which sit 260 apart just as spalte_x does.
constexpr Knopf knoepfe[] = {
    {ID_PROD_OK, 8, 415, 92, 37, 80}, {ID_LEFT, 8, 246, 40, 37, 0},    {ID_RI, 60, 246, 40, 37, 40},
    {ID_D1, 184, 444, 68, 20, 172},   {ID_D2, 444, 444, 68, 20, 172}, {ID_S1, 260, 444, 68, 20, 240},
    {ID_S2, 520, 444, 68, 20, 240},
};

// Folder index handed to bilder_laden and to spieldaten->pfad for the page and the vehicle picture
// sheet.
constexpr int ordner_erweiterung = 9;
constexpr int reiterliste_id = 1020;
constexpr platform::Rect reiterfeld{12, 78, 100, 146};
constexpr int balken_y = 74;
constexpr platform::Rect eintragsfeld{116, 50, 624, 440};
constexpr int spalte_x[FS_FZ_UEBER::spalten] = {0, 260};
constexpr int bild_breite = 64, bild_hoehe = 48;
constexpr int text_x = 72;
// Stop k's station name is drawn at y 59 + 56k and its load symbols at 78 + 56k, symbol s at x0 +
// 36s; for example stop 2 puts its name at 171 and its symbols at 190.
constexpr int halt_y = 59, symbol_y = 78, halt_abstand = 56, symbol_abstand = 36;
constexpr uint8_t hell = 10;
constexpr int flugplatz = 32, hafen = 33;
// A tab with a building type is offered only when that type's jahr equals this value.
constexpr int jahr_von_anfang = 1959;

// One tab row: its caption, the list index 0..3 it shows, and the building type that must exist
// from the start.
struct Reiter {
    const char* text;
    int liste;
    int gebaeudetyp;  // shown only when this type exists from the start; -1 always
};
// Rows in display order; dropping the aircraft or ship row leaves the trailing entries of
// zeilenliste at -1.
constexpr Reiter reiter_zeilen[] = {{"LKW", 0, -1}, {"Zug", 1, -1}, {"Flugzeug", 2, flugplatz}, {"Schiff", 3, hafen}};

constexpr const char* abschnitt = "fz_ueber";

// Looks up the field at the stop's first coordinate and returns the name of the building on it.
// Returns an empty string when there is no field, no building, no building list or no name.
std::string stationsname(const Haltepunkt& h) {
    const Feld* f = karte_feld(h.x[0], h.y[0]);
    const Gebaude_basis* b = f != nullptr && f->gebaude() && gebaude_liste != nullptr ? gebaude_liste->bei(f->geb_num()) : nullptr;
    const char* name = b != nullptr ? b->name() : nullptr;
    return name != nullptr ? name : "";
}

}  // namespace

// The global is cleared only when it still names this overview, so a newer overview registered
// there keeps its entry.
FS_FZ_UEBER::~FS_FZ_UEBER() {
    platform::script::remove_dump_section(abschnitt);
    if (fz_ueber_fenster == this) fz_ueber_fenster = nullptr;
    reiterliste.reset();
    fahrzeugbilder.freigeben();
}

std::span<const Knopf> FS_FZ_UEBER::knopftabelle() const { return knoepfe; }
uint32_t FS_FZ_UEBER::standardknopf() const { return ID_PROD_OK; }

// Kinds 2, 3 and 4 all go to the train list; any other unnamed kind gets -1 and is never listed.
int FS_FZ_UEBER::liste_der_art(int art) {
    switch (art) {
    case Fahrzeug::art_lkw: return 0;
    case 2:
    case 3:
    case 4: return 1;
    case Fahrzeug::art_flugzeug: return 2;
    case Fahrzeug::art_schiff: return 3;
    default: return -1;
    }
}

// Models 0..8 share pictures by threes (0..2 give 0, 3..5 give 1, 6..8 give 2) and model 9 gives
// 3. From model 10 the picture is the model minus 6, so model 10 gives 4.
int FS_FZ_UEBER::bild_des_modells(int modell) { return modell < 10 ? modell / 3 : modell - 6; }

// Only one group of thousands is split off: 1234 gives 1.234, 1005 pads the rest 5 to 005, and
// 1234567 gives 1234.567. Values up to 999, negative ones included, are printed unchanged.
std::string FS_FZ_UEBER::kostentext(int32_t kosten) {
    if (kosten <= 999) return "Fahrtkosten: " + std::to_string(kosten) + ".-";
    const std::string rest = std::to_string(kosten % 1000);
    return "Fahrtkosten: " + std::to_string(kosten / 1000) + "." + std::string(3 - rest.size(), '0') + rest + ".-";
}

// Each list and the tab are set up before the window is created, because reiterliste_fuellen reads
// reiter and drawing reads the lists. The vehicle picture sheet is chosen by the first entry of
// spielerfarbe.
void FS_FZ_UEBER::oeffnen(platform::Window& eltern, platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    fz_ueber_fenster = this;
    fenster_dienste_anbinden();
    bilder_laden(ordner_erweiterung, "scr_uefz.zbf", ordner_erweiterung, "scb_uefz.zbf");
    const int farbe = spieldaten->spielerfarbe[0];
    fahrzeugbilder.laden(spieldaten->pfad(ordner_erweiterung, "uefs" + std::to_string(farbe) + ".zbf"));
    bereiche_anlegen(eintragsfeld);
    listen_aufbauen();
    reiter = spieldaten->fz_reiter;
    // One line with the tab, the left position and the four counts, then one line for each filled
    // column.
    platform::script::set_dump_section(abschnitt, [this] {
        std::vector<std::string> z{"fz_ueber reiter " + std::to_string(reiter) + " erster " + std::to_string(erste) +
                                   " anzahl " + std::to_string(anzahl[0]) + " " + std::to_string(anzahl[1]) + " " +
                                   std::to_string(anzahl[2]) + " " + std::to_string(anzahl[3])};
        for (int s = 0; s < spalten; ++s)
            if (const Fahrzeug* f = in_spalte(s))
                z.push_back("fz_ueber spalte " + std::to_string(s) + " nummer " + std::to_string(f->nummer) +
                            " modell " + std::to_string(f->modell) + " halt0 \"" + stationsname(f->halte[0]) + "\"");
        return z;
    });
    fenster_erzeugen(eltern, Umgebung::kachel_beim_zeichnen);
}

// The tab list sits in reiterfeld shifted by the page position and posts UM_LISTE_GEWAEHLT when a
// row is picked.
int FS_FZ_UEBER::OnCreate() {
    Vollbild_seite::OnCreate();
    reiterliste = std::make_unique<LISTBOX>();
    reiterliste->erzeugen(0, reiterfeld.offset(seite_x, seite_y), *this, reiterliste_id, &seite.surface(), &knopfleiste,
                          reiterfeld.left, reiterfeld.top, 1, UM_LISTE_GEWAEHLT);
    reiterliste->balken_y = balken_y;
    reiterliste_fuellen();
    return 0;
}

// Adds only the offered tabs and records each row's list in zeilenliste. If the stored reiter has
// no row, row 0 (trucks) is selected and reiter is reset to it. For example, a saved ships tab
// falls back to trucks when the harbour type does not exist from the start.
void FS_FZ_UEBER::reiterliste_fuellen() {
    reiterliste->leeren();
    zeilenliste.fill(-1);
    int zeile = 0, gewaehlte_zeile = 0;
    for (const Reiter& r : reiter_zeilen) {
        if (r.gebaeudetyp >= 0 && spieldaten->gebaeudetypen[static_cast<size_t>(r.gebaeudetyp)].jahr != jahr_von_anfang)
            continue;
        reiterliste->zeile_anhaengen(r.text);
        if (r.liste == reiter) gewaehlte_zeile = zeile;
        zeilenliste[static_cast<size_t>(zeile++)] = r.liste;
    }
    // A kind whose tab is not offered falls back to the trucks.
    reiter = zeilenliste[static_cast<size_t>(gewaehlte_zeile)];
    reiterliste->markieren(gewaehlte_zeile, 1);
    reiterliste->auswahl = gewaehlte_zeile;
}

// Walks the vehicle list in its own order. Only trains are filtered by besitzer. Each kind keeps
// at most plaetze (4096) vehicles, and later ones are dropped. The shown position goes back to the
// first vehicle.
void FS_FZ_UEBER::listen_aufbauen() {
    for (auto& l : listen) l.fill(nullptr);
    anzahl.fill(0);
    for (const auto& f : fahrzeug_liste.fahrzeuge) {
        const int k = liste_der_art(f->art);
        if (k < 0 || (k == 1 && f->besitzer != 0)) continue;
        auto& n = anzahl[static_cast<size_t>(k)];
        if (n >= plaetze) continue;
        listen[static_cast<size_t>(k)][static_cast<size_t>(n++)] = f.get();
    }
    erste = 0;
}

// reiter is clamped to 0..3, so an out-of-range tab reads a neighbouring count instead of indexing
// outside the array.
int FS_FZ_UEBER::gelistet() const { return anzahl[static_cast<size_t>(std::clamp(reiter, 0, arten - 1))]; }

// Column s shows entry erste + s; past the kind's count it gives null and the column stays empty.
Fahrzeug* FS_FZ_UEBER::in_spalte(int spalte) const {
    const int i = erste + spalte;
    const auto k = static_cast<size_t>(std::clamp(reiter, 0, arten - 1));
    if (i < 0 || i >= anzahl[k] || i >= plaetze) return nullptr;
    return listen[k][static_cast<size_t>(i)];
}

// The picture's source x is 64 × its picture number in the sheet. The model is clamped before it
// indexes the type records. The name is bounded by the record's field size, so a full field
// without a terminator still prints. Each stop shows letzter_ladeplatz + 1 symbols. An empty stop
// keeps its row, so the rows below do not move up. A product number at or above produkt_anzahl is
// drawn as symbol -1.
void FS_FZ_UEBER::spalte_zeichnen(const Fahrzeug& f, int x0) {
    puffer.kopieren_flaeche(fahrzeugbilder, x0, 0, bild_breite * bild_des_modells(f.modell), 0, bild_breite, bild_hoehe,
                            0, 1);
    const auto modell = static_cast<size_t>(std::clamp(f.modell, 0, fahrzeug_typ_anzahl - 1));
    const char* name = spieldaten->fahrzeugtypen[modell].name;
    la::schreiben(puffer, {name, strnlen(name, sizeof spieldaten->fahrzeugtypen[modell].name)}, x0 + text_x, -1, hell);
    la::schreiben(puffer, "Fahrzeugnummer: " + std::to_string(f.nummer), x0 + text_x, 16, hell);
    la::schreiben(puffer, kostentext(f.fahrtkosten), x0 + text_x, 36, hell);
    const int symbole = fahrplan::letzter_ladeplatz(f) + 1;
    for (int k = 0; k < halte_gezeigt; ++k) {
        const Haltepunkt& h = f.halte[static_cast<size_t>(k)];
        if (h.x[0] == Haltepunkt::leer) continue;
        la::schreiben(puffer, stationsname(h), x0, halt_y + halt_abstand * k, hell);
        for (int s = 0; s < symbole; ++s) {
            const int p = f.ladeauftraege[static_cast<size_t>(k)][static_cast<size_t>(s)].produkt;
            la::symbol_zeichnen(puffer, p < produkt_anzahl ? p : -1, x0 + symbol_abstand * s,
                                symbol_y + halt_abstand * k);
        }
    }
}

// Does nothing before the buffer exists; otherwise clears it, draws both columns, then shows the
// areas.
void FS_FZ_UEBER::eintraege_zeichnen() {
    if (!puffer.existiert()) return;
    puffer_leeren();
    for (int s = 0; s < spalten; ++s)
        if (const Fahrzeug* f = in_spalte(s)) spalte_zeichnen(*f, spalte_x[s]);
    bereiche_zeigen();
}

// Picking a row without a list or the tab already shown changes nothing; a new tab restarts at its
// first vehicle.
void FS_FZ_UEBER::on_liste_gewaehlt() {
    const int zeile = reiterliste->auswahl;
    if (zeile < 0 || zeile >= arten) return;
    const int liste = zeilenliste[static_cast<size_t>(zeile)];
    if (liste < 0 || liste == reiter) return;
    reiter = liste;
    reiterliste->zeichnen(1);
    erste = 0;
    eintraege_zeichnen();
}

// The overview stays open. The main window reads gewaehlt after UM_FAHRPLAN_OEFFNEN, so it must be
// set before the message is sent.
void FS_FZ_UEBER::on_d(int spalte) {
    Fahrzeug* f = in_spalte(spalte);
    if (f == nullptr) return;
    gewaehlt = f;
    schwaerzen();
    spieldaten->fahrplan_merken = 0;
    melden(besitzer_, UM_FAHRPLAN_OEFFNEN, 0, 0);
}

// The map is prepared before the close message with l = 1, so the owner finds the map centred on
// the vehicle.
void FS_FZ_UEBER::on_s(int spalte) {
    const Fahrzeug* f = in_spalte(spalte);
    if (f == nullptr) return;
    uebersicht::karte_vorbereiten(f->feld_x, f->feld_y);
    schliessen(1);
}

void FS_FZ_UEBER::on_prod_ok() { schliessen(0); }

// Stores the tab for the next opening. l tells the owner how it closed: 0 by OK, 1 by S.
void FS_FZ_UEBER::schliessen(int32_t l) {
    schwaerzen();
    spieldaten->fz_reiter = reiter;
    melden(besitzer_, UM_FZ_UEBER_SCHLIESSEN, 0, l);
}

// A vehicle of a kind without a list is searched in list 0. The later entries move down one place
// and the freed last slot is set to null. erste is left as it was.
void FS_FZ_UEBER::fahrzeug_entfernen(const Fahrzeug* fahrzeug) {
    if (fahrzeug == nullptr) return;
    if (gewaehlt == fahrzeug) gewaehlt = nullptr;
    const int k = std::max(liste_der_art(fahrzeug->art), 0);
    auto& liste = listen[static_cast<size_t>(k)];
    const auto it = std::find(liste.begin(), liste.end(), fahrzeug);
    if (it == liste.end()) return;
    std::move(it + 1, liste.end(), it);
    liste.back() = nullptr;
    --anzahl[static_cast<size_t>(k)];
}
