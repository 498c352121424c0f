/*
 * A building shop that arms a building type for placing instead of buying. Fixed tables assign
 * each type code to one of four tabs, a picture and an attractiveness line. Each tab lists only
 * the codes the catalogue offers in the current year and month, coloured by whether the player can
 * pay them. Opening remembers Spieldaten::bau_typ, starts on the tab that holds it, and the first
 * list fill selects that type and sets bau_typ to -1. OK arms the selected type if it can be paid
 * and reports 0; cancel restores the old type and reports 1.
 */
#include "screens/fs_gebaeude_kauf.h"

#include <cstring>
#include <string>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "state/katalog.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

// The OK and cancel buttons.
constexpr Knopf knoepfe[] = {
    {ID_GEBAUDE_OK, 148, 374, 108, 40, 0},
    {ID_GEBAUDE_ABBRIUCH, 148, 424, 108, 40, 108},
};

// The four tab lists are disjoint, 29 codes in all; Produktion is the longest with 10, within the
// 15 slots of gelistet.
constexpr int terminals[] = {0, 6, 32, 33};
constexpr int produktion[] = {14, 15, 16, 17, 18, 19, 20, 37, 38, 39};
constexpr int verkauf[] = {21, 22, 23, 24, 25, 26, 40, 41};
constexpr int stadt[] = {27, 28, 29, 30, 31, 42, 43};
constexpr FS_GEBAUDE_KAUF::Reiter reiter_liste[] = {
    {"Terminals", terminals},
    {"Produktion", produktion},
    {"Verkauf", verkauf},
    {"Stadtgeb\x1d" "ude", stadt},
};

// One building type's picture number n (of gks_n.zbf) and its attractiveness line.
struct Typangabe {
    int code;
    int bild;
    const char* attraktivitaet;
};
constexpr const char* fabrik = "Attraktivit\x1dt: -250";
constexpr const char* laden = "Attraktivit\x1dt: +100";
// Has exactly one entry for each of the 29 tab codes; the four terminal types carry an empty line.
constexpr Typangabe angaben[] = {
    {0, 23, ""},       {6, 27, ""},       {32, 36, ""},      {33, 37, ""},     {14, 9, fabrik},
    {15, 10, fabrik},  {16, 11, fabrik},  {17, 12, fabrik},  {18, 13, fabrik}, {19, 14, fabrik},
    {20, 15, fabrik},  {37, 38, fabrik},  {38, 39, fabrik},  {39, 40, fabrik}, {21, 0, laden},
    {22, 1, laden},    {23, 2, laden},    {24, 3, laden},    {25, 4, laden},   {26, 17, "Attraktivit\x1dt: +150"},
    {40, 41, laden},   {41, 42, laden},   {27, 29, laden},   {28, 30, "Attraktivit\x1dt: +200"},
    {29, 31, "Attraktivit\x1dt: +300"},   {30, 32, "Attraktivit\x1dt: +400"},
    {31, 33, "Attraktivit\x1dt: +500"},   {42, 34, "Attraktivit\x1dt: +750"},
    {43, 35, "Attraktivit\x1dt: +1000"},
};

constexpr int liste_typen_id = 1019;
constexpr int liste_reiter_id = 1022;
constexpr int liste_angaben_id = 1021;
constexpr platform::Rect reiter_feld{400, 74, 604, 142};
constexpr platform::Rect typen_feld{400, 155, 604, 342};
constexpr platform::Rect angaben_feld{400, 376, 604, 461};
constexpr int ordner_grafik = 0;
constexpr int ordner_bilder = 1;
constexpr int ordner_erweiterung = 10;
// For example, code 37 has picture 38 and is loaded from the extension folder, while code 20 has
// picture 15 and comes from ordner_bilder.
constexpr int erste_erweiterung = 34;  // pictures from here on lie with the extension set
constexpr const char* abschnitt = "gebaeude_kauf";

// Indexes the building type records directly by code; callers pass codes taken from the tab
// tables.
const Gebaude_typ& typ(int code) { return spieldaten->gebaeudetypen[static_cast<size_t>(code)]; }

// Linear search of the table; an unknown code gives null, which the callers turn into picture -1
// and an empty line.
const Typangabe* angabe(int code) {
    for (const Typangabe& a : angaben)
        if (a.code == code) return &a;
    return nullptr;
}

// Bounded by the field size, so a name that fills the fixed field still converts without a
// terminator.
std::string name(int code) { return {typ(code).name, strnlen(typ(code).name, sizeof typ(code).name)}; }

}  // namespace

std::span<const FS_GEBAUDE_KAUF::Reiter> FS_GEBAUDE_KAUF::reiter_tabelle() { return reiter_liste; }

// Returns the first tab that lists the code. -1 and unlisted codes give 0, so a shop opened with
// nothing armed starts on Terminals.
int FS_GEBAUDE_KAUF::reiter_von(int code) {
    for (size_t r = 0; r < std::size(reiter_liste); ++r)
        for (int c : reiter_liste[r].codes)
            if (c == code) return static_cast<int>(r);
    return 0;
}

