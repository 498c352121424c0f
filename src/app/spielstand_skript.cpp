/*
 * Registers four commands with the scripted harness and removes them again by the same names.
 * Three of them act on the running game: save and load answer the control panel's pop-up as a
 * player would, and take-over calls the panel's rival take-over. The fourth reads two save files
 * and compares them byte by byte. Every handler returns an empty string on success and otherwise a
 * message saying what failed.
 */
#include "app/spielstand_skript.h"

#include <charconv>
#include <string>
#include <vector>

#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/popup_protokoll.h"
#include "app/um_nachrichten.h"
#include "platform/core/game_files.h"
#include "platform/headless/script.h"
#include "platform/platform.h"
#include "state/spielstand_slots.h"

namespace {

namespace skript = platform::script;

constexpr const char* uebernahme = "uebernahme";
constexpr const char* speichern = "speichern";
constexpr const char* laden = "laden";
constexpr const char* gleiche_datei = "expect-same-file";

// Accepts only a word that is wholly a decimal number inside von..bis inclusive: with 0..2, "1"
// gives 1, while "1x" fails because parsing stops before the end, and "3" fails the range.
bool zahl(const std::string& wort, int von, int bis, int& wert) {
    const auto [rest, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    return fehler == std::errc{} && rest == wort.data() + wort.size() && wert >= von && wert <= bis;
}

int32_t an_panel(uint32_t nachricht, int32_t l = 0) {
    return platform::platform().windows().send(hauptdialog->id(), nachricht, 0, l);
}

// The pop-up opened as the panel opens it, its answer set to the slot, and its OK sent: the panel's
// close handler does the rest, as after a click on OK. Only when the player's keys would reach it:
// while a pop-up or a page holds them (a result pop-up among them), saving or loading past it would
// run the game's rules twice.
std::string slot_antworten(const std::vector<std::string>& worte, uint32_t oeffnen, uint32_t schliessen,
                           std::unique_ptr<Panel_popup> HAUPTDIALOG::*popup, int hoechster) {
    int slot = 0;
    if (worte.size() != 1 || !zahl(worte[0], 0, hoechster, slot)) return "a slot 0.." + std::to_string(hoechster) + " expected";
    if (hauptdialog == nullptr) return "no running game";
    if (hauptfenster == nullptr || hauptfenster->tastenkuerzel() == nullptr)
        return "the keys are off while a pop-up or page is open: the player cannot save or load now";
    an_panel(oeffnen);
    // The open message's result is read straight after it was sent. The member pointer picks the
    // save or the load pop-up, and a null one means opening made none.
    Panel_popup* p = (hauptdialog->*popup).get();
    if (p == nullptr) return "the pop-up did not open";
    // Filled as the pop-up's own entry would be: slot 3 gives the text "Spielstand 3" and the
    // length 12.
    p->antwort.slot = slot;
    p->antwort.text = "Spielstand " + std::to_string(slot);
    p->antwort.laenge = static_cast<int32_t>(p->antwort.text.size());
    // An l of 0 is the close message's OK.
    an_panel(schliessen, 0);
    return {};
}

std::string uebernahme_befehl(const std::vector<std::string>& worte) {
    int slot = 0;
    if (worte.size() != 1 || !zahl(worte[0], 0, 2, slot)) return "a rival 0..2 expected";
    if (hauptdialog == nullptr) return "no running game";
    hauptdialog->gegner_uebernommen(slot);
    return {};
}

std::string gleiche_datei_befehl(const std::vector<std::string>& worte) {
    int a = 0, b = 0;
    if (worte.size() != 2 || !zahl(worte[0], 0, autosave_slot, a) || !zahl(worte[1], 0, autosave_slot, b))
        return "two save slots expected";
    // The autosave slot has its own path; every other slot goes through slot_pfad.
    const auto pfad = [](int slot) { return slot == autosave_slot ? autosave_pfad() : slot_pfad(slot, false); };
    const auto erste = platform::game_files().read_whole(pfad(a), platform::FileKind::level);
    const auto zweite = platform::game_files().read_whole(pfad(b), platform::FileKind::level);
    if (!erste || !zweite) return "a slot's file does not open";
    // Comparing sizes first keeps the byte loop inside both files. The loop then names the first
    // differing index, so files that differ only at index 5 report byte 5.
    if (erste->size() != zweite->size())
        return "sizes differ: " + std::to_string(erste->size()) + " and " + std::to_string(zweite->size());
    for (size_t i = 0; i < erste->size(); ++i)
        if ((*erste)[i] != (*zweite)[i]) return "first difference at byte " + std::to_string(i);
    return {};
}

}  // namespace

void spielstand_skript_anmelden() {
    skript::set_game_command(uebernahme, [](const std::vector<std::string>& w, const std::filesystem::path&) {
        return uebernahme_befehl(w);
    });
    skript::set_game_command(speichern, [](const std::vector<std::string>& w, const std::filesystem::path&) {
        // Saving stops at spielstand_slots - 1, while loading below also reaches autosave_slot.
        return slot_antworten(w, UM_SAVE_OEFFNEN, UM_SAVE_SCHLIESSEN, &HAUPTDIALOG::save, spielstand_slots - 1);
    });
    skript::set_game_command(laden, [](const std::vector<std::string>& w, const std::filesystem::path&) {
        return slot_antworten(w, UM_LOAD_OEFFNEN, UM_LOAD_SCHLIESSEN, &HAUPTDIALOG::load, autosave_slot);
    });
    skript::set_game_command(gleiche_datei, [](const std::vector<std::string>& w, const std::filesystem::path&) {
        return gleiche_datei_befehl(w);
    });
}

void spielstand_skript_abmelden() {
    // Removes the same four names that spielstand_skript_anmelden registers.
    for (const char* befehl : {uebernahme, speichern, laden, gleiche_datei}) skript::remove_game_command(befehl);
}
