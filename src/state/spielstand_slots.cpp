/*
 * Builds the names of save slots, missions, scenarios and careers from printf patterns and the
 * folder rows of spieldaten. It reads and writes the one-line title files that sit beside those
 * levels, and fills the load, save, mission and scenario lists from the titles that open. Saving a
 * slot writes the level and its title to drafts first, and only then swaps both into place through
 * slot_ersetzen. Loading and the autosave hand the level work itself to level_laden and
 * level_im_hintergrund_speichern.
 */
#include "state/spielstand_slots.h"

#include <cstdio>
#include <functional>

#include "platform/core/background_work.h"
#include "platform/core/game_files.h"
#include "state/binary_stream.h"
#include "state/level_datei.h"
#include "state/spieldaten.h"

namespace {


// The buffer holds 32 bytes, so a longer name is cut to 31 characters. b is passed even to
// patterns with one %d, and printf ignores it there. Example: ("k%d_%d.lvl", 2, 5) gives
// "k2_5.lvl".
std::string name(const char* format, int a, int b = 0) {
    char puffer[32];
    std::snprintf(puffer, sizeof puffer, format, a, b);
    return puffer;
}

std::string pfad_in(int ordner, const std::string& datei) {
    return spieldaten != nullptr ? spieldaten->pfad(ordner, datei) : std::string();
}

bool im_editor() { return spieldaten != nullptr && spieldaten->spielart == Spielart::editor; }

// Groups 3 and above use the local rows; for example, mission group 3 reads from row 14 instead of
// row 5.
int missionsordner(int gruppe) { return gruppe >= 3 ? ordner_missionen_lokal : ordner_missionen; }
int scenarioordner(int gruppe) { return gruppe >= 3 ? ordner_scenarios_lokal : ordner_scenarios; }

// Every number 0..10 whose description exists becomes a row.
std::vector<Listenzeile> vorhandene(std::string (*beschreibung)(int, int), int gruppe) {
    std::vector<Listenzeile> zeilen;
    // Rows keep their own number n, so descriptions for only 2 and 7 give two rows numbered 2 and
    // 7.
    for (int n = 0; n < gruppen_nummern; ++n)
        if (auto titel = beschreibung_lesen(beschreibung(gruppe, n))) zeilen.push_back({std::move(*titel), n, true});
    return zeilen;
}

// Matches the signature of the description-path functions, so scenario group 4 can list the
// editor's slot titles; the group is ignored.
std::string editor_beschreibung(int, int slot) { return slot_beschreibung_pfad(slot, true); }

std::function<void(BinaryWriter&)> titel_bytes(std::string_view titel) {
    // The view is captured, not the characters, so the writer must run while the caller's title
    // still lives.
    return [titel](BinaryWriter& aus) {
        aus.write_bytes({reinterpret_cast<const uint8_t*>(titel.data()), titel.size()});
    };
}

// Both files wait whole in their temporary files. The level goes in first, then the title; until the
// title is in place the old level keeps a second name, so any failed step puts the old slot back.
Speicherergebnis slot_ersetzen(const std::string& level, const std::string& titel) {
    const platform::GameFiles& dateien = platform::game_files();
    const std::string neues_level = entwurf_pfad(level), neuer_titel = entwurf_pfad(titel);
    const std::string altes_level = level + ".alt";
    dateien.remove(altes_level);  // left by an earlier failure
    // Only an existing old level needs a second name; the first save into a slot has nothing to
    // restore.
    const bool alt_da = dateien.in_user_folder(level);
    if (alt_da && !dateien.link(level, altes_level)) return schreibfehler_melden(level, {neues_level, neuer_titel});
    // From this step on the .alt name exists, so the failure report lists it beside both drafts.
    if (!dateien.replace(neues_level, level))
        return schreibfehler_melden(level, {neues_level, neuer_titel, altes_level});
    if (!dateien.replace(neuer_titel, titel)) {
        // Should even this fail, the old level stays under its second name.
        if (alt_da)
            dateien.replace(altes_level, level);
        else
            dateien.remove(level);
        return schreibfehler_melden(titel, {neuer_titel});
    }
    dateien.remove(altes_level);
    return Speicherergebnis::gespeichert;
}

}  // namespace

std::string slot_pfad(int slot, bool editor) { return pfad_in(ordner_spielstaende, name(editor ? "s_%d.lvl" : "%d.lvl", slot)); }
std::string slot_beschreibung_pfad(int slot, bool editor) {
    return pfad_in(ordner_spielstaende, name(editor ? "s_%d.dir" : "%d.dir", slot));
}
std::string autosave_pfad() { return pfad_in(ordner_spielstaende, "autosave.lvl"); }
std::string lastsave_pfad() { return pfad_in(ordner_spielstaende, "lastsave.lvl"); }
std::string karriere_pfad(int karriere, int level) { return pfad_in(ordner_karrieren, name("k%d_%d.lvl", karriere, level)); }
std::string mission_pfad(int gruppe, int nummer) {
    return pfad_in(missionsordner(gruppe), name("m%d_%d.lvl", gruppe, nummer));
}
std::string mission_beschreibung_pfad(int gruppe, int nummer) {
    return pfad_in(missionsordner(gruppe), name("m%d_%d.dir", gruppe, nummer));
}
std::string mission_text_pfad(int gruppe, int nummer) {
    return pfad_in(missionsordner(gruppe), name("m%d_%d.txt", gruppe, nummer));
}
std::string karriere_text_pfad(int karriere, int level) { return pfad_in(ordner_karrieren, name("k%d_%d.txt", karriere, level)); }
std::string scenario_pfad(int gruppe, int nummer) {
    return pfad_in(scenarioordner(gruppe), name("s%d_%d.lvl", gruppe, nummer));
}
std::string scenario_beschreibung_pfad(int gruppe, int nummer) {
    return pfad_in(scenarioordner(gruppe), name("s%d_%d.dir", gruppe, nummer));
}