int FS_GEBAUDE_KAUF::bildnummer(int code) {
    const Typangabe* a = angabe(code);
    return a != nullptr ? a->bild : -1;
}

const char* FS_GEBAUDE_KAUF::attraktivitaet(int code) {
    const Typangabe* a = angabe(code);
    return a != nullptr ? a->attraktivitaet : "";
}

// r is used as a table index without a check; availability comes from katalog for the current year
// and month.
std::vector<int> FS_GEBAUDE_KAUF::angebot(int r) {
    std::vector<int> codes;
    for (int code : reiter_liste[r].codes)
        if (katalog::gebaude_typ_im_angebot(typ(code), spieldaten->jahr, spieldaten->monat)) codes.push_back(code);
    return codes;
}

FS_GEBAUDE_KAUF::~FS_GEBAUDE_KAUF() {
    platform::script::remove_dump_section(abschnitt);
    reiterliste.reset();
    typliste.reset();
    angabenliste.reset();
}

std::span<const Knopf> FS_GEBAUDE_KAUF::knopftabelle() const { return knoepfe; }

uint32_t FS_GEBAUDE_KAUF::standardknopf() const { return ID_GEBAUDE_OK; }

// zeile is checked against the current fill, so an empty tab gives -1.
int FS_GEBAUDE_KAUF::gewaehlter_code() const {
    return zeile >= 0 && zeile < gelistet_anzahl ? gelistet[static_cast<size_t>(zeile)] : -1;
}

// bau_typ is read here, before OnCreate's first fill sets it to -1. The dump reports the tab, the
// row, each listed code with its row colour, and the type armed before.
void FS_GEBAUDE_KAUF::oeffnen(platform::Window& eltern, platform::Window& besitzer) {
    besitzer_ = besitzer.id();
    bau_typ_vorher = spieldaten->bau_typ;
    bilder_laden(ordner_grafik, "scr_gebk.zbf", ordner_grafik, "scb_gebk.zbf");
    reiter = reiter_von(bau_typ_vorher);
    platform::script::set_dump_section(abschnitt, [this] {
        std::string zeilen = "gebaeude_kauf zeilen";
        for (int k = 0; k < gelistet_anzahl; ++k)
            zeilen += " " + std::to_string(gelistet[static_cast<size_t>(k)]) + ":" +
                      std::to_string(typliste ? typliste->farben[static_cast<size_t>(k)] : 0);
        return std::vector<std::string>{"gebaeude_kauf reiter " + std::to_string(reiter),
                                        "gebaeude_kauf zeile " + std::to_string(zeile), zeilen,
                                        "gebaeude_kauf bau_typ_vorher " + std::to_string(bau_typ_vorher)};
    });
    fenster_erzeugen(eltern, Umgebung::kachel_beim_oeffnen);
}

// Fills the type list before adding the tabs, because that first fill, with neu set, is what
// selects the armed type and clears bau_typ.
int FS_GEBAUDE_KAUF::OnCreate() {
    Vollbild_seite::OnCreate();
    reiterliste = seitenliste(reiter_feld, liste_reiter_id, 1, UM_LISTE_GEWAEHLT);
    typliste = seitenliste(typen_feld, liste_typen_id, 1, UM_GEBAUDE_LISTE_GEWAEHLT);
    angabenliste = seitenliste(angaben_feld, liste_angaben_id, 0, 0);
    liste_fuellen(true);
    bild_laden();
    angaben_zeigen();
    for (const Reiter& r : reiter_liste) reiterliste->zeile_anhaengen(r.text);
    reiterliste->waehlen(reiter);
    return 0;
}

// With neu set, the row becomes that of spieldaten->bau_typ, or 0 if the type is not listed, and
// bau_typ becomes -1 so nothing is armed while the shop is open. Without neu the row is kept and
// only the rows and colours are rebuilt.
void FS_GEBAUDE_KAUF::liste_fuellen(bool neu) {
    typliste->leeren();
    gelistet_anzahl = 0;
    int b = 0;
    for (int code : angebot(reiter)) {
        typliste->zeile_anhaengen(name(code));
        typliste->zeilenfarbe_setzen(gelistet_anzahl, kaufliste::zeilenfarbe(typ(code).preis));
        if (code == spieldaten->bau_typ) b = gelistet_anzahl;
        gelistet[static_cast<size_t>(gelistet_anzahl++)] = code;
    }
    if (neu) {
        zeile = b;
        spieldaten->bau_typ = -1;
    }
    typliste->waehlen(zeile);
}

