/*
 * Drives the load and save pop-ups, which share one button table. The load pop-up fills its list
 * from the slot list and remembers in zeilen_slot which slot each row stands for. On OK it reports
 * that slot through antwort and UM_LOAD_SCHLIESSEN. The save pop-up keeps the selected slot and
 * the typed description in step. On OK, if a level file already exists in the slot, it first opens
 * the overwrite question via UM_SAVE_FRAGE_OEFFNEN. Slot, text and length go out with
 * UM_SAVE_SCHLIESSEN only once that question has closed. Both pop-ups expose their state as script
 * lines.
 */
#include "frontend/popup_laden_speichern.h"

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "platform/core/window_system.h"
#include "state/spieldaten.h"
#include "state/spielstand_slots.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr platform::Rect ladeliste_feld{21, 63, 349, 250};
// The save list ends 17 pixels higher than the load list. The description line sits below both
// lists, at titel_ort.
constexpr platform::Rect speicherliste_feld{21, 63, 349, 233};
constexpr platform::Point titel_ort{32, 281};
constexpr int titel_breite = 316;

// Used by both pop-ups, so OK and cancel stand at the same places in each.
constexpr Knopf knoepfe[] = {
    {ID_LOAD_OK, 212, 311, 108, 40, 0},
    {ID_LOAD_ABBRUCH, 44, 311, 108, 40, 108},
};

// Editor games have their own set of slots, so every list and path call passes this flag.
bool editor() { return spieldaten->spielart == Spielart::editor; }

// Gives the row text for the script lines. A missing list gives an empty string. Bytes below 0x20,
// the ASCII control characters, become '?' so that no row can break a line of output.
std::string zeilen_text(const LISTBOX* liste, int r) {
    std::string t = liste != nullptr ? liste->zeilentext(r) : "";
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return t;
}

}  // namespace

// --- load ---

std::span<const Knopf> POPUP_LOAD::knopftabelle() const { return knoepfe; }
uint32_t POPUP_LOAD::standardknopf() const { return ID_LOAD_OK; }

void POPUP_LOAD::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool sichtbar) {
    bilder_laden(ordner_grafik, "scr_28.zbf", "scb_28.zbf");
    ueber_karte_erzeugen(panel, sichtbar);
    liste_erzeugen(ladeliste_feld);
    liste_fuellen();
}

void POPUP_LOAD::liste_fuellen() {
    // Reset first, so that both rows past the end of the list and "Leer" rows read -1, which
    // on_load_ok refuses.
    zeilen_slot.fill(-1);
    liste->leeren();
    int r = 0;
    for (const Listenzeile& z : ladeliste(editor())) {
        // Only 11 rows have a slot entry. Any further rows are dropped rather than appended.
        if (r >= static_cast<int>(zeilen_slot.size())) break;
        liste->zeile_anhaengen(z.text);
        zeilen_slot[static_cast<size_t>(r++)] = z.ladbar ? z.nummer : -1;
    }
    // The list and auswahl are both set to row 0, so they agree before any click.
    liste->waehlen(0);
    auswahl = 0;
}

void POPUP_LOAD::on_liste_gewaehlt() {
    // auswahl holds a row index until OK, when it is overwritten with the slot number.
    auswahl = liste->auswahl;
    liste_zeigen();
}

void POPUP_LOAD::on_command(uint32_t id) {
    if (id == ID_LOAD_OK) on_load_ok();
    if (id == ID_LOAD_ABBRUCH) on_load_abbruch();
}

void POPUP_LOAD::on_load_ok() {
    // An empty editor list, and a "Leer" row, have nothing to load: the pop-up stays.
    if (auswahl < 0 || auswahl >= liste->anzahl) return;
    // Example: if row 1 was built from the autosave, zeilen_slot[1] is 10, and slot 10 is what
    // gets reported.
    const int32_t s = zeilen_slot[static_cast<size_t>(auswahl)];
    if (s < 0) return;
    auswahl = s;
    antwort.slot = s;
    // An l of 0 tells the panel a slot was chosen; cancel sends 1.
    schliessen_melden(UM_LOAD_SCHLIESSEN, 0);
}

void POPUP_LOAD::on_load_abbruch() { schliessen_melden(UM_LOAD_SCHLIESSEN, 1); }

std::vector<std::string> POPUP_LOAD::skriptzeilen() const {
    std::vector<std::string> z{"load auswahl " + std::to_string(auswahl) + " zeilen " +
                               std::to_string(liste ? liste->anzahl : 0)};
    for (int r = 0; liste && r < liste->anzahl; ++r)
        z.push_back("load zeile " + std::to_string(r) + " " + std::to_string(zeilen_slot[static_cast<size_t>(r)]) +
                    " " + zeilen_text(liste.get(), r));
    return z;
}

