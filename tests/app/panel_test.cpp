// The control panel on the map view at 640 x 480 with the generated pictures: hit test, pages, commands,
// keys, bookmarks, the panel side, city traffic, renaming, the pop-ups it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/infoblatt.h"
#include "app/panel_tasten.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "platform/core/mixer.h"
#include "rivals/gegner.h"
#include "sites/markierung.h"
#include "sound/sound_verwaltung.h"
#include "support/kartenansicht_umgebung.h"
#include "support/skriptpopup.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/feld_animation.h"

namespace {

// A panel that notes the messages it is sent (the pop-ups it would open).
class Aufnahmepanel : public HAUPTDIALOG {
public:
    // Records every message instead of opening anything, so a case can compare the list; returns 0
    // for each.
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override {
        nachrichten.push_back({code, w, l});
        return 0;
    }
    // The defaulted == lets whole message lists be compared with EXPECT_EQ.
    struct Nachricht {
        uint32_t code, w;
        int32_t l;
        bool operator==(const Nachricht&) const = default;
    };
    std::vector<Nachricht> nachrichten;
};

// Each case starts in free play with every rival created but inactive, and a fresh panel laid out
// on the 640 x 480 view.
class Panel : public ::testing::Test {
protected:
    void SetUp() override {
        u.d().spielart = Spielart::frei;
        // Rivals exist but are inactive, so pages that list rivals see none unless a case turns
        // one on.
        for (int i = 0; i < gegner_anzahl; ++i) {
            u.d().gegner[static_cast<size_t>(i)] = std::make_unique<Gegner>(i, i);
            u.d().gegner[static_cast<size_t>(i)]->zustand = Gegner::zustand_inaktiv;
        }
        neues_panel();
    }
    // Ends the panel and the global hauptdialog that points at it, then empties the global vehicle
    // list so nothing carries into the next case.
    void TearDown() override {
        p.reset();
        hauptdialog = nullptr;
        fahrzeug_liste.alle_loeschen();
    }

    // A panel for the kind of play now set, as the view makes one.
    void neues_panel() {
        // The old panel is gone before the new one is made; hauptdialog points at the new one, and
        // laying out the buttons for the view must succeed.
        p.reset();
        p = std::make_unique<Aufnahmepanel>();
        hauptdialog = p.get();
        ASSERT_TRUE(p->knoepfe_anordnen(u.sicht()));
    }
    // A left-button press at the point, the way the panel receives a click.
    void klick(platform::Point punkt) { p->OnLButtonDown(0, punkt); }
    // 16 right and 10 down from a rectangle's corner, a point inside any button or row.
    static platform::Point mitte(const platform::Rect& r) { return {r.left + 16, r.top + 10}; }
    // Opens a page and builds its bar directly, without a click's conditions.
    void seite(int s) { p->seite_waehlen(s); }
    void befehl(uint32_t id) { p->befehl_ausfuehren(id); }
    // Only the bar's visible rows; knopf_befehl may hold entries beyond unterleiste_anzahl.
    std::vector<uint32_t> befehle() const {
        return {p->knopf_befehl.begin(), p->knopf_befehl.begin() + p->unterleiste_anzahl};
    }
    // Pressed state of the visible rows, 1 for pressed.
    std::vector<int32_t> gedrueckt() const {
        return {p->unterleiste_gedrueckt.begin(), p->unterleiste_gedrueckt.begin() + p->unterleiste_anzahl};
    }
    int32_t werkzeug() { return u.sicht().werkzeug; }

    // u builds the view for a 640 x 480 screen; p owns the panel.
    kartenansicht_test::Umgebung u{{640, 480}};
    std::unique_ptr<Aufnahmepanel> p;
};

TEST_F(Panel, AGamePanelStartsOnTheEmptyPageAndAnEditorPanelOnTheLandscapePage) {
    // Page 14 is the empty page with no rows.
    EXPECT_EQ(p->seite, 14);
    EXPECT_EQ(p->unterleiste_anzahl, 0);
    EXPECT_EQ(werkzeug(), WERKZEUG_ZEIGER);
    EXPECT_EQ(u.d().panel_seite, 1);
    EXPECT_TRUE(p->puffer.existiert());
    EXPECT_EQ(p->puffer.breite(), 160);
    // The kind of play set before neues_panel, which builds the panel for it.
    u.d().spielart = Spielart::editor;
    neues_panel();
    EXPECT_EQ(p->seite, 20);
    EXPECT_EQ(befehle(), (std::vector<uint32_t>{ID_EINSTELLUNG, ID_NEU_GEN}));
    // The editor panel starts with the landscape page's own tool.
    EXPECT_EQ(werkzeug(), -7);
}

// Each row sets the kind of play, zoom, pause and an open window, then clicks one category button.
// A result of 14 means refused: in free play at zoom 16 button 10 opens but 9 and 11 do not, pause
// lets 7 through but not 11 or 13, and an open window blocks 3 and 22.
TEST_F(Panel, AClickChoosesOnlyTheCategoriesItsConditionsAllow) {
    struct Fall {
        int32_t spielart, zoom, pause, fenster_offen, knopf, seite;
    };
    const Fall faelle[] = {
        {Spielart::frei, 1, 0, 0, 0, 0},      {Spielart::frei, 1, 0, 0, 12, 12},
        {Spielart::frei, 16, 0, 0, 10, 10},   {Spielart::frei, 16, 0, 0, 9, 14},
        {Spielart::frei, 16, 0, 0, 11, 14},   {Spielart::frei, 1, 1, 0, 11, 14},
        {Spielart::frei, 1, 1, 0, 13, 14},    {Spielart::frei, 1, 1, 0, 7, 7},
        {Spielart::frei, 1, 0, 1, 3, 14},     {Spielart::frei, 1, 0, 1, 22, 14},
        {Spielart::editor, 16, 0, 0, 19, 19}, {Spielart::editor, 16, 0, 0, 18, 14},
        {Spielart::editor, 16, 0, 0, 24, 14}, {Spielart::editor, 1, 0, 0, 24, 24},
        {Spielart::editor, 1, 0, 1, 17, 14},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "art " << f.spielart << " zoom " << f.zoom << " pause " << f.pause
                                        << " offen " << f.fenster_offen << " knopf " << f.knopf);
        u.d().spielart = f.spielart;
        u.d().pause = f.pause;
        u.d().fenster_offen = f.fenster_offen;
        u.sicht().zoom = f.zoom;
        // Both preset to 14, so a page left at 14 shows the click was refused.
        p->seite = p->vorige_seite = 14;
        klick(mitte(panel::kategorie_rechteck(f.knopf)));
        EXPECT_EQ(p->seite, f.seite);
    }
}