// Price, a blank row, the footprint, the catchment only when it is non-zero, and for every tab but
// Terminals the attractiveness line; code 14, for example, gets the factory line.
std::vector<std::string> FS_GEBAUDE_KAUF::angabenzeilen(int code, const Gebaude_typ& t) {
    std::vector<std::string> z{zahl_text(t.preis, Zahlart::preis, "Kaufpreis : "), "",
                               "Grundfl\x1d" "che : " + std::to_string(t.breite) + " x " + std::to_string(t.hoehe)};
    if (t.einzugsbereich != 0)
        z.push_back("Einzugsbereich : " + std::to_string(t.einzugsbereich) + " x " + std::to_string(t.einzugsbereich));
    if (reiter_von(code) != 0) z.emplace_back(attraktivitaet(code));
    return z;
}

// When the tab lists nothing, the facts box stays empty but is still scrolled to its top.
void FS_GEBAUDE_KAUF::angaben_zeigen() {
    angabenliste->leeren();
    const int code = gewaehlter_code();
    if (code >= 0)
        for (const std::string& z : angabenzeilen(code, typ(code))) angabenliste->zeile_anhaengen(z);
    angabenliste->erste_zeile_setzen(0);
}

// A code without a picture, or no selection, clears the picture instead of loading one.
void FS_GEBAUDE_KAUF::bild_laden() {
    const int n = bildnummer(gewaehlter_code());
    if (n < 0) {
        bild_.leeren();
    } else {
        const std::string datei = "gks_" + std::to_string(n) + ".zbf";
        bild_.laden(spieldaten->pfad(n < erste_erweiterung ? ordner_bilder : ordner_erweiterung, datei));
    }
    bild_.zeigen(*this);
}

void FS_GEBAUDE_KAUF::listen_zeichnen() {
    angabenliste->zeichnen(1);
    typliste->zeichnen(1);
    reiterliste->zeichnen(1);
}

// The page is drawn first, so the picture and lists are painted over it.
void FS_GEBAUDE_KAUF::OnPaint() {
    Vollbild_seite::OnPaint();
    bild_.zeigen(*this);
    listen_zeichnen();
}

// Picking the row already shown, or no row, causes no reload.
void FS_GEBAUDE_KAUF::on_typ_gewaehlt() {
    if (typliste->auswahl == zeile || typliste->auswahl < 0) return;
    zeile = typliste->auswahl;
    bild_laden();
    angaben_zeigen();
    listen_zeichnen();
}

// bau_typ is already -1 from the first fill, so the new tab opens on row 0.
void FS_GEBAUDE_KAUF::on_liste_gewaehlt() {
    if (reiterliste->auswahl == reiter || reiterliste->auswahl < 0) return;
    reiter = reiterliste->auswahl;
    zeile = 0;
    liste_fuellen(true);
    bild_laden();
    angaben_zeigen();
    listen_zeichnen();
}

// The rotation is reset even when the purchase is refused.
void FS_GEBAUDE_KAUF::on_gebaude_ok() {
    spieldaten->bau_drehung = 0;
    const int code = gewaehlter_code();
    // Refused without a word: the greyed row is the only hint.
    if (code < 0 || !kaufliste::leistbar(typ(code).preis)) return;
    spieldaten->bau_typ = code;
    schwaerzen();
    melden(besitzer_, UM_GEBAUDE_KAUF_SCHLIESSEN, 0, 0);
}

// If nothing was armed before, the map view's tool also returns to the pointer; l = 1 reports the
// cancel.
void FS_GEBAUDE_KAUF::on_gebaude_abbriuch() {
    spieldaten->bau_typ = bau_typ_vorher;
    schwaerzen();
    if (bau_typ_vorher == -1 && spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
    melden(besitzer_, UM_GEBAUDE_KAUF_SCHLIESSEN, 0, 1);
}

// Any key other than Enter is ignored, and Enter is passed to the base page only when the selected
// type can be paid.
void FS_GEBAUDE_KAUF::OnChar(uint32_t zeichen) {
    if (zeichen != 13) return;
    const int code = gewaehlter_code();
    if (code < 0 || !kaufliste::leistbar(typ(code).preis)) return;
    Vollbild_seite::OnChar(zeichen);
}

// Gathers the current prices of the tab in list order for kaufliste to compare with the row
// colours. It refills without neu, so the selected row stays.
void FS_GEBAUDE_KAUF::preise_pruefen() {
    std::vector<int64_t> preise;
    for (int code : angebot(reiter)) preise.push_back(typ(code).preis);
    if (!kaufliste::farben_veraltet(*typliste, preise)) return;
    liste_fuellen(false);
    typliste->zeichnen(1);
}

// Only the two list notifications are handled; w and l carry nothing used here.
int32_t FS_GEBAUDE_KAUF::on_message(uint32_t code, uint32_t /*w*/, int32_t /*l*/) {
    if (code == UM_GEBAUDE_LISTE_GEWAEHLT) on_typ_gewaehlt();
    else if (code == UM_LISTE_GEWAEHLT) on_liste_gewaehlt();
    return 0;
}

void FS_GEBAUDE_KAUF::on_command(uint32_t id) {
    switch (id) {
    case ID_GEBAUDE_OK: on_gebaude_ok(); break;
    case ID_GEBAUDE_ABBRIUCH: on_gebaude_abbriuch(); break;
    default: break;
    }
}
