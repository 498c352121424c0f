// The news of a new product, vehicle model or building: picture names and directories by number, and the
// real pop-ups on the real panel waiting hidden, coming up, closing, and a missing news or event picture.
#include <gtest/gtest.h>

#include <string>

#include "app/id_befehle.h"
#include "app/popup_umgebung.h"
#include "app/um_nachrichten.h"
#include "frontend/popup_neues_fahrzeug.h"
#include "frontend/popup_neues_gebaeude.h"
#include "frontend/popup_neues_produkt.h"
#include "platform/platform.h"
#include "support/bildlader_boxen.h"

namespace {

// Folder indices into the path table, used both to pick the expected folder and to break it.
constexpr int grafik = Neuheit_popup::ordner_grafik;
constexpr int erweiterung = Neuheit_popup::ordner_erweiterung;

// Product numbers 0 to 44 use the graphics folder with file number n + 1, and 45 on use the
// expansion. Vehicle files carry n itself, with 20 the first from the expansion. Buildings take n
// in the graphics folder.
TEST(NewsBilder, NamesAndDirectoriesByNumberAtTheBoundaries) {
    struct Fall {
        // Each case holds one pop-up class's static `bild` function.
        Neuheit_popup::Bild (*bild)(int32_t);
        int32_t nummer;
        int ordner;
        const char* datei;
    };
    const Fall faelle[] = {
        {POPUP_NEUES_PRODUKT::bild, 0, grafik, "newp_1.zbf"},
        {POPUP_NEUES_PRODUKT::bild, 44, grafik, "newp_45.zbf"},  // 45, not 44, is the first of the expansion
        {POPUP_NEUES_PRODUKT::bild, 45, erweiterung, "newp_46.zbf"},
        {POPUP_NEUES_PRODUKT::bild, 57, erweiterung, "newp_58.zbf"},
        {POPUP_NEUES_FAHRZEUG::bild, 0, grafik, "newf_0.zbf"},
        {POPUP_NEUES_FAHRZEUG::bild, 19, grafik, "newf_19.zbf"},
        {POPUP_NEUES_FAHRZEUG::bild, 20, erweiterung, "newf_20.zbf"},
        {POPUP_NEUES_FAHRZEUG::bild, 24, erweiterung, "newf_24.zbf"},
        {POPUP_NEUES_GEBAUDE::bild, 9, grafik, "newg_9.zbf"},
        {POPUP_NEUES_GEBAUDE::bild, 11, grafik, "newg_11.zbf"},
        {POPUP_NEUES_GEBAUDE::bild, 40, grafik, "newg_40.zbf"},  // buildings never from the expansion
    };
    for (const Fall& f : faelle) {
        const Neuheit_popup::Bild b = f.bild(f.nummer);
        EXPECT_EQ(b.ordner, f.ordner) << f.datei;
        EXPECT_EQ(b.datei, f.datei);
    }
}

// The game's own pop-ups on the panel, with the generated pictures.
class NewsPopup : public Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        popup_fabrik_setzen(nullptr);
    }
    // The pop-up's window rectangle on the platform's window system.
    static platform::Rect rechteck(const Panel_popup& n) { return ws().window_rect(n.id()); }
};