TEST_F(Panel, ARowClickPressesItAndSendsItsCommandButNotWhileAWindowIsOpen) {
    seite(13);
    klick(mitte(panel::zeile_rechteck(4)));
    // Row 4 gives brush 5, the row number plus one, and presses only that row.
    EXPECT_EQ(p->pinsel, 5);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 0, 1, 0}));
    u.d().fenster_offen = 1;
    // An open window blocks the row: brush and pressed rows stay as they were.
    klick(mitte(panel::zeile_rechteck(0)));
    EXPECT_EQ(p->pinsel, 5);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 0, 1, 0}));
    // A row beyond the bar does nothing.
    u.d().fenster_offen = 0;
    // Row 6 lies past the six rows of page 13.
    klick(mitte(panel::zeile_rechteck(6)));
    EXPECT_EQ(p->pinsel, 5);
}

TEST_F(Panel, TheOverviewLegendTogglesOneSwitchPerClickInItsBand) {
    // Every rival active, so no legend switch is forced off.
    for (auto& g : u.d().gegner) g->zustand = Gegner::zustand_entscheiden;
    u.sicht().zoom = 16;
    seite(10);
    // Legend rows are 10 pixels high from y 270, so y 305 falls in row 3 and clears switch 3.
    klick({40, 270 + 10 * 3 + 5});
    EXPECT_EQ(p->legende_an[3], 0);
    // Both points lie outside the band and change nothing.
    klick({40, 421});
    klick({40, 269});
    u.d().spielart = Spielart::editor;
    // In the editor the band starts at switch 4: y 275 is its row 0 and clears switch 4.
    klick({40, 275});
    EXPECT_EQ(p->legende_an[4], 0);
    // Exactly the two switches cleared above are off.
    int aus = 0;
    for (const uint8_t schalter : p->legende_an) aus += schalter == 0 ? 1 : 0;
    EXPECT_EQ(aus, 2);
}

// Every page's bar: commands, pressed rows and tool, by kind of play, rivals and date.
TEST_F(Panel, EveryPageBuildsItsBarByKindOfPlayRivalsAndDate) {
    // One bar: the kind of play, whether rival 1 is active, the date, the page and the expected
    // commands, pressed rows and tool.
    struct Fall {
        const char* name;
        int32_t spielart;
        bool gegner;
        int32_t jahr, monat;
        int seite;
        std::vector<uint32_t> befehle;
        std::vector<int32_t> gedrueckt;
        int32_t werkzeug;
    };
    // The way bar grows with the date: no monorail row in month 5 of 1990, a monorail row in month
    // 6, and a superconductor row by 2010.
    const std::vector<Fall> faelle = {
        {"game free", Spielart::frei, false, 1960, 0, 0,
         {ID_BEENDEN_PANEL, ID_NEUES_SPIEL, ID_NEUE_MISSION_PANEL, ID_NEUES_SCEANRIO, ID_ZURUECKZIEHEN, ID_PAUSE},
         {0, 0, 0, 0, 0, 0}, -10},
        {"game career", Spielart::karriere, false, 1960, 0, 0,
         {ID_BEENDEN_PANEL, ID_NEUES_SPIEL, ID_NEUE_MISSION_PANEL, ID_NEUES_SCEANRIO, ID_NAECHSTER_LEVEL, ID_PAUSE},
         {0, 0, 0, 0, 0, 0}, -10},
        {"game mission", Spielart::mission, false, 1960, 0, 0,
         {ID_BEENDEN_PANEL, ID_NEUES_SPIEL, ID_NEUE_MISSION_PANEL, ID_NEUES_SCEANRIO, ID_PAUSE}, {0, 0, 0, 0, 0}, -10},
        {"company rival", Spielart::frei, true, 1960, 0, 6,
         {ID_STATISTIK_PANEL, ID_VORSTAND, ID_GEGNERINFO, ID_KH_UEBER, ID_FA_UEBER, ID_FZ_UBER}, {0, 0, 0, 0, 0, 0}, -6},
        {"company alone", Spielart::frei, false, 1960, 0, 6,
         {ID_STATISTIK_PANEL, ID_VORSTAND, ID_KH_UEBER, ID_FA_UEBER, ID_FZ_UBER}, {0, 0, 0, 0, 0}, -6},
        {"company career", Spielart::karriere, true, 1960, 0, 6,
         {ID_STATISTIK_PANEL, ID_VORSTAND, ID_SPIELZIEL, ID_KH_UEBER, ID_FA_UEBER, ID_FZ_UBER}, {0, 0, 0, 0, 0, 0}, -6},
        {"company mission", Spielart::mission, true, 1960, 0, 6,
         {ID_STATISTIK_PANEL, ID_SPIELZIEL, ID_KH_UEBER, ID_FA_UEBER, ID_FZ_UBER}, {0, 0, 0, 0, 0}, -6},
        {"news free", Spielart::frei, false, 1960, 0, 8, {40260, 40261, 40262, 40263, 40264}, {0, 0, 0, 0, 0}, -1},
        {"news career", Spielart::karriere, false, 1960, 0, 8, {40260, 40261, 40262, 40263}, {0, 0, 0, 0}, -1},
        {"ways June 1990", Spielart::frei, false, 1990, 5, 12,
         {ID_ASPHALTSSTRASSE, ID_SCHIENE, ID_BRUECKE, ID_TUNNEL, ID_NEUER_BAHNSTEIG}, {0, 1, 0, 0, 0}, 3},
        {"ways July 1990", Spielart::frei, false, 1990, 6, 12,
         {ID_ASPHALTSSTRASSE, ID_SCHIENE, ID_MONORAIL, ID_BRUECKE, ID_TUNNEL, ID_NEUER_BAHNSTEIG}, {0, 1, 0, 0, 0, 0}, 3},
        {"ways July 2010", Spielart::frei, false, 2010, 6, 12,
         {ID_ASPHALTSSTRASSE, ID_SCHIENE, ID_MONORAIL, ID_SUPRALEITER, ID_BRUECKE, ID_TUNNEL, ID_NEUER_BAHNSTEIG},
         {0, 1, 0, 0, 0, 0, 0}, 3},
        {"load and save", Spielart::frei, false, 1960, 0, 1, {ID_LOAD, ID_SAVE}, {0, 0}, -5},
        {"sound", Spielart::frei, false, 1960, 0, 2, {}, {}, -4},
        {"layers", Spielart::frei, false, 1960, 0, 3, {40245, 40246, 40247, 40248, 40249, 40250}, {1, 1, 1, 1, 1, 1}, -3},
        {"rotation", Spielart::frei, false, 1960, 0, 5, {40251, 40252, 40253, 40254}, {1, 0, 0, 0}, -2},
        {"info", Spielart::frei, false, 1960, 0, 9, {}, {}, WERKZEUG_INFO},
        {"zoom", Spielart::frei, false, 1960, 0, 10, {40265, 40266, 40267, 40268, 40269}, {1, 0, 0, 0, 0}, 85},
        {"building shop", Spielart::frei, false, 1960, 0, 11, {}, {}, WERKZEUG_GEBAEUDE},
        {"raise and lower", Spielart::frei, false, 1960, 0, 13, {40279, 40280, 40395, 40396, 40397, 40398},
         {0, 1, 0, 0, 0, 0}, WERKZEUG_HEBEN_SENKEN},
        {"pointer", Spielart::frei, false, 1960, 0, 14, {}, {}, WERKZEUG_ZEIGER},
        {"editor end", Spielart::editor, false, 1960, 0, 15, {}, {}, -10},
        {"editor layers", Spielart::editor, false, 1960, 0, 17, {40296, 40297, 40298, 40299}, {1, 1, 1, 1}, -3},
        {"editor zoom", Spielart::editor, false, 1960, 0, 19, {40300, 40301, 40302, 40303}, {1, 0, 0, 0}, 85},
        {"towns", Spielart::editor, false, 1960, 0, 21, {40306, 40307, 40308, 40309, 40310}, {1, 0, 0, 0, 0}, 18},
        {"editor ways", Spielart::editor, false, 1960, 0, 23, {40370, 40369, 40368}, {1, 0, 0}, 12},
        {"industries", Spielart::editor, false, 1960, 0, 24, {40392, 40393, 40391, 40388, 40389, 40390},
         {0, 0, 0, 0, 0, 0}, 11},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        u.d().spielart = f.spielart;
        // Only rival 1 is switched, which decides whether the company page shows the rival row.
        u.d().gegner[1]->zustand = f.gegner ? Gegner::zustand_entscheiden : Gegner::zustand_inaktiv;
        u.d().jahr = f.jahr;
        u.d().monat = f.monat;
        seite(f.seite);
        EXPECT_EQ(befehle(), f.befehle);
        EXPECT_EQ(gedrueckt(), f.gedrueckt);
        EXPECT_EQ(werkzeug(), f.werkzeug);
    }
}

