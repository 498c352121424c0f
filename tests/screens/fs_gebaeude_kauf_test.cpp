/*
 * Tests the building shop opened over the main window. SetUp builds a new-game catalogue for
 * January 1985 with ten million in cash and writes page, strip and type pictures gks_n in the
 * single colour 100 + n, so one pixel names the picture shown. Opening with an armed build type
 * selects that type's tab and row and clears the armed type while the page is open; cancel puts it
 * back. The helpers click tabs in 17-pixel bands from y 74 and rows in bands from y 155, and read
 * back the listed codes and fact lines. The tests cover listing by year and extension, price
 * texts, grey rows, arming on OK or Enter, an empty tab and a missing picture.
 */
#include "screens/fs_gebaeude_kauf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hauptfenster_umgebung.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/seitenbilder.h"
#include "state/katalog.h"
#include "state/vorgabedaten.h"
#include "support/bildlader_boxen.h"

namespace {

constexpr uint8_t seitenfarbe = 50;
constexpr uint8_t leistenfarbe = 60;
constexpr uint8_t bildfarbe_null = 100;  // gks_n is one colour: 100 + n

class Gebaeudekauf_test : public HauptfensterUmgebung {
protected:
    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        katalog::fuer_neues_spiel_anlegen(*vorgaben, *spieldaten);
        spieldaten->jahr = 1985;
        spieldaten->monat = 0;
        spieldaten->geld[0] = 10'000'000;
        seitenbilder::ablegen(basis / "install" / "scr_gebk.zbf", seitenbilder::einfarbig(640, 480, seitenfarbe));
        seitenbilder::ablegen(basis / "install" / "scb_gebk.zbf", seitenbilder::einfarbig(216, 97, leistenfarbe));
        for (int n = 0; n <= 42; ++n)
            seitenbilder::ablegen(basis / "install" / ("gks_" + std::to_string(n) + ".zbf"),
                                  seitenbilder::einfarbig(320, 240, static_cast<uint8_t>(bildfarbe_null + n)));
    }

    FS_GEBAUDE_KAUF& oeffnen(int bau_typ = -1) {
        // The page reads the armed type when it opens, so it is set first.
        spieldaten->bau_typ = bau_typ;
        fenster->anlegen<FS_GEBAUDE_KAUF>(Bildschirm::gebaude_kauf).oeffnen(*fenster, *fenster);
        abarbeiten();
        return *seite();
    }
    FS_GEBAUDE_KAUF* seite() { return fenster->bildschirm_als<FS_GEBAUDE_KAUF>(Bildschirm::gebaude_kauf); }
    uint8_t bildpixel() { return pixel(200, 195); }
    void reiter_klicken(int r) { klicken({500, 74 + 17 * r + 8}); }
    void zeile_klicken(int z) { klicken({500, 155 + 17 * z + 8}); }
    void ok() { klicken({200, 394}); }
    void abbruch() { klicken({200, 444}); }
    void enter() { ws().send(seite()->id(), platform::msg::character, 13); }

    std::vector<int> codes() {
        const FS_GEBAUDE_KAUF& s = *seite();
        // Only the first gelistet_anzahl entries are listed codes.
        return {s.gelistet.begin(), s.gelistet.begin() + s.gelistet_anzahl};
    }
    std::vector<std::string> angaben() {
        std::vector<std::string> z;
        for (int k = 0; k < seite()->angabenliste->anzahl; ++k) z.push_back(seite()->angabenliste->zeilentext(k));
        return z;
    }
};

using V = std::vector<int>;
using T = std::vector<std::string>;

TEST_F(Gebaeudekauf_test, OpensOnTheArmedTypesTabAndRowAndDisarmsWhileOpen) {
    struct Fall {
        int bau_typ;
        int reiter, zeile;
    };
    // 3 and 7 are orientations of the terminals that no tab lists.
    const Fall faelle[] = {{-1, 0, 0}, {0, 0, 0}, {3, 0, 0},  {7, 0, 0}, {14, 1, 0},
                           {20, 1, 6}, {23, 2, 2}, {40, 2, 6}, {43, 3, 6}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bau_typ);
        FS_GEBAUDE_KAUF& s = oeffnen(f.bau_typ);
        EXPECT_EQ(s.reiter, f.reiter);
        EXPECT_EQ(s.zeile, f.zeile);
        EXPECT_EQ(s.typliste->auswahl, f.zeile);
        EXPECT_EQ(s.reiterliste->auswahl, f.reiter);
        // The armed type is kept on the page while open and written back by cancel.
        EXPECT_EQ(s.bau_typ_vorher, f.bau_typ);
        EXPECT_EQ(spieldaten->bau_typ, -1);
        EXPECT_EQ(bildpixel(), bildfarbe_null + FS_GEBAUDE_KAUF::bildnummer(s.gewaehlter_code()));
        abbruch();
        EXPECT_EQ(seite(), nullptr);
        EXPECT_EQ(spieldaten->bau_typ, f.bau_typ);
    }
}

