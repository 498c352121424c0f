// The game's own pop-ups: the text entry rule, the click rules of the decade and option pages, the
// pre-run's bar, the search filter and paging, and the options' OK through the real panel.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/id_befehle.h"
#include "app/popup_umgebung.h"
#include "app/um_nachrichten.h"
#include "frontend/popup_optionen.h"
#include "frontend/popup_search.h"
#include "frontend/popup_spieljahr.h"
#include "frontend/popup_stadtwachstum.h"
#include "frontend/text_eingabe.h"
#include "gfx/schrift.h"

namespace {

// Every glyph 6 pixels wide, "W" 20 and the cursor "_" 8.
std::array<uint8_t, 98> breiten() {
    // Every slot starts at 6. The array is indexed by character code minus gfx::erster_code, so W
    // and the cursor glyph get their own widths through the same offset that Text_eingabe uses on
    // the font's codes.
    std::array<uint8_t, 98> b{};
    b.fill(6);
    b['W' - gfx::erster_code] = 20;
    b['_' - gfx::erster_code] = 8;
    return b;
}

// Feeds each byte in turn through zeichen with the test widths, so a case only has to state the
// resulting laenge and text. The tests treat grenze as the pixel limit: 1000 leaves only the
// 30-character limit in force.
Text_eingabe getippt(std::string_view zeichen, int grenze = Text_eingabe::grenze_name) {
    const auto b = breiten();
    Text_eingabe t{.grenze = grenze};
    for (const char c : zeichen) t.zeichen(static_cast<uint8_t>(c), b);
    return t;
}

// Each code goes into a fresh entry. zeichen returns false for all of them, since only Enter asks
// for OK. The cursor stays last whether the code was stored, translated to a font code or dropped.
TEST(TextEingabe, TakesLettersDigitsSpaceAndUmlautsAsTheFontsCodes) {
    struct Fall {
        uint32_t code;
        std::string gespeichert;
    };
    // Umlauts become the font's codes 0x1a to 0x1f and ß becomes two letters. Punctuation, other
    // codes above 127 and control codes store nothing. This includes 26, so a raw font code cannot
    // be typed directly. 0xFC stores ü but 0x1FC stores nothing, so a code is not cut to its low
    // byte.
    const Fall faelle[] = {{'a', "a"},       {'Z', "Z"},       {'0', "0"},       {'9', "9"},       {' ', " "},
                           {196, "\x1a"},    {214, "\x1b"},    {220, "\x1c"},    {228, "\x1d"},    {246, "\x1e"},
                           {252, "\x1f"},    {223, "ss"},      {'-', ""},        {'.', ""},        {'_', ""},
                           {152, ""},        {233, ""},        {0xFC, "\x1f"},   {0x1FC, ""},      {27, ""},
                           {26, ""},         {9, ""},          {127, ""}};
    const auto b = breiten();
    for (const Fall& f : faelle) {
        Text_eingabe t;
        EXPECT_FALSE(t.zeichen(f.code, b));
        EXPECT_EQ(t.ohne_cursor(), f.gespeichert) << f.code;
        EXPECT_EQ(t.text.back(), '_') << f.code;
    }
}

TEST(TextEingabe, UmlautsCountTheirGlyphsWidthAndSharpSIsTwoLetters) {
    auto b = breiten();
    // The index is the font code 0x1f that ü is stored as, not its input code 252, so the pixel
    // limit is counted with the stored glyph's width.
    b[31 - gfx::erster_code] = 20;  // the font's ü as wide as W
    Text_eingabe t;
    for (int i = 0; i < 12; ++i) t.zeichen(252, b);
    EXPECT_EQ(t.laenge, 9);  // as nine W
    // With limit 1000 only the character count binds: 29 letters plus the two of ß would make 31,
    // and the second s is dropped.
    Text_eingabe voll = getippt(std::string(29, 'a'), 1000);
    voll.zeichen(223, b);
    EXPECT_EQ(voll.ohne_cursor(), std::string(29, 'a') + "s");  // only one s has room
}

TEST(TextEingabe, ThirtyCharactersBackspaceEnterAndTheCursor) {
    Text_eingabe t = getippt(std::string(35, 'a'), 1000);
    EXPECT_EQ(t.laenge, 30);
    EXPECT_EQ(t.text, std::string(30, 'a') + "_");
    // Enter (13) is the one code for which zeichen returns true; it neither stores nor removes
    // anything.
    EXPECT_TRUE(t.zeichen(13, breiten()));  // Enter only asks for OK
    EXPECT_EQ(t.laenge, 30);
    // Code 8 removes the last stored character and keeps the cursor at the end.
    t.zeichen(8, breiten());
    EXPECT_EQ(t.ohne_cursor(), std::string(29, 'a'));
    // Backspace on an empty entry removes nothing, so the cursor alone remains.
    Text_eingabe leer = getippt("\b\b");
    EXPECT_EQ(leer.laenge, 0);
    EXPECT_EQ(leer.text, "_");
}

TEST(TextEingabe, WideLettersStopAtThePixelLimitWithTheCursor) {
    // 192: nine W (180) and the cursor (8) fit, a tenth would make 208.
    EXPECT_EQ(getippt(std::string(12, 'W')).laenge, 9);
    // 289: fourteen W (280) and the cursor fit.
    EXPECT_EQ(getippt(std::string(20, 'W'), Text_eingabe::grenze_beschreibung).laenge, 14);
    // Narrow letters reach 30 before either limit.
    EXPECT_EQ(getippt(std::string(40, 'i')).laenge, 30);
    // A starting text is held to both limits as well.
    Text_eingabe t{.grenze = Text_eingabe::grenze_name};
    // setzen cuts a starting text exactly as typing would: forty W stop at nine. A later setzen
    // replaces the text instead of appending to it.
    t.setzen(std::string(40, 'W'), breiten());
    EXPECT_EQ(t.laenge, 9);
    t.setzen("Leer", breiten());
    EXPECT_EQ(t.text, "Leer_");
}

// Boundary pairs for feld_bei: x 55 misses while 56 hits field 0; x 127 is a gap before field 3 at
// 128; x 199 and 271 fall outside field 8, whose hits run from 200 to 270. -1 means no field.
TEST(PopupKlicks, DecadeFieldsCountLeftAndTopInsideAndLaterFieldsWin) {
    struct Fall {
        platform::Point p;
        int feld;
    };
    const Fall faelle[] = {{{56, 58}, 0},   {{126, 73}, 0},  {{127, 60}, -1}, {{128, 60}, 3},  {{55, 60}, -1},
                           {{60, 74}, -1},  {{60, 82}, 1},   {{199, 110}, -1}, {{200, 110}, 8},
                           {{270, 121}, 8}, {{271, 121}, -1}, {{130, 57}, -1}};
    for (const Fall& f : faelle) EXPECT_EQ(POPUP_SPIELJAHR::feld_bei(f.p), f.feld) << f.p.x << "," << f.p.y;
}

// Row n spans y 75 + 24n to 98 + 24n: (50, 219) gives (219 - 75) / 24 = 6, and 315 would be row
// 10, so it is -1. x must lie in 16..280 inclusive.
TEST(PopupKlicks, OptionRowsFromY75In24PixelRowsBetweenX16And280) {
    struct Fall {
        platform::Point p;
        int zeile;
    };
    const Fall faelle[] = {{{16, 75}, 0},  {{280, 98}, 0},  {{100, 99}, 1},   {{15, 100}, -1}, {{281, 100}, -1},
                           {{50, 74}, -1}, {{50, 290}, 8},  {{50, 314}, 9},   {{50, 315}, -1}, {{50, 219}, 6}};
    for (const Fall& f : faelle) EXPECT_EQ(POPUP_OPTIONEN::zeile_bei(f.p), f.zeile) << f.p.x << "," << f.p.y;
    Optionen o;
    // markiert reads the option that belongs to a row: row 9 is set with opt_scrollspeed 4, and
    // row 6 is clear once opt_autosave is 0.
    o.opt_scrollspeed = 4;
    EXPECT_TRUE(POPUP_OPTIONEN::markiert(o, 9));
    EXPECT_FALSE(POPUP_OPTIONEN::markiert(o, 7));
    o.opt_autosave = 0;
    EXPECT_FALSE(POPUP_OPTIONEN::markiert(o, 6));
}

TEST(Stadtvorlauf, BarWidthsAndTheCancelAfterAHundredSteps) {
    POPUP_STADTWACHSTUM v;
    v.gesamt = 480;
    v.erledigt = 100;
    // The cancel stops the run and jumps erledigt to gesamt, so the bar shows full.
    v.on_stadtwachs_abbruch();
    EXPECT_EQ(v.stopp, 1);
    EXPECT_EQ(v.erledigt, 480);
    v.erledigt = 100;
    // 41 is 100/480 of a 200-pixel bar, rounded down.
    EXPECT_EQ(v.balkenbreite(), 41);
    // The one more step the main loop does after the cancel draws the full bar.
    v.erledigt = 481;
    EXPECT_EQ(v.balkenbreite(), 200);
    // Reaching the total stops the run.
    POPUP_STADTWACHSTUM w;
    w.gesamt = 480;
    w.erledigt = 479;
    // One step short of the total leaves stopp at 0; drawing at exactly 480 sets it.
    w.fortschritt_zeichnen();
    EXPECT_EQ(w.stopp, 0);
    w.erledigt = 480;
    w.fortschritt_zeichnen();
    EXPECT_EQ(w.stopp, 1);
    EXPECT_EQ(POPUP_STADTWACHSTUM::texte[1], "Wachstum wird gestoppt");
}

TEST(Suche, OnlyThePlayersStationsAreListed) {
    // With second argument 0, types 0..9 and 32..36 are listed and no others. With 1 or 254, no
    // type is listed.
    for (int typ = 0; typ < 44; ++typ) {
        const bool station = typ < 10 || (typ >= 32 && typ <= 36);
        EXPECT_EQ(POPUP_SEARCH::gelistet(typ, 0), station) << typ;
        EXPECT_FALSE(POPUP_SEARCH::gelistet(typ, 1)) << typ;
        EXPECT_FALSE(POPUP_SEARCH::gelistet(typ, 254)) << typ;
    }
}

// The real pop-ups on the real panel.
class SpielPopups : public Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        // Set after the base fixture's setup, so this value is the one in force when the tests
        // open pop-ups.
        popup_fabrik_setzen(nullptr);
    }
};