TEST_F(Panel, PagesFollowTheStateTheyShow) {
    u.d().pause = 1;
    u.d().spielart = Spielart::mission;
    // Paused in a mission: the pause row, the last of five, is pressed and was_danach is 255.
    seite(0);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 0, 1}));
    EXPECT_EQ(p->was_danach, 255);
    u.d().pause = 0;
    u.d().zeige_baeume = 0;
    // Trees hidden: of the six layer rows only row 1, the tree layer, is released.
    seite(3);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{1, 0, 1, 1, 1, 1}));
    u.sicht().zoom = 4;
    // Zoom 4 presses the third zoom row and sets zoom_wahl to 4.
    seite(10);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 1, 0, 0}));
    EXPECT_EQ(u.d().zoom_wahl, 4);
    u.d().abriss_modus = 1;
    // Demolish mode on: the demolish tool, with row 0 pressed.
    seite(13);
    EXPECT_EQ(werkzeug(), WERKZEUG_ABREISSEN);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{1, 0, 0, 0, 0, 0}));
    // The platform armed: its row pressed and the platform tool.
    u.sicht().bahnsteigmodus = 1;
    u.d().weg_art = 3;
    u.d().jahr = 1995;
    // Way kind 3 in 1995 presses row 2 and, with the platform armed, the platform row 5 of the six
    // rows.
    seite(12);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 1, 0, 0, 1}));
    EXPECT_EQ(werkzeug(), WERKZEUG_BAHNSTEIG);
    // The gravel road has no row: none of the way rows is pressed.
    u.sicht().bahnsteigmodus = 0;
    u.d().weg_art = 0;
    seite(12);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(werkzeug(), WERKZEUG_STRASSE);
    // A building type chosen: the single row instead of the shop.
    u.d().bau_typ = 6;
    // With building type 6 chosen, the building page shows the single new-building row instead of
    // the shop.
    seite(11);
    EXPECT_EQ(befehle(), (std::vector<uint32_t>{ID_NEUES_GEBAEUDE}));
    u.d().pause = 1;
    seite(13);
    seite(11);
    // Paused, page 11 is refused, so the page stays on 13 and its demolish tool remains.
    EXPECT_EQ(werkzeug(), WERKZEUG_ABREISSEN);  // refused while paused
}

TEST_F(Panel, PagesThatOpenAWindowSendTheirMessageAfterAnEmptyBar) {
    // Pages 2, 7 and, in the editor, 15 each empty the bar and then send one message, in that
    // order.
    seite(2);
    seite(7);
    u.d().spielart = Spielart::editor;
    seite(15);
    using N = Aufnahmepanel::Nachricht;
    EXPECT_EQ(p->nachrichten, (std::vector<N>{{UM_OPTIONEN_OEFFNEN, 0, 0}, {UM_BILANZ_OEFFNEN, 0, 0},
                                              {UM_ENDE_OEFFNEN, 0, 0}}));
    // Page 15 leaves was_danach at 0.
    EXPECT_EQ(p->was_danach, 0);
}

TEST_F(Panel, TunnelBridgeAndPlatformKeepTheirRowsOnEveryWayBar) {
    for (const int32_t jahr : {1960, 1995, 2020}) {
        SCOPED_TRACE(jahr);
        u.d().jahr = jahr;
        u.d().weg_art = 2;
        u.sicht().tunnelmodus = u.sicht().brueckenmodus = u.sicht().bahnsteigmodus = 0;
        seite(12);
        // The last three rows are bridge, tunnel and platform at n - 3, n - 2 and n - 1, however
        // many rows the year's bar has.
        const int n = p->unterleiste_anzahl;
        const auto zeile = [&](int r) { return p->unterleiste_gedrueckt[static_cast<size_t>(r)]; };
        // Tunnel and bridge exclude each other: arming one releases the other's row.
        befehl(ID_TUNNEL);
        EXPECT_EQ(u.sicht().tunnelmodus, 1);
        EXPECT_EQ(zeile(n - 2), 1);
        befehl(ID_BRUECKE);
        EXPECT_EQ(u.sicht().tunnelmodus, 0);
        EXPECT_EQ(u.sicht().brueckenmodus, 1);
        EXPECT_EQ(zeile(n - 3), 1);
        EXPECT_EQ(zeile(n - 2), 0);
        // A way kind keeps the bridge armed and presses its own row.
        befehl(ID_ASPHALTSSTRASSE);
        EXPECT_EQ(werkzeug(), WERKZEUG_STRASSE);
        EXPECT_EQ(zeile(0), 1);
        EXPECT_EQ(zeile(1), 0);
        EXPECT_EQ(zeile(n - 3), 1);
        // The platform toggles: a second command returns to the road tool and releases its row.
        befehl(ID_NEUER_BAHNSTEIG);
        EXPECT_EQ(werkzeug(), WERKZEUG_BAHNSTEIG);
        EXPECT_EQ(zeile(n - 1), 1);
        befehl(ID_NEUER_BAHNSTEIG);
        EXPECT_EQ(werkzeug(), WERKZEUG_STRASSE);
        EXPECT_EQ(zeile(n - 1), 0);
        // Tunnel twice arms and then disarms it.
        befehl(ID_TUNNEL);
        befehl(ID_TUNNEL);
        EXPECT_EQ(u.sicht().tunnelmodus, 0);
        // The gravel road shows as the road only where the bar has a monorail.
        befehl(ID_SCHIENE);
        befehl(ID_SCHOTTERSTRASSE);
        EXPECT_EQ(u.d().weg_art, 0);
        EXPECT_EQ(zeile(0), n >= 6 ? 1 : 0);
        // The superconductor has a row only on the seven-row bar.
        befehl(ID_SUPRALEITER);
        EXPECT_EQ(werkzeug(), WERKZEUG_SCHIENE);
        EXPECT_EQ(zeile(3), n == 7 ? 1 : 0);
    }
    // The editor's bar shows the bridge on row 1 and the tunnel on row 2; its way tool stays the road.
    u.d().spielart = Spielart::editor;
    u.sicht().tunnelmodus = u.sicht().brueckenmodus = 0;
    seite(23);
    // The editor uses its own command IDs for tunnel and bridge.
    befehl(ID_TUNNEL_40368);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{1, 0, 1}));
    befehl(ID_BRUECKE_40369);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{1, 1, 0}));
    EXPECT_EQ(werkzeug(), WERKZEUG_STRASSE);
    // Releases only the bridge row; the way row stays pressed.
    p->brueckenknopf_loesen();
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{1, 0, 0}));
}