TEST_F(Gebaeudekauf_test, TabsListTheirCodesOnOfferInTableOrder) {
    oeffnen();
    // Tab 0 lists codes 0, 6, 32 and 33, and row 2 is the airfield, code 32.
    EXPECT_EQ(codes(), (V{0, 6, 32, 33}));
    EXPECT_EQ(seite()->typliste->zeilentext(2), "Flugplatz");
    reiter_klicken(1);
    EXPECT_EQ(codes(), (V{14, 15, 16, 17, 18, 19, 20, 37, 38, 39}));
    reiter_klicken(2);
    EXPECT_EQ(codes(), (V{21, 22, 23, 24, 25, 26, 40, 41}));
    reiter_klicken(3);
    EXPECT_EQ(codes(), (V{27, 28, 29, 30, 31, 42, 43}));

    // Without the extension set and before the later types' years.
    abbruch();
    // With the extension set locked and the year 1960, the later and extension codes such as 32,
    // 33, 14, 16 and 37 to 43 drop out.
    katalog::erweiterung_sperren(*spieldaten);
    spieldaten->jahr = 1960;
    oeffnen();
    EXPECT_EQ(codes(), (V{0, 6}));
    reiter_klicken(1);
    EXPECT_EQ(codes(), (V{15, 17, 18, 19, 20}));
    reiter_klicken(2);
    EXPECT_EQ(codes(), (V{21, 22, 23, 24}));
    reiter_klicken(3);
    EXPECT_EQ(codes(), (V{27, 28, 29, 30, 31}));
}

TEST_F(Gebaeudekauf_test, ATypeOfThisYearIsListedFromJuly) {
    for (int monat = 0; monat < 12; ++monat) {
        spieldaten->jahr = 1979;
        spieldaten->monat = monat;
        oeffnen(26);
        // In 1979 type 26 is listed from month 6; before that, opening with 26 falls back to the
        // tab's first row, code 21.
        EXPECT_EQ(codes().size(), monat >= 6 ? 8u : 7u) << monat;
        EXPECT_EQ(seite()->gewaehlter_code(), monat >= 6 ? 26 : 21) << monat;
        abbruch();
    }
}

TEST_F(Gebaeudekauf_test, RowClicksShowTheTypesPictureAndFacts) {
    oeffnen();
    // Row 0 is code 0: price 4,000 and a 1 x 1 ground area.
    EXPECT_EQ(angaben(), (T{"Kaufpreis : 4.000.-", "", "Grundfl\x1d" "che : 1 x 1", "Einzugsbereich : 5 x 5"}));
    zeile_klicken(2);
    EXPECT_EQ(seite()->zeile, 2);
    // Code 32 shows picture 36 and costs 340,000; row 6 of tab 3 is code 43, which shows picture
    // 35.
    EXPECT_EQ(bildpixel(), bildfarbe_null + 36);
    EXPECT_EQ(angaben(), (T{"Kaufpreis : 340.000.-", "", "Grundfl\x1d" "che : 5 x 5", "Einzugsbereich : 5 x 5"}));
    reiter_klicken(3);
    EXPECT_EQ(seite()->zeile, 0);  // a new tab opens on its first row
    zeile_klicken(6);
    EXPECT_EQ(bildpixel(), bildfarbe_null + 35);
    EXPECT_EQ(angaben(), (T{"Kaufpreis : 2.640.000.-", "", "Grundfl\x1d" "che : 5 x 5",
                            "Attraktivit\x1dt: +1000"}));
    // A click below the rows changes nothing.
    zeile_klicken(9);
    EXPECT_EQ(seite()->zeile, 6);
}

TEST_F(Gebaeudekauf_test, PriceLinesUnderAndFromAMillion) {
    spieldaten->gebaeudetypen[15].preis = 999'999;
    spieldaten->gebaeudetypen[16].preis = 1'000'000;
    // Code 15 opens on row 1 of tab 1, and row 2 is code 16, whose price was set to exactly one
    // million.
    oeffnen(15);
    EXPECT_EQ(angaben().front(), "Kaufpreis : 999.999.-");
    zeile_klicken(2);
    EXPECT_EQ(angaben().front(), "Kaufpreis : 1.000.000.-");
    EXPECT_EQ(angaben().back(), "Attraktivit\x1dt: -250");
}

