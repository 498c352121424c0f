// Every call up reaches its own entry of the table with its arguments in order and hands back that
// entry's answer; with an empty table each does nothing and answers none.
#include "state/fenster_dienste.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "buildings/gebaeude_basis.h"
#include "vehicles/fahrzeug.h"

namespace {

// Must equal the number of rows in faelle, which is checked after that table; the size check below
// ties it to the members of Fenster_dienste.
constexpr size_t eintraege = 25;
// A new entry grows the table: it needs its row below.
static_assert(sizeof(Fenster_dienste) == eintraege * sizeof(std::function<void()>));

// Renders an optional answer as its number, or "-" when there is none.
std::string text(std::optional<int> antwort) { return antwort ? std::to_string(*antwort) : "-"; }

// The lambdas capture log, gebaeude and fahrzeug by reference, so they are valid only while this
// test runs, which is why the table is emptied before it ends.
TEST(Fensterdienste, EachCallReachesItsOwnEntryAndHandsBackItsAnswer) {
    Gebaude_basis gebaeude(7, 8);
    Fahrzeug fahrzeug;
    std::vector<std::string> log;
    // Appends each value after a space; a bool such as &g == &gebaeude becomes 1, recording that
    // the very object passed in reached the entry.
    const auto merken = [&log](std::string eintrag, std::initializer_list<int64_t> werte = {}) {
        for (const int64_t w : werte) eintrag += " " + std::to_string(w);
        log.push_back(eintrag);
    };

    Fenster_dienste d;
    d.ansicht_aktualisieren = [&] { merken("ansicht_aktualisieren"); };
    d.ansicht_ganz_aktualisieren = [&] { merken("ansicht_ganz_aktualisieren"); };
    d.animation_neu = [&](int x, int y, int art) { merken("animation_neu", {x, y, art}); };
    d.animation_entfernen = [&](int x, int y) { merken("animation_entfernen", {x, y}); };
    d.umrisse_loeschen = [&] { merken("umrisse_loeschen"); };
    d.werkzeug = [&] {
        merken("werkzeug");
        return std::optional<int32_t>(17);
    };
    d.feld_waehlen = [&](int x, int y) { merken("feld_waehlen", {x, y}); };
    d.stereo_balance = [&](int x, int y) {
        merken("stereo_balance", {x, y});
        return std::optional<int>(-300);
    };
    d.mausbewegung_nachholen = [&] { merken("mausbewegung_nachholen"); };
    // Returns the local building so the case can tell it apart from null and from any other
    // pointer.
    d.gewaehltes_gebaeude = [&]() -> const Gebaude_basis* {
        merken("gewaehltes_gebaeude");
        return &gebaeude;
    };
    d.gebaeude_entfernt = [&](const Gebaude_basis& g) { merken("gebaeude_entfernt", {&g == &gebaeude}); };
    d.fahrzeug_entfernt = [&](const Fahrzeug& f) { merken("fahrzeug_entfernt", {&f == &fahrzeug}); };
    d.bauhindernis_zeigen = [&](int grund) { merken("bauhindernis_zeigen", {grund}); };
    d.pinsel = [&] {
        merken("pinsel");
        return std::optional<int>(5);
    };
    d.datum_zeichnen = [&] { merken("datum_zeichnen"); };
    d.autosave = [&] { merken("autosave"); };
    d.abbau_aktualisieren = [&](int x, int y) { merken("abbau_aktualisieren", {x, y}); };
    d.fz_ueber_fahrzeug_entfernt = [&](const Fahrzeug& f) { merken("fz_ueber_fahrzeug_entfernt", {&f == &fahrzeug}); };
    d.fortschritt_offen = [&] {
        merken("fortschritt_offen");
        return true;
    };
    d.fortschritt_beginnen = [&](int stufe, int gesamt) { merken("fortschritt_beginnen", {stufe, gesamt}); };
    d.fortschritt_schritt = [&] { merken("fortschritt_schritt"); };
    d.fortschritt_fertig = [&](int stufe) { merken("fortschritt_fertig", {stufe}); };
    d.fortschritt_zeichnen = [&] { merken("fortschritt_zeichnen"); };
    // The values pass through int64_t, so the unsigned code and the negative l both print as
    // given.
    d.an_hauptfenster = [&](uint32_t code, uint32_t w, int32_t l) {
        merken("an_hauptfenster", {code, w, l});
        return 21;
    };
    d.an_panel = [&](uint32_t code, uint32_t w, int32_t l) {
        merken("an_panel", {code, w, l});
        return 22;
    };

    // One row per entry: the expected log line, the answer text with the table filled and with it
    // empty, and the call itself.
    struct Fall {
        std::string eintrag;        // what the entry records
        std::string antwort, leer;  // the answer with the table filled and empty
        std::function<std::string()> rufen;
    };
    // Turns a call with no answer into one returning an empty string, so every row compares texts.
    const auto ohne = [](const std::function<void()>& f) {
        return [f] {
            f();
            return std::string();
        };
    };
    const Fall faelle[] = {
        {"ansicht_aktualisieren", "", "", ohne([] { fenster::ansicht_aktualisieren(); })},
        {"ansicht_ganz_aktualisieren", "", "", ohne([] { fenster::ansicht_ganz_aktualisieren(); })},
        {"animation_neu 3 4 5", "", "", ohne([] { fenster::animation_neu(3, 4, 5); })},
        {"animation_entfernen 6 9", "", "", ohne([] { fenster::animation_entfernen(6, 9); })},
        {"umrisse_loeschen", "", "", ohne([] { fenster::umrisse_loeschen(); })},
        {"werkzeug", "17", "-", [] { return text(fenster::werkzeug()); }},
        {"feld_waehlen 11 12", "", "", ohne([] { fenster::feld_waehlen(11, 12); })},
        {"stereo_balance 13 14", "-300", "-", [] { return text(fenster::stereo_balance(13, 14)); }},
        {"mausbewegung_nachholen", "", "", ohne([] { fenster::mausbewegung_nachholen(); })},
        {"gewaehltes_gebaeude", "gebaeude", "null",
         [&] {
             // Three outcomes: the installed building, null from an empty table, or anything else,
             // which matches neither expected text.
             const Gebaude_basis* g = fenster::gewaehltes_gebaeude();
             return std::string(g == &gebaeude ? "gebaeude" : g == nullptr ? "null" : "anderes");
         }},
        {"gebaeude_entfernt 1", "", "", ohne([&] { fenster::gebaeude_entfernt(gebaeude); })},
        {"fahrzeug_entfernt 1", "", "", ohne([&] { fenster::fahrzeug_entfernt(fahrzeug); })},
        {"bauhindernis_zeigen 15", "", "", ohne([] { fenster::bauhindernis_zeigen(15); })},
        {"pinsel", "5", "-", [] { return text(fenster::pinsel()); }},
        {"datum_zeichnen", "", "", ohne([] { fenster::datum_zeichnen(); })},
        {"autosave", "", "", ohne([] { fenster::autosave(); })},
        {"abbau_aktualisieren 16 18", "", "", ohne([] { fenster::abbau_aktualisieren(16, 18); })},
        {"fz_ueber_fahrzeug_entfernt 1", "", "", ohne([&] { fenster::fz_ueber_fahrzeug_entfernt(fahrzeug); })},
        {"fortschritt_offen", "1", "0", [] { return std::to_string(fenster::fortschritt_offen()); }},
        {"fortschritt_beginnen 2 19", "", "", ohne([] { fenster::fortschritt_beginnen(2, 19); })},
        {"fortschritt_schritt", "", "", ohne([] { fenster::fortschritt_schritt(); })},
        {"fortschritt_fertig 3", "", "", ohne([] { fenster::fortschritt_fertig(3); })},
        {"fortschritt_zeichnen", "", "", ohne([] { fenster::fortschritt_zeichnen(); })},
        {"an_hauptfenster 1100 23 -24", "21", "0",
         [] { return std::to_string(fenster::an_hauptfenster(1100, 23, -24)); }},
        {"an_panel 1101 25 -26", "22", "0", [] { return std::to_string(fenster::an_panel(1101, 25, -26)); }},
    };
    static_assert(sizeof(faelle) / sizeof(faelle[0]) == eintraege);

    // Moves the filled table in; from here each fenster function reaches these lambdas.
    fenster_dienste_setzen(std::move(d));
    for (const Fall& f : faelle) {
        // Cleared for each row, so a call that reached a second entry, or none, leaves a log other
        // than its single line.
        log.clear();
        EXPECT_EQ(f.rufen(), f.antwort) << f.eintrag;
        EXPECT_EQ(log, std::vector<std::string>{f.eintrag});
    }
    // With the table empty, optional answers give "-", the integer and bool answers "0" and the
    // building query "null"; no entry is left to write to the log, so it is not checked.
    fenster_dienste_setzen({});
    for (const Fall& f : faelle) EXPECT_EQ(f.rufen(), f.leer) << f.eintrag;
}

}  // namespace