TEST_F(Panel, CommandsSetTheirStateAndRows) {
    seite(5);
    // ID_ROTATION_NORD + k selects rotation k and presses row k.
    befehl(ID_ROTATION_NORD + 2);
    EXPECT_EQ(u.d().drehung, 2);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 1, 0}));
    seite(10);
    befehl(ID_1_4_ANSICHT);
    EXPECT_EQ(u.d().zoom_wahl, 4);
    EXPECT_EQ(u.sicht().zoom, 1);  // only the choice: the view keeps its zoom
    befehl(ID_1_16_ANSICHT);
    EXPECT_EQ(u.sicht().zoom, 16);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 1, 0}));
    u.sicht().zoom = 1;
    seite(13);
    // ID_H6 sets brush 6 and presses row 5.
    befehl(ID_H6);
    EXPECT_EQ(p->pinsel, 6);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 0, 0, 1}));
    // The plain raise and lower command sets the brush back to 1.
    befehl(ID_HEBEN_SENKEN);
    EXPECT_EQ(p->pinsel, 1);
    befehl(ID_ABREISSEN);
    EXPECT_EQ(u.d().abriss_modus, 1);
    EXPECT_EQ(werkzeug(), WERKZEUG_ABREISSEN);
    // Each command toggles once from its start: audio, vehicle and ambient sound go to 0 and pause
    // to 1.
    for (const uint32_t id : {ID_MUSIK, ID_FAHRZEUG_FX, ID_UMGEBUNGS_FX, ID_AUTOSAVE, ID_PAUSE}) befehl(id);
    EXPECT_EQ(u.d().opt_audio, 0);
    EXPECT_EQ(u.d().opt_fahrzeug, 0);
    EXPECT_EQ(u.d().opt_umgebung, 0);
    EXPECT_EQ(u.d().pause, 1);
    // Both commands only note what follows in was_danach: 3 for a new scenario, 4 for retiring.
    befehl(ID_NEUES_SCEANRIO);
    EXPECT_EQ(p->was_danach, 3);
    befehl(ID_ZURUECKZIEHEN);
    EXPECT_EQ(p->was_danach, 4);
    u.d().spielart = Spielart::editor;
    seite(24);
    // The silver mine sets building type 10 and mine kind 1 and presses row 3 of the industry bar.
    befehl(ID_SILBERMINE);
    EXPECT_EQ(u.d().bau_typ, 10);
    EXPECT_EQ(u.d().minen_art, 1);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 1, 0, 0}));
    seite(21);
    // The big city sets stadt_groesse_wahl to 4 and presses row 4.
    befehl(ID_GROSSSTADT);
    EXPECT_EQ(u.d().stadt_groesse_wahl, 4);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 0, 1}));
}

TEST_F(Panel, ANewsRepeatOpensTheLastNewsOfItsKindOrReleasesTheRowWithoutOne) {
    seite(8);
    // One last news per kind, -1 for none: kind 0 has none and kind 1 has news 7.
    u.d().letzte_news = {-1, 7, -1, -1, 2};
    p->unterleiste_gedrueckt[0] = 1;
    // With no news of its kind the command only releases the pressed row and sends nothing.
    befehl(ID_PRODUKTNEWS);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
    befehl(ID_PRODUKTNEWS + 1);
    befehl(ID_GEGNERNEWS);
    using N = Aufnahmepanel::Nachricht;
    // Kind 1 opens news 7, and the rival news command opens the rival entry 2.
    EXPECT_EQ(p->nachrichten, (std::vector<N>{{UM_NEUES_FAHRZEUG_OEFFNEN, 7, 0}, {UM_GEGNER_LINIE_FERTIG, 2, 0}}));
}

TEST_F(Panel, RenamingNeedsACityOrAnExistingBuildingOnTheField) {
    using N = Aufnahmepanel::Nachricht;
    stadt_liste->staedte[2] = std::make_unique<Stadt>();
    // City number 3 on the field names city slot 2, one less, which the message carries.
    u.feld(10, 10).stadtnum_setzen(3);
    u.feld(20, 20).geb_num_setzen(5);
    struct Fall {
        int art, x, y;
        std::vector<N> erwartet;
    };
    // Each row sets the last info kind and field; only kind 15 on a city field with an existing
    // city sends the rename message.
    const std::vector<Fall> faelle = {
        {15, 10, 10, {{UM_STADTNAME_OEFFNEN, 0, 2}}},
        {21, 11, 11, {}},      // no city on the field
        {22, -1, 300, {}},     // off the map
        {16, 20, 20, {}},      // building 5 does not exist
        {3, 10, 10, {}},       // not a city field or terminal
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        p->nachrichten.clear();
        p->letzte_info_art = f.art;
        p->info_x = f.x;
        p->info_y = f.y;
        befehl(ID_RENAME);
        EXPECT_EQ(p->nachrichten, f.erwartet);
    }
    // With building 5 present, kind 18 on its field sends the terminal rename with building number
    // 5.
    gebaude_liste->gebaeude[5] = std::make_unique<Gebaude_basis>(20, 20);
    p->nachrichten.clear();
    p->letzte_info_art = 18;
    p->info_x = p->info_y = 20;
    befehl(ID_RENAME);
    EXPECT_EQ(p->nachrichten, (std::vector<N>{{UM_TERMINALNAME_OEFFNEN, 0, 5}}));
}