bool level_vorhanden(std::string_view pfad) { return platform::game_files().open(pfad, platform::OpenMode::read) != nullptr; }

std::optional<std::string> beschreibung_lesen(std::string_view pfad) {
    auto datei = platform::game_files().open(pfad, platform::OpenMode::read);
    if (!datei) return std::nullopt;
    std::string titel;
    datei->read_line(titel, beschreibung_hoechstlaenge);
    return titel;
}

Speicherergebnis beschreibung_schreiben(std::string_view pfad, std::string_view titel) {
    return datei_ersetzen(pfad, titel_bytes(titel));
}

std::vector<Listenzeile> ladeliste(bool editor) {
    // The autosave's row shows once its write is done.
    platform::background_work().finish();
    std::vector<Listenzeile> zeilen;
    // In the editor, empty slots give no row, so a row's position need not match its slot; use
    // nummer.
    for (int slot = 0; slot < spielstand_slots; ++slot) {
        if (auto titel = beschreibung_lesen(slot_beschreibung_pfad(slot, editor)))
            zeilen.push_back({std::move(*titel), slot, true});
        else if (!editor)
            zeilen.push_back({std::string(leer_zeile), slot, false});
    }
    // The autosave has no description, so its row depends on whether the level opens, and it
    // carries number 10.
    if (!editor && level_vorhanden(autosave_pfad())) zeilen.push_back({std::string(autosave_zeile), autosave_slot, true});
    return zeilen;
}

std::vector<Listenzeile> speicherliste(bool editor) {
    std::vector<Listenzeile> zeilen;
    for (int slot = 0; slot < spielstand_slots; ++slot) {
        auto titel = beschreibung_lesen(slot_beschreibung_pfad(slot, editor));
        // ladbar follows the description alone, so a slot whose title file is missing counts as
        // empty even if its level exists.
        zeilen.push_back({titel ? std::move(*titel) : std::string(leer_zeile), slot, titel.has_value()});
    }
    return zeilen;
}

std::vector<Listenzeile> missionsliste(int gruppe) {
    if (gruppe < 0 || gruppe > 3) return {};
    return vorhandene(mission_beschreibung_pfad, gruppe);
}

std::vector<Listenzeile> scenarioliste(int gruppe) {
    if (gruppe < 0 || gruppe > 4) return {};
    return vorhandene(gruppe == 4 ? editor_beschreibung : scenario_beschreibung_pfad, gruppe);
}

Speicherergebnis spielstand_speichern(int slot, std::string_view titel) {
    // A slot outside 0..9, or no game data, ends as abgebrochen before any file is touched.
    if (slot < 0 || slot >= spielstand_slots || spieldaten == nullptr) return Speicherergebnis::abgebrochen;
    const bool editor = im_editor();
    const std::string level = slot_pfad(slot, editor), beschreibung = slot_beschreibung_pfad(slot, editor);
    Speicherergebnis ergebnis = entwurf_schreiben(level, [](BinaryWriter& aus) { level_schreiben(aus, *spieldaten); });
    if (ergebnis != Speicherergebnis::gespeichert) return ergebnis;
    ergebnis = entwurf_schreiben(beschreibung, titel_bytes(titel));
    // Both drafts must be complete before slot_ersetzen touches the real files; if the title draft
    // fails, the level draft is removed.
    if (ergebnis != Speicherergebnis::gespeichert) {
        platform::game_files().remove(entwurf_pfad(level));
        return ergebnis;
    }
    return slot_ersetzen(level, beschreibung);
}

Ladeergebnis spielstand_laden(int slot) {
    // Slot 10 is the autosave. The editor refuses it and loads its own s_ slots as plain levels,
    // while a game loads a saved game.
    if (slot < 0 || slot > autosave_slot) return Ladeergebnis::abgebrochen;
    if (im_editor()) {
        if (slot == autosave_slot) return Ladeergebnis::abgebrochen;
        return level_laden(slot_pfad(slot, true), Ladeart::level);
    }
    return level_laden(slot == autosave_slot ? autosave_pfad() : slot_pfad(slot, false), Ladeart::spielstand);
}

// Returns before the write ends; ladeliste finishes background work before it checks for this
// file.
void autosave_speichern() { level_im_hintergrund_speichern(autosave_pfad()); }