TEST_F(NewsPopup, WaitsHiddenBehindTheBalanceSheetThenComesUpPictureSizedWithOkInItsPlace) {
    struct Fall {
        uint32_t oeffnen;
        uint32_t nummer;
        // The pointer to member picks which panel slot each case checks.
        std::unique_ptr<Panel_popup> HAUPTDIALOG::*zeiger;
        const char* zeile;
        int breite, hoehe, ok_y;
    };
    const Fall faelle[] = {
        {UM_NEUES_PRODUKT_OEFFNEN, 45, &HAUPTDIALOG::neues_produkt, "neues_produkt nummer 45 bild 9 newp_46.zbf",
         364, 400, 351},
        {UM_NEUES_FAHRZEUG_OEFFNEN, 20, &HAUPTDIALOG::neues_fahrzeug, "neues_fahrzeug nummer 20 bild 9 newf_20.zbf",
         364, 270, 220},
        {UM_NEUES_GEBAUDE_OEFFNEN, 11, &HAUPTDIALOG::neues_gebaude, "neues_gebaude nummer 11 bild 0 newg_11.zbf",
         364, 270, 220},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        // The balance sheet is opened first so that the news has to wait hidden behind it.
        senden(UM_BILANZ_OEFFNEN);
        ASSERT_TRUE(sichtbar(p->bilanz));
        senden(f.oeffnen, f.nummer);
        const std::unique_ptr<Panel_popup>& n = (*p).*f.zeiger;
        ASSERT_NE(n, nullptr);
        EXPECT_FALSE(sichtbar(n));
        EXPECT_EQ(n->skriptzeilen(), std::vector<std::string>{f.zeile});
        // The sheet's close brings the news up; it takes the cursor to its centre.
        ws().send(p->bilanz->id(), platform::msg::character, 13);
        ASSERT_TRUE(sichtbar(n));
        const platform::Rect r = rechteck(*n);
        // The window is 2 larger than the picture in each direction, and the OK offset is 1 more
        // than `ok_y`.
        EXPECT_EQ(r.width(), f.breite + 2);
        EXPECT_EQ(r.height(), f.hoehe + 2);
        EXPECT_EQ(platform::platform().cursor().position(), (platform::Point{r.left + f.breite / 2, r.top + f.hoehe / 2}));
        const BUTTONS* ok = n->knopf(ID_PROD_OK);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ws().window_rect(ok->id()).top - r.top, f.ok_y + 1);
        // `&f - faelle` is the case index, which matches the `letzte_news` slots product 0,
        // vehicle 1, building 2.
        EXPECT_EQ(u.d().letzte_news[static_cast<size_t>(&f - faelle)], static_cast<int32_t>(f.nummer));
        // Enter is OK: the panel deletes it and the map has the cursor again.
        ws().send(n->id(), platform::msg::character, 13);
        EXPECT_EQ(n, nullptr);
        EXPECT_EQ(u.d().fenster_offen, 0);
    }
}

// The options hide the news the same way the balance sheet does, and it counts as the one open
// window once they close.
TEST_F(NewsPopup, ANewsArrivingUnderTheOptionsComesUpWhenTheyClose) {
    senden(UM_OPTIONEN_OEFFNEN);
    ASSERT_TRUE(sichtbar(p->optionen));
    senden(UM_NEUES_PRODUKT_OEFFNEN, 14);
    EXPECT_FALSE(sichtbar(p->neues_produkt));
    senden(UM_OPTIONEN_SCHLIESSEN);
    EXPECT_TRUE(sichtbar(p->neues_produkt));
    EXPECT_EQ(u.d().fenster_offen, 1);
}

// Each case points one folder's paths at a missing directory, opens the pop-up and restores the
// paths afterwards.
TEST_F(NewsPopup, AMissingNewsOrEventPictureBringsTheLoadersBoxNamingItAndCancelEndsTheProgram) {
    struct Fall {
        uint32_t oeffnen, w;
        int ordner;
        const char* datei;
    };
    const Fall faelle[] = {{UM_NEUES_PRODUKT_OEFFNEN, 45, erweiterung, "newp_46.zbf"},
                           {UM_NEUES_GEBAUDE_OEFFNEN, 9, grafik, "newg_9.zbf"},
                           {UM_SCENARIO_OEFFNEN, 5, grafik, "wisz_5.zbf"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        // A copy of the paths is kept so the next case starts with working folders.
        const auto vorher = u.d().pfade[static_cast<size_t>(f.ordner)];
        Bildlader_boxen boxen;
        boxen.einrichten();
        u.d().pfade[static_cast<size_t>(f.ordner)].fill("C:\\ZARNOVEK\\fehlt");
        senden(f.oeffnen, f.w);
        ASSERT_FALSE(boxen.texte.empty());
        EXPECT_NE(boxen.texte[0].find(f.datei), std::string::npos);
        EXPECT_GE(boxen.beendet, 1);
        // The services are reset before the local `boxen` that the callbacks refer to goes out of
        // scope.
        bildlader_dienste_setzen({});
        u.d().pfade[static_cast<size_t>(f.ordner)] = vorher;
    }
}

}  // namespace