TEST_F(Panel, CityTrafficOffRemovesEveryCityCarAndCountsOnlyExistingCities) {
    stadt_liste->staedte[0] = std::make_unique<Stadt>();
    stadt_liste->staedte[0]->stadtautos = 3;
    // Adds one vehicle of the given kind and owner; a city car's owner is its city number, one
    // more than the slot.
    const auto auto_von = [](int32_t art, int32_t besitzer) {
        auto f = std::make_unique<Fahrzeug>();
        f->art = art;
        f->besitzer = besitzer;
        fahrzeug_liste.einfuegen(std::move(f));
    };
    auto_von(Fahrzeug::art_stadtauto, 1);
    auto_von(1, 0);
    auto_von(Fahrzeug::art_stadtauto, 5);   // its city slot is empty
    auto_von(Fahrzeug::art_stadtauto, 99);  // no such city
    auto_von(Fahrzeug::art_stadtauto, 1);
    // City traffic off: the two city cars of owner 1 lower city 0's count from 3 to 1; cars of
    // owner 5, an empty slot, and owner 99, no city, go without being counted.
    befehl(ID_STADTVERKEHR);
    EXPECT_EQ(u.d().opt_stadtverkehr, 0);
    EXPECT_EQ(stadt_liste->staedte[0]->stadtautos, 1);
    ASSERT_FALSE(fahrzeug_liste.leer());
    EXPECT_EQ(fahrzeug_liste.fahrzeuge.front()->art, 1);
    // Exactly one vehicle remains, the kind 1 vehicle that is no city car.
    EXPECT_EQ(std::next(fahrzeug_liste.fahrzeuge.begin()), fahrzeug_liste.fahrzeuge.end());
    // A second command only switches the option back on.
    befehl(ID_STADTVERKEHR);
    EXPECT_EQ(u.d().opt_stadtverkehr, 1);
}

TEST_F(Panel, PopupsSchliessenDeletesTheTwelveNewsAndInfoPopupsOnly) {
    p->neues_produkt = std::make_unique<Skriptpopup>();
    p->search = std::make_unique<Skriptpopup>();
    p->load = std::make_unique<Skriptpopup>();
    p->ende = std::make_unique<Skriptpopup>();
    // Clears the news and info pop-ups such as neues_produkt and search, but leaves load and ende.
    p->popups_schliessen();
    EXPECT_EQ(p->neues_produkt, nullptr);
    EXPECT_EQ(p->search, nullptr);
    EXPECT_NE(p->load, nullptr);
    EXPECT_NE(p->ende, nullptr);
}

// --- keys ---

TEST_F(Panel, PageKeysKeepTheirConditions) {
    struct Fall {
        uint32_t taste;
        int32_t spielart, zoom, pause;
        int seite;  // 14: refused
    };
    // Each row sets kind of play, pause and zoom, then sends one key. G opens page 11 only in
    // unpaused free play at zoom 1; the page and window keys keep the same conditions as the
    // category clicks.
    const Fall faelle[] = {
        {ID_TASTE_G, Spielart::frei, 1, 0, 11},   {ID_TASTE_G, Spielart::frei, 1, 1, 14},
        {ID_TASTE_G, Spielart::frei, 16, 0, 14},  {ID_TASTE_G, Spielart::editor, 1, 0, 14},
        {ID_TASTE_W, Spielart::frei, 1, 1, 14},   {ID_TASTE_R, Spielart::editor, 1, 0, 22},
        {ID_TASTE_H, Spielart::frei, 16, 0, 14},  {ID_TASTE_I, Spielart::editor, 1, 0, 18},
        {ID_TASTE_I, Spielart::frei, 16, 0, 14},  {ID_TASTE_B, Spielart::editor, 1, 0, 14},
        {ID_TASTE_B, Spielart::frei, 16, 1, 7},   {ID_TASTE_O, Spielart::editor, 16, 1, 2},
        {ID_TASTE_L, Spielart::editor, 1, 0, 1},  {ID_TASTE_Q, Spielart::editor, 1, 0, 15},
        {ID_TASTE_Q, Spielart::frei, 1, 0, 0},    {ID_TASTE_3, Spielart::editor, 1, 1, 19},
        {ID_TASTE_F, Spielart::frei, 16, 1, 10},  {ID_TASTE_F, Spielart::editor, 1, 0, 14},
        {ID_TASTE_P, Spielart::editor, 1, 0, 14}, {ID_TASTE_Z, Spielart::frei, 16, 1, 6},
        {ID_TASTE_A, Spielart::frei, 1, 0, 14},   {40314, Spielart::frei, 1, 0, 14},
        {40372, Spielart::frei, 1, 0, 14},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.taste << " art " << f.spielart << " zoom " << f.zoom << " pause "
                                        << f.pause);
        u.d().spielart = f.spielart;
        u.d().pause = f.pause;
        u.sicht().zoom = f.zoom;
        // Preset to 14, so a page left at 14 shows the key was refused.
        p->seite = 14;
        taste(f.taste);
        EXPECT_EQ(p->seite, f.seite);
    }
}

TEST_F(Panel, KeysPressTheRowOfTheirCommand) {
    // P switches pause and presses the pause row, the last of the game bar's six.
    taste(ID_TASTE_P);
    EXPECT_EQ(u.d().pause, 1);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 0, 0, 1}));
    taste(ID_TASTE_P);
    EXPECT_EQ(u.d().pause, 0);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
    // S shows the load and save bar with its save row pressed.
    taste(ID_TASTE_S);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 1}));
    // Key 2 chooses zoom 2 and presses the second zoom row.
    taste(ID_TASTE_2);
    EXPECT_EQ(u.d().zoom_wahl, 2);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 1, 0, 0, 0}));
    taste(ID_TASTE_R);
    EXPECT_EQ(u.d().abriss_modus, 1);
    EXPECT_EQ(werkzeug(), WERKZEUG_ABREISSEN);
    taste(ID_TASTE_H);
    EXPECT_EQ(werkzeug(), WERKZEUG_HEBEN_SENKEN);
    // The company page's overviews: the row asks and is released by the command.
    taste(ID_TASTE_K);
    EXPECT_EQ(p->seite, 6);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{0, 0, 0, 0, 0}));
}