TEST_F(Gebaeudekauf_test, RowsAreGreyedWhileTheMoneyIsShortOfThePrice) {
    struct Fall {
        int64_t geld;
        // Each case gives the money and the expected colours of the four tab-0 rows, 10 affordable
        // and 28 grey. 339,999 greys only the airfield, 4,000 covers just the two terminals, -1
        // greys every row, and five billion, beyond the 32-bit range, covers all.
        V farben;  // truck terminal 4,000, rail terminal 4,000, airfield 340,000, harbour 95,000
    };
    const Fall faelle[] = {
        {340'000, {10, 10, 10, 10}},
        {339'999, {10, 10, 28, 10}},
        {4'000, {10, 10, 28, 28}},
        {-1, {28, 28, 28, 28}},
        {5'000'000'000, {10, 10, 10, 10}},
    };
    for (const Fall& f : faelle) {
        spieldaten->geld[0] = f.geld;
        oeffnen();
        const V farben(seite()->typliste->farben.begin(), seite()->typliste->farben.begin() + 4);
        EXPECT_EQ(farben, f.farben) << f.geld;
        abbruch();
    }
}

TEST_F(Gebaeudekauf_test, OkArmsAnAffordableTypeWithRotationZeroAndRefusesOthersSilently) {
    spieldaten->geld[0] = 340'000;
    spieldaten->bau_drehung = 2;
    oeffnen();
    zeile_klicken(2);
    // The money drops below the airfield's price after the row was chosen, so the refusal comes
    // from the check at OK time and not from the row colour.
    spieldaten->geld[0] = 339'999;
    ok();
    ASSERT_NE(seite(), nullptr);
    EXPECT_EQ(spieldaten->bau_typ, -1);
    // The rotation set to 2 before opening already reads 0 here.
    EXPECT_EQ(spieldaten->bau_drehung, 0);
    enter();
    ASSERT_NE(seite(), nullptr);
    EXPECT_EQ(spieldaten->bau_typ, -1);

    // Enter arms the airfield, code 32, closes the page and marks no window as open.
    spieldaten->geld[0] = 340'000;  // exactly the price
    enter();
    EXPECT_EQ(seite(), nullptr);
    EXPECT_EQ(spieldaten->bau_typ, 32);
    EXPECT_EQ(spieldaten->fenster_offen, 0);
}

TEST_F(Gebaeudekauf_test, AMoneyChangeRecoloursTheRowsThatChanged) {
    spieldaten->geld[0] = 300'000;
    oeffnen();
    zeile_klicken(3);
    // Row 2 is the airfield at 340,000, grey at 300,000.
    EXPECT_EQ(seite()->typliste->farben[2], 28);
    spieldaten->geld[0] = 400'000;
    senden(UM_KAUFLISTEN_AKTUALISIEREN);
    EXPECT_EQ(seite()->typliste->farben[2], 10);
    EXPECT_EQ(seite()->zeile, 3);  // the selection stays
    EXPECT_EQ(seite()->typliste->auswahl, 3);
    spieldaten->geld[0] = 50'000;
    senden(UM_KAUFLISTEN_AKTUALISIEREN);
    // At 50,000 both the airfield (340,000) and the harbour (95,000) turn grey, while the
    // terminals stay affordable.
    EXPECT_EQ((V(seite()->typliste->farben.begin(), seite()->typliste->farben.begin() + 4)), (V{10, 10, 28, 28}));
}

TEST_F(Gebaeudekauf_test, AnEmptyTabShowsNoPictureNoFactsAndArmsNothing) {
    // Giving every code of tab 2 the year jahr_nie leaves that tab empty; the shop opens with code
    // 6 armed, on tab 0 row 1.
    for (int code : FS_GEBAUDE_KAUF::reiter_tabelle()[2].codes) spieldaten->gebaeudetypen[static_cast<size_t>(code)].jahr = jahr_nie;
    oeffnen(6);
    reiter_klicken(2);
    EXPECT_EQ(seite()->gelistet_anzahl, 0);
    EXPECT_EQ(seite()->gewaehlter_code(), -1);
    EXPECT_EQ(bildpixel(), seitenfarbe);  // the page's own frame
    EXPECT_TRUE(angaben().empty());
    ok();
    enter();
    ASSERT_NE(seite(), nullptr);
    EXPECT_EQ(spieldaten->bau_typ, -1);
    abbruch();
    // Cancel restores the type that was armed before the page opened, even after the empty tab
    // refused to arm anything.
    EXPECT_EQ(spieldaten->bau_typ, 6);
}

TEST_F(Gebaeudekauf_test, AMissingTypePictureBringsTheLoadersBoxAndCancelEndsTheProgram) {
    Bildlader_boxen boxen;
    boxen.einrichten();
    // Picture 36 is the airfield's, so it is first needed when row 2 is clicked.
    std::filesystem::remove(basis / "install" / "gks_36.zbf");
    oeffnen();
    EXPECT_TRUE(boxen.texte.empty());
    zeile_klicken(2);
    ASSERT_EQ(boxen.texte.size(), 1u);
    EXPECT_NE(boxen.texte[0].find("gks_36.zbf"), std::string::npos);
    EXPECT_EQ(boxen.beendet, 1);
    // Nothing of the old picture is left to show: the page's own frame.
    EXPECT_EQ(bildpixel(), seitenfarbe);
    bildlader_dienste_setzen({});
}

}  // namespace
