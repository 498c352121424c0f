/*
 * Loads a mission or career briefing from its text file into a display-only list pop-up.
 * briefing_lesen reads the file, and briefing_zeilen cuts it into rows of at most 99 font-coded
 * characters. text_laden fills the list and asks again through an error box while the file stays
 * missing. The subclasses supply only the file path, picture number, script name, close message
 * and buttons. Each stores its group or career number before the shared oeffnen runs, because that
 * call already reads the text through textpfad.
 */
#include "frontend/popup_briefing.h"

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/bild_laden.h"
#include "platform/core/game_files.h"
#include "platform/core/text_codes.h"
#include "platform/platform.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/spielstand_slots.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr platform::Rect textfeld{0, 60, 356, 298};
constexpr size_t zeilenlaenge = 99;

constexpr Knopf mission_knoepfe[] = {{ID_PROD_OK, 128, 311, 108, 40, 0}};
constexpr Knopf karriere_knoepfe[] = {{ID_PROD_OK, 212, 311, 108, 40, 0}, {ID_PROD_ABBRUCH, 44, 311, 108, 40, 108}};

}  // namespace

std::vector<std::string> briefing_zeilen(std::string_view inhalt) {
    std::vector<std::string> zeilen;
    while (!inhalt.empty()) {
        const size_t ende = inhalt.find('\n');
        std::string_view zeile = inhalt.substr(0, ende);
        inhalt = ende == std::string_view::npos ? std::string_view{} : inhalt.substr(ende + 1);
        // Drops the CR of a CR LF ending so it never reaches the list.
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        do {
            std::string teil(zeile.substr(0, zeilenlaenge));
            // Every byte goes through the font's code table, not only the umlauts.
            for (char& c : teil) c = static_cast<char>(platform::text_codes::font_code(static_cast<uint8_t>(c)));
            // Example: a 250-character line gives rows of 99, 99 and 52. An empty line still
            // yields one empty row through the do-while, while a final newline adds no row.
            zeilen.push_back(std::move(teil));
            zeile.remove_prefix(std::min(zeile.size(), zeilenlaenge));
        } while (!zeile.empty());
    }
    return zeilen;
}

std::optional<std::string> briefing_lesen(std::string_view pfad) {
    auto datei = platform::game_files().open(pfad, platform::OpenMode::read);
    if (!datei) return std::nullopt;
    std::string inhalt, zeile;
    while (datei->read_line(zeile, 4096)) inhalt += zeile;
    return inhalt;
}

std::string fehlender_text(std::string_view pfad) {
    // The literal is split after the hex escape because an escape takes every following hex digit,
    // and 'f' is one.
    return "Folgende Textdatei konnte nicht gefunden werden:\n " + std::string(pfad) +
           " \n Pr\xfc" "fen Sie ob die Datei vorhanden ist bzw. ob die CD eingelegt ist";
}

uint32_t Briefing_popup::standardknopf() const { return ID_PROD_OK; }

void Briefing_popup::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t l, bool sichtbar) {
    // The level is stored first so that both paths below read the new level's text.
    stufe = l;
    // A second request while the window exists only reloads the text and invalidates the window;
    // pictures and list are not rebuilt.
    if (id().valid()) {
        // Asked for again while open: the new text in the same window.
        text_laden();
        platform::platform().windows().invalidate(id());
        return;
    }
    const std::string n(bildnummer());
    bilder_laden(ordner_grafik, "scr_" + n + ".zbf", "scb_" + n + ".zbf");
    cursor_zur_mitte = true;
    ueber_karte_erzeugen(panel, sichtbar);
    liste_erzeugen(textfeld, false);
    // The CD pauses while the file is read and resumes only when music is not locked.
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_pause();
    text_laden();
    if (sound_verwaltung != nullptr && spieldaten->musik_gesperrt == 0) sound_verwaltung->cd_fortsetzen();
}

void Briefing_popup::text_laden() {
    const std::string pfad = textpfad();
    liste->leeren();
    // Each failed read shows the error box. A true answer retries, while a missing box or any
    // other answer leaves the loop.
    for (;;) {
        if (const auto inhalt = briefing_lesen(pfad)) {
            for (const std::string& z : briefing_zeilen(*inhalt)) liste->zeile_anhaengen(z);
            return;
        }
        const Bildlader_dienste& d = bildlader_dienste();
        if (!d.fehlerbox || !d.fehlerbox(fehlender_text(pfad), std::string(fehlerbox_titel))) break;
    }
    // Reached only after giving up: the cursor is freed and the program ends if that service is
    // set.
    cursor_freigeben();
    if (bildlader_dienste().programm_beenden) bildlader_dienste().programm_beenden();
}

void Briefing_popup::on_command(uint32_t befehl) {
    // OK answers 0 and restart answers 1, but restart counts only when its button is in the
    // current table.
    if (befehl == ID_PROD_OK) schliessen_melden(schliessen_nachricht(), 0);
    else if (befehl == ID_PROD_ABBRUCH && knopf(ID_PROD_ABBRUCH) != nullptr) schliessen_melden(schliessen_nachricht(), 1);
}

std::vector<std::string> Briefing_popup::skriptzeilen() const {
    // The header line names the pop-up, the level and the row count, plus " neu_starten" when the
    // restart button exists; one line per list row follows.
    std::vector<std::string> z{std::string(name()) + " stufe " + std::to_string(stufe) + " zeilen " +
                               std::to_string(liste ? liste->anzahl : 0) +
                               (knopf(ID_PROD_ABBRUCH) != nullptr ? " neu_starten" : "")};
    for (int r = 0; liste && r < liste->anzahl; ++r) z.push_back(std::string(name()) + " zeile " + liste->zeilentext(r));
    return z;
}

// --- mission ---

void POPUP_MISSION_TEXT::oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) {
    // Stored before the base oeffnen, whose text_laden reads it through textpfad.
    gruppe = w;
    Briefing_popup::oeffnen(panel, w, l, sichtbar);
}

std::string POPUP_MISSION_TEXT::textpfad() const { return mission_text_pfad(gruppe, stufe); }
uint32_t POPUP_MISSION_TEXT::schliessen_nachricht() const { return UM_MISSION_TEXT_SCHLIESSEN; }
std::span<const Knopf> POPUP_MISSION_TEXT::knopftabelle() const { return mission_knoepfe; }

// --- career ---

void POPUP_KARRIERE_TEXT::oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t l, bool sichtbar) {
    // Stored before the base oeffnen, whose text_laden reads it through textpfad.
    karriere = w;
    Briefing_popup::oeffnen(panel, w, l, sichtbar);
}

std::string POPUP_KARRIERE_TEXT::textpfad() const { return karriere_text_pfad(karriere, stufe); }
uint32_t POPUP_KARRIERE_TEXT::schliessen_nachricht() const { return UM_KARRIERE_TEXT_SCHLIESSEN; }

// The restart button only when the briefing was asked for again during play.
std::span<const Knopf> POPUP_KARRIERE_TEXT::knopftabelle() const {
    // aufgabe_erneut 1 gives OK and restart; any other value gives OK alone.
    return std::span<const Knopf>(karriere_knoepfe).first(spieldaten->aufgabe_erneut == 1 ? 2 : 1);
}

void POPUP_KARRIERE_TEXT::OnPaint() {
    // The cursor is confined to the window on each paint, before the list is drawn.
    if (id().valid()) platform::platform().cursor().confine(platform::platform().windows().window_rect(id()));
    Listen_popup::OnPaint();
}