TEST_F(Panel, SpaceAndArrowsTurnOnlyTheTerminalsThatTurn) {
    struct Fall {
        int32_t bau_typ;
        uint32_t taste;
        int32_t vorher, nachher;
    };
    // Types 0, 6 and 33 change their rotation; type 12 and no type (-1) set it to 0. Space takes
    // type 0 from 3 round to 0, and left takes type 33 from 0 to 3.
    const Fall faelle[] = {
        {0, ID_TASTE_SPACE, 3, 0},  {6, ID_TASTE_SPACE, 1, 2},  {33, ID_TASTE_LEFT, 0, 3},
        {6, ID_TASTE_DOWN, 0, 2},   {0, ID_TASTE_UP, 2, 0},     {12, ID_TASTE_SPACE, 2, 0},
        {12, ID_TASTE_RIGHT, 0, 0}, {-1, ID_TASTE_SPACE, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.bau_typ << " " << f.taste);
        u.d().bau_typ = f.bau_typ;
        u.d().bau_drehung = f.vorher;
        // Set to 5, so the check below shows every key clears it to -1.
        u.sicht().letztes_feld_x = 5;
        taste(f.taste);
        EXPECT_EQ(u.d().bau_drehung, f.nachher);
        EXPECT_EQ(u.sicht().letztes_feld_x, -1);
    }
}

TEST_F(Panel, BookmarksAreStoredOutsideTheOverviewAndJumpedToAtZoomOne) {
    SPIEL_FELD& a = u.sicht();
    a.scroll_h = 3.7;
    a.scroll_v = 100.2;
    // Applies the scroll values, so the origin read below matches them.
    a.scrollbereich_setzen();
    const int32_t x = static_cast<int32_t>(a.ursprung_a());
    const int32_t y = static_cast<int32_t>(a.ursprung_c());
    // Shift+F1 + k stores bookmark k in lesezeichen[2k] and [2k + 1]: k = 2 fills slots 4 and 5.
    taste(ID_TASTE_SHIFT_F1 + 2);
    EXPECT_EQ(u.d().lesezeichen[4], x);
    EXPECT_EQ(u.d().lesezeichen[5], y);
    // In the overview and in the editor nothing is stored; an empty bookmark goes nowhere.
    taste(ID_TASTE_4);
    taste(ID_TASTE_SHIFT_F1);
    EXPECT_EQ(u.d().lesezeichen[0], -1);
    // Bookmark 0 is empty: the view stays at zoom 16.
    taste(ID_TASTE_F1);
    EXPECT_EQ(a.zoom, 16);
    taste(ID_TASTE_F1 + 2);
    EXPECT_EQ(a.zoom, 1);
    // The jump sets zoom 1 and scrolls to ((x - y) / 2, (x + y - 40) / 2) from the stored origin,
    // with zoom row 0 pressed.
    EXPECT_EQ(a.scroll_h, (x - y) / 2);
    EXPECT_EQ(a.scroll_v, (x + y - 40) / 2);
    EXPECT_EQ(gedrueckt(), (std::vector<int32_t>{1, 0, 0, 0, 0}));
    // In the editor a bookmark neither jumps nor is stored.
    u.d().spielart = Spielart::editor;
    a.scroll_h = 0;
    taste(ID_TASTE_F1 + 2);
    taste(ID_TASTE_SHIFT_F1 + 4);
    EXPECT_EQ(a.scroll_h, 0);
    EXPECT_EQ(u.d().lesezeichen[8], -1);
}