// The pop-up edits kopie, not Spieldaten. Cancel drops the edits, so autosave and scrollspeed keep
// 1. OK writes only the fields that differ from the live values, which is why an option set back
// to its value and a layer changed meanwhile stay as they are.
TEST_F(SpielPopups, OptionsOkSwitchesEachChangedOptionOnceAndCancelNothing) {
    Spieldaten& d = u.d();
    senden(UM_OPTIONEN_OEFFNEN);
    auto* o = dynamic_cast<POPUP_OPTIONEN*>(p->optionen.get());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(d.dialog_offen, 0);
    o->kopie.opt_autosave = 0;
    o->kopie.opt_umgebung = 0;
    o->kopie.opt_umgebung = 1;  // switched twice: unchanged, no command
    o->kopie.opt_scrollspeed = 4;
    ws().send(o->id(), platform::msg::command, ID_LOAD_ABBRUCH);
    EXPECT_EQ(p->optionen, nullptr);
    EXPECT_EQ(d.opt_autosave, 1);
    EXPECT_EQ(d.opt_scrollspeed, 1);

    senden(UM_OPTIONEN_OEFFNEN);
    o = dynamic_cast<POPUP_OPTIONEN*>(p->optionen.get());
    ASSERT_NE(o, nullptr);
    o->kopie.opt_autosave = 0;
    o->kopie.opt_fahrzeug = 0;
    o->kopie.opt_scrollspeed = 4;
    d.zeige_baeume = 0;  // a layer switched meanwhile stays as it is
    ws().send(o->id(), platform::msg::command, ID_LOAD_OK);
    EXPECT_EQ(p->optionen, nullptr);
    EXPECT_EQ(d.opt_autosave, 0);
    EXPECT_EQ(d.opt_fahrzeug, 0);
    EXPECT_EQ(d.opt_umgebung, 1);
    EXPECT_EQ(d.opt_audio, 1);
    EXPECT_EQ(d.opt_scrollspeed, 4);
    EXPECT_EQ(d.zeige_baeume, 0);
    // After OK the panel shows page 14.
    EXPECT_EQ(p->seite, 14);
}