// --- save ---

std::span<const Knopf> POPUP_SAVE::knopftabelle() const { return knoepfe; }
uint32_t POPUP_SAVE::standardknopf() const { return ID_LOAD_OK; }

void POPUP_SAVE::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool sichtbar) {
    bilder_laden(ordner_grafik, "scr_27.zbf", "scb_27.zbf");
    ueber_karte_erzeugen(panel, sichtbar);
    liste_erzeugen(speicherliste_feld);
    liste_fuellen();
}

void POPUP_SAVE::liste_fuellen() {
    liste->leeren();
    for (const Listenzeile& z : speicherliste(editor())) liste->zeile_anhaengen(z.text);
    liste->waehlen(0);
    slot = 0;
    titel_aus_zeile();
}

// An empty slot offers "Leer" as its description.
void POPUP_SAVE::titel_aus_zeile() { titel.setzen(liste->zeilentext(slot), schrift_1_breiten()); }

void POPUP_SAVE::inhalt_zeichnen() { titel.zeichnen(seite, titel_ort.x, titel_ort.y, titel_breite); }

void POPUP_SAVE::on_liste_gewaehlt() {
    // Clamped to 0..spielstand_slots - 1, so an out-of-range selection still names a real slot for
    // the description and the path.
    slot = std::clamp(liste->auswahl, 0, spielstand_slots - 1);
    titel_aus_zeile();
    titel.zeigen(*this, titel_ort.x, titel_ort.y, titel_breite);
    liste_zeigen();
}

// While the overwrite question is open, keys are ignored. A true result from titel.zeichen passes
// the key on to the list pop-up's handler; otherwise only the edited line is redrawn.
void POPUP_SAVE::OnChar(uint32_t zeichen) {
    if (frage) return;
    if (titel.zeichen(zeichen, schrift_1_breiten())) {
        Listen_popup::OnChar(zeichen);
        return;
    }
    titel.zeigen(*this, titel_ort.x, titel_ort.y, titel_breite);
}

void POPUP_SAVE::on_command(uint32_t id) {
    if (id == ID_LOAD_OK) on_load_ok();
    if (id == ID_LOAD_ABBRUCH) on_load_abbruch();
}

void POPUP_SAVE::on_load_ok() {
    // The question tests the level file: a slot saved without a description is still asked for.
    if (level_vorhanden(slot_pfad(slot, editor()))) {
        window_system()->send(id(), UM_SAVE_FRAGE_OEFFNEN);
        return;
    }
    melden_mit_antwort(0);
}

void POPUP_SAVE::on_load_abbruch() { melden_mit_antwort(1); }

// Fills antwort before the close message so the panel's handler can read it. An l of 0 means save,
// 1 means cancel.
void POPUP_SAVE::melden_mit_antwort(int32_t l) {
    antwort.slot = slot;
    antwort.text = titel.text;
    antwort.laenge = titel.laenge;
    schliessen_melden(UM_SAVE_SCHLIESSEN, l);
}

int32_t POPUP_SAVE::on_message(uint32_t code, uint32_t w, int32_t l) {
    if (code == UM_SAVE_FRAGE_OEFFNEN) {
        // A second request while the question is already open is ignored.
        if (frage) return 0;
        // The question is shown alone: the save pop-up shrinks to nothing meanwhile.
        window_system()->move_resize(id(), {0, 0, 0, 0});
        frage = std::make_unique<POPUP_SAVE_FRAGE>();
        frage->oeffnen_ueber(*this);
        return 0;
    }
    if (code == UM_SAVE_FRAGE_SCHLIESSEN) {
        frage.reset();
        // No cancels the whole save.
        melden_mit_antwort(l == 0 ? 0 : 1);
        return 0;
    }
    // All other messages go to the list pop-up's own handling.
    return Listen_popup::on_message(code, w, l);
}

std::vector<std::string> POPUP_SAVE::skriptzeilen() const {
    std::vector<std::string> z{"save slot " + std::to_string(slot) + " laenge " + std::to_string(titel.laenge) +
                                   " frage " + (frage ? "1" : "0"),
                               "save titel " + titel.text};
    for (int r = 0; liste && r < liste->anzahl; ++r)
        z.push_back("save zeile " + std::to_string(r) + " " + zeilen_text(liste.get(), r));
    return z;
}