TEST(Panellagen, MMovesEveryWindowToItsPlaceOnEitherSide) {
    struct Fall {
        int w, h, v;
        bool links;
        platform::Point ansicht, panel, unten, rechts, oben_rechts;
    };
    // With the panel on the left the view starts at x 162; on the right the panel sits at
    // sicht_breite + 2 (476 + 2 = 478) and the other windows lie 162 further left. The bottom
    // window sits 20 above the screen height.
    const Fall faelle[] = {
        {640, 480, 476, true, {162, 0}, {0, 0}, {182, 460}, {620, 20}, {620, 0}},
        {640, 480, 476, false, {0, 0}, {478, 0}, {20, 460}, {458, 20}, {458, 0}},
        {800, 600, 636, false, {0, 0}, {638, 0}, {20, 580}, {618, 20}, {618, 0}},
        {1024, 768, 860, true, {162, 0}, {0, 0}, {182, 748}, {1004, 20}, {1004, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.w << " links " << f.links);
        Spieldaten d;
        d.bildschirm_breite = f.w;
        d.bildschirm_hoehe = f.h;
        d.sicht_breite = f.v;
        d.panel_seite = f.links ? 1 : 0;
        // Takes only the screen size, view width and panel side from Spieldaten.
        const auto lagen = panel_lagen(d);
        EXPECT_EQ(lagen[0].rand, lage_ansicht);
        EXPECT_EQ(lagen[0].ort, f.ansicht);
        EXPECT_EQ(lagen[1].rand, lage_panel);
        EXPECT_EQ(lagen[1].ort, f.panel);
        EXPECT_EQ(lagen[2].ort, f.unten);
        EXPECT_EQ(lagen[3].ort, f.rechts);
        EXPECT_EQ(lagen[7].ort, f.oben_rechts);
    }
}

TEST_F(Panel, MTwiceRestoresTheFirstLayout) {
    platform::WindowSystem& ws = u.plattform.windows();
    const platform::Rect panel_vorher = ws.window_rect(p->id());
    const platform::Rect ansicht_vorher = ws.window_rect(u.sicht().id());
    // M puts the panel on the right: view at x 0, panel at sicht_breite + 2.
    taste(ID_TASTE_M);
    EXPECT_EQ(u.d().panel_seite, 0);
    EXPECT_EQ(ws.window_rect(u.sicht().id()).left, 0);
    EXPECT_EQ(ws.window_rect(p->id()).left, u.d().sicht_breite + 2);
    // A second M gives back both rectangles exactly.
    taste(ID_TASTE_M);
    EXPECT_EQ(ws.window_rect(p->id()), panel_vorher);
    EXPECT_EQ(ws.window_rect(u.sicht().id()), ansicht_vorher);
}

TEST_F(Panel, AnimationsOnAndOffLoadAndFreeTheirSheetsInEveryRotation) {
    for (const int drehung : {0, 2}) {
        SCOPED_TRACE(drehung);
        u.d().drehung = drehung;
        u.d().opt_animationen = 1;
        // Off frees every sheet; on loads at least the first, in rotations 0 and 2 alike.
        animationen_umschalten();
        EXPECT_EQ(u.d().opt_animationen, 0);
        for (const Flaeche& f : u.d().animationen) EXPECT_FALSE(f.existiert());
        animationen_umschalten();
        EXPECT_EQ(u.d().opt_animationen, 1);
        EXPECT_TRUE(u.d().animationen[0].existiert());
    }
}

TEST_F(Panel, AnimationsOnRegisterOneRecordPerBuildingOfAnAnimatedType) {
    // A chemical works (13, kind 0), a sawmill (11, kind 3), a truck terminal (0, none).
    gebaude_liste->gebaeude[1] = std::make_unique<Gebaude_basis>(30, 31);
    // Types set after creation; the records carry each building's field and its kind of animation.
    gebaude_liste->gebaeude[1]->typ = 13;
    gebaude_liste->gebaeude[2] = std::make_unique<Gebaude_basis>(40, 41);
    gebaude_liste->gebaeude[2]->typ = 11;
    gebaude_liste->gebaeude[3] = std::make_unique<Gebaude_basis>(50, 51);
    gebaude_liste->gebaeude[3]->typ = 0;
    u.d().opt_animationen = 1;
    animationen_umschalten();
    // Off leaves no records.
    EXPECT_FALSE(u.sicht().animationen_vorhanden());
    animationen_umschalten();
    std::vector<std::array<int, 3>> eintraege;
    // Walks the linked records from the view's first one.
    for (const Feld_animation* r = u.sicht().animationen; r != nullptr; r = r->naechste)
        eintraege.push_back({r->x, r->y, r->art});
    // Sorted, since the records' order is not part of what is checked.
    std::sort(eintraege.begin(), eintraege.end());
    EXPECT_EQ(eintraege, (std::vector<std::array<int, 3>>{{30, 31, 0}, {40, 41, 3}}));
}

TEST_F(Panel, LayerKeysAndRowsSwitchTheLayerAndAnOpenLayerPageFollowsTheKey) {
    Spieldaten& d = u.d();
    // The six layers in the order of the layer rows and of keys 5 to 0.
    const std::array<int32_t*, 6> schalter{&d.zeige_gitternetz,    &d.zeige_baeume,        &d.zeige_stadtgebaeude,
                                           &d.zeige_stadtnamen,    &d.zeige_gebaeudenamen, &d.zeige_produktion};
    const std::array<uint32_t, 6> tasten{ID_TASTE_5, ID_TASTE_6, ID_TASTE_7, ID_TASTE_8, ID_TASTE_9, ID_TASTE_0};
    // With the layer page open, a key also moves its row.
    seite(3);
    for (size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const int32_t vorher = *schalter[k];
        taste(tasten[k]);
        EXPECT_NE(*schalter[k], vorher);
        EXPECT_EQ(gedrueckt()[k], *schalter[k]);
        // The row clicked: it and the layer switch back together.
        klick(mitte(panel::zeile_rechteck(static_cast<int>(k))));
        EXPECT_EQ(*schalter[k], vorher);
        EXPECT_EQ(gedrueckt()[k], vorher);
    }
    // Another page: the key switches the layer and leaves that page's rows alone.
    seite(10);
    // The zoom page's rows, which a layer key must leave alone.
    const std::vector<int32_t> zoomzeilen = gedrueckt();
    const int32_t baeume = d.zeige_baeume;
    taste(ID_TASTE_6);
    EXPECT_NE(d.zeige_baeume, baeume);
    EXPECT_EQ(gedrueckt(), zoomzeilen);
    // The editor's four rows: their commands switch the same layers; keys 9 and 0 reach past its bar.
    d.spielart = Spielart::editor;
    // A new panel for the editor, whose layer page 17 has four rows.
    neues_panel();
    seite(17);
    const int32_t stadtnamen = d.zeige_stadtnamen;
    // Editor row 3 switches the city-name layer, the same layer as row 3 of the game's page.
    klick(mitte(panel::zeile_rechteck(3)));
    EXPECT_NE(d.zeige_stadtnamen, stadtnamen);
    const int32_t produktion = d.zeige_produktion;
    // Key 0 switches the production layer, which has no row in the editor's four.
    taste(ID_TASTE_0);
    EXPECT_NE(d.zeige_produktion, produktion);
    EXPECT_EQ(p->unterleiste_anzahl, 4);
}

}  // namespace

TEST(Panelbilder, AMissingPanelPictureBringsTheLoadersBoxAndThePanelGoesOnWithout) {
    std::vector<std::string> boxen;
    // Collects each loader box's text instead of showing it.
    kartenansicht_test::Umgebung u({800, 600}, [&boxen](const std::string& text) { boxen.push_back(text); });
    // Every variant column of path row 0 points to a missing folder, so every picture loaded
    // through that row fails.
    for (auto& spalte : u.d().pfade[0]) spalte = "C:\\FEHLT";
    const HAUPTDIALOG panel;
    // The panel picture twice (buffer and background), then the buttons; the legend lies elsewhere.
    ASSERT_EQ(boxen.size(), 3u);
    EXPECT_NE(boxen[0].find("butt800.zbf"), std::string::npos);
    EXPECT_NE(boxen[2].find("butt000.zbf"), std::string::npos);
    // The panel is built all the same, without its picture; the legend picture loads from
    // elsewhere.
    EXPECT_FALSE(panel.puffer.existiert());
    EXPECT_TRUE(panel.legendenbild.existiert());
}

namespace {

// Whether panel row y shows legend picture row q (right of the colour squares).
bool zeigt_bildzeile(const HAUPTDIALOG& panel, int y, int q) {
    // const_cast only to reach surface(); the pixels are only read.
    const platform::Surface& ziel = const_cast<HAUPTDIALOG&>(panel).puffer.surface();
    const platform::Surface& bild = const_cast<HAUPTDIALOG&>(panel).legendenbild.surface();
    // Compares from column 30 to the panel's width, right of the colour squares.
    return std::equal(ziel.row(y) + 30, ziel.row(y) + panel::breite, bild.row(q) + 30);
}

}  // namespace