TEST_F(SpielPopups, DecadeOkWithoutAClickStartsIn1960AtOnce) {
    Spieldaten& d = u.d();
    senden(UM_SPIELJAHR_OEFFNEN);
    ASSERT_NE(p->spieljahr, nullptr);
    // Enter (13) acts as OK with the initial choice: the year becomes 1960 and no pre-run pop-up
    // opens.
    ws().send(p->spieljahr->id(), platform::msg::character, 13);
    EXPECT_EQ(p->spieljahr, nullptr);
    EXPECT_EQ(p->stadtwachstum, nullptr);
    EXPECT_EQ(d.jahr, 1960);
    // 2040: eight decades of pre-run.
    senden(UM_SPIELJAHR_OEFFNEN);
    auto* j = dynamic_cast<POPUP_SPIELJAHR*>(p->spieljahr.get());
    ASSERT_NE(j, nullptr);
    // (210, 110) lies inside field 8, between its edges at x 200 and 270 checked above.
    ws().send(j->id(), platform::msg::lbutton_down, 0, platform::point_param({210, 110}));
    EXPECT_EQ(j->wahl, 8);
    ws().send(j->id(), platform::msg::command, ID_LOAD_OK);
    EXPECT_EQ(d.jahr, 2040);
    ASSERT_NE(p->stadtwachstum, nullptr);
    // Eight decades at 480 steps each give 3840 steps.
    EXPECT_EQ(p->stadtwachstum->gesamt, 3840);
    for (const auto& g : d.gegner) {
        // Each opponent's takeover year lands 10 to 20 years after the chosen start of 2040.
        EXPECT_GE(g->uebernahme_jahr, 2050);
        EXPECT_LE(g->uebernahme_jahr, 2060);
    }
}

}  // namespace