// Each row lit or dark by its switch, inactive rivals off, a colour square for the player and each
// active rival; the editor's four industry rows without squares.
TEST_F(Panel, TheLegendDrawsEachRowBySwitchAndSquaresOnlyForActiveCompanies) {
    // Rivals 0 and 2 active with player numbers 1 and 3, rival 1 inactive.
    auto& gegner = u.d().gegner;
    gegner[0]->zustand = Gegner::zustand_entscheiden;
    gegner[0]->spieler = 1;
    gegner[2]->zustand = Gegner::zustand_entscheiden;
    gegner[2]->spieler = 3;
    u.d().spielerfarbe = {0, 1, 2, 3};
    // Every switch on except 5, which stays dark by choice.
    p->legende_an.fill(1);
    p->legende_an[5] = 0;
    u.sicht().zoom = 16;
    p->legende_zeichnen();
    // Drawing turns switch 2 off, since its rival is inactive.
    EXPECT_EQ(p->legende_an[2], 0);
    // The first legend row's y in the panel buffer.
    const int y0 = panel::legende_y + panel::legende_kopf;
    for (int k = 0; k < panel::legende_eintraege; ++k) {
        SCOPED_TRACE(k);
        const bool an = k != 2 && k != 5;
        // A lit row comes from the picture's bright band, a dark one from its dark band; each is
        // compared 4 pixels into the row.
        const int q = (an ? panel::legende_hell_y : panel::legende_dunkel_y) + panel::legende_zeile * k;
        EXPECT_TRUE(zeigt_bildzeile(*p, y0 + panel::legende_zeile * k + 4, q + 4));
    }
    const platform::Surface& ziel = p->puffer.surface();
    const platform::Surface& bild = p->legendenbild.surface();
    // Rows 0, 1 and 3, the player and the two active rivals, get a colour square at column 20.
    EXPECT_EQ(ziel.row(y0 + 4)[20], 28);
    EXPECT_EQ(ziel.row(y0 + 14)[20], 195);
    // Row 2 has no square and shows the dark band's own pixel.
    EXPECT_EQ(ziel.row(y0 + 24)[20], bild.row(panel::legende_dunkel_y + 24)[20]);
    EXPECT_EQ(ziel.row(y0 + 34)[20], 141);

    // In the editor rows 0 and 1 show switches 4 and 5, both off now, and rows 2 and 3 are lit.
    u.d().spielart = Spielart::editor;
    p->legende_an[4] = 0;
    p->legende_zeichnen();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const int q = (k == 0 || k == 1 ? panel::legende_dunkel_y : panel::legende_hell_y) + panel::legende_zeile * k;
        EXPECT_TRUE(zeigt_bildzeile(*p, y0 + panel::legende_zeile * k + 4, q + 4));
    }
    // No square in the editor: column 20 shows the picture itself.
    EXPECT_EQ(ziel.row(y0 + 4)[20], bild.row(panel::legende_dunkel_y + 4)[20]);
}

// A city field brings its rename row into the bar and draws it; a way's page has none and takes it away.
TEST_F(Panel, TheInfoAreaShowsTheRenameRowForACityFieldAndDropsItForAWay) {
    // City 2 exists and field (10, 10) belongs to it; field (12, 12) carries a way.
    stadt_liste->staedte[2] = std::make_unique<Stadt>();
    u.feld(10, 10).stadtnum_setzen(3);
    u.feld(10, 10).stadtb_setzen(5);
    u.feld(12, 12).wegart_setzen(4);
    // The first row's rectangle, where the rename row is drawn.
    const platform::Rect zeile = panel::zeile_rechteck(0);
    const auto zeile_gezeichnet = [&] {
        const int y = zeile.top;  // above the page's first text line
        return !std::equal(p->puffer.surface().row(y), p->puffer.surface().row(y) + panel::breite,
                           p->hintergrund.surface().row(y));
    };
    u.d().info_art = 21;
    p->info_x = p->info_y = 10;
    // Kind 21 on the city field builds one rename row and draws it into the buffer.
    p->on_info_anzeigen(0, 0);
    EXPECT_EQ(p->letzte_info_art, 21);
    EXPECT_EQ(p->unterleiste_anzahl, 1);
    EXPECT_EQ(p->knopf_befehl[0], ID_RENAME);
    EXPECT_TRUE(zeile_gezeichnet());
    // Kind 23 on the way field builds no row.
    u.d().info_art = 23;
    p->info_x = p->info_y = 12;
    p->on_info_anzeigen(0, 0);
    EXPECT_EQ(p->letzte_info_art, 23);
    EXPECT_EQ(p->unterleiste_anzahl, 0);
    // The first command is cleared to 0, and the row's pixels match the background again.
    EXPECT_EQ(p->knopf_befehl[0], 0u);
    EXPECT_FALSE(zeile_gezeichnet());
}

// A house field's ambient effect sounds on channel 3, panned from where its city lies in the view; with
// the ambience option off the page sounds nothing. The effects are the generated data set's.
TEST_F(Panel, TheInfoAreaPlaysACityFieldsAmbientEffectOnChannelThreePannedFromTheCity) {
    // A local mixer, so a case can ask whether a sound plays and with which pan.
    platform::Mixer mixer;
    const auto klang = std::make_unique<Sound_verwaltung>(platform::WindowId{}, &mixer, nullptr);
    // The global sound manager points at this one for the panel to use.
    sound_verwaltung = klang.get();
    ASSERT_EQ(klang->verfuegbar, 1);
    auto& stadt = stadt_liste->staedte[2];
    stadt = std::make_unique<Stadt>();
    stadt->ursprung_x = 40;
    stadt->ursprung_y = 4;
    u.feld(10, 10).stadtnum_setzen(3);
    u.feld(10, 10).stadtb_setzen(5);
    // Expected pan from the city's origin (40, 4); non-zero, so a sound played without pan would
    // show.
    const int pan = u.sicht().stereo_balance(40, 4);
    ASSERT_NE(pan, 0);
    // The effect the info page of kind 21 at (10, 10) asks for.
    const auto ton = infoblatt({21, nullptr, nullptr, 10, 10})->ton;
    ASSERT_TRUE(ton);

    u.d().info_art = 21;
    p->info_x = p->info_y = 10;
    u.d().opt_umgebung = 0;
    p->on_info_anzeigen(0, 0);
    // Ambient sound off: channel 3 stays -1.
    EXPECT_EQ(klang->kanaele[3], -1);
    // The same page again, now a refresh of its values: it sounds too.
    u.d().opt_umgebung = 1;
    // The same page again, now as a refresh of its values, also sounds with the option on.
    p->on_info_anzeigen(0, 0);
    EXPECT_EQ(klang->kanaele[3], ton->effekt);
    const platform::Mixer::SoundId id = klang->effekte[static_cast<size_t>(ton->effekt)];
    EXPECT_TRUE(mixer.playing(id));
    EXPECT_EQ(mixer.pan(id), pan);
    // Only channel 3 plays; every other channel stays -1.
    for (int kanal : {0, 1, 2, 4, 5}) EXPECT_EQ(klang->kanaele[static_cast<size_t>(kanal)], -1) << kanal;
}

// A page other than a shop's or a station's clears the preview marks when it is built; refreshing its
// values leaves marks made since.
TEST_F(Panel, TheInfoAreaClearsThePreviewMarksWhenItBuildsAWaysPageButNotWhenItRefreshesIt) {
    u.feld(12, 12).wegart_setzen(4);
    ASSERT_NE(markierung, nullptr);
    // Marks a line of fields that includes (22, 30) with cursor 3.
    markierung->zeile(20, 24, 30, 3);
    u.d().info_art = 23;
    p->info_x = p->info_y = 12;
    // Building the way page clears the mark.
    p->on_info_anzeigen(0, 0);
    EXPECT_EQ(u.feld(22, 30).cursor(), 0);
    // The same mark again, made after the page was built.
    markierung->zeile(20, 24, 30, 3);
    p->on_info_anzeigen(0, 0);
    // A refresh of the same page keeps the mark made since.
    EXPECT_EQ(u.feld(22, 30).cursor(), 3);
}
