// The world's calls up, bound to the windows of a running free game: each reaches the window function
// it stands for, so an entry bound to another function, or left unbound, shows here.
#include "app/fenster_anbindung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/freies_spiel_umgebung.h"
#include "app/hauptschleife.h"
#include "buildings/gebaeude_liste.h"
#include "platform/core/background_work.h"
#include "screens/fs_abbau.h"
#include "screens/fs_fz_ueber.h"
#include "screens/fs_gen_fortschritt.h"
#include "state/fenster_dienste.h"
#include "vehicles/fahrzeug.h"
#include "view/spiel_feld.h"

namespace {

// A new entry needs its check below.
static_assert(sizeof(Fenster_dienste) == 25 * sizeof(std::function<void()>));

class Fensteranbindung : public Freies_spiel_umgebung {
protected:
    void SetUp() override {
        Freies_spiel_umgebung::SetUp();
        starten();
        gegner_bestaetigen();
        ASSERT_NE(spiel_feld, nullptr);
        ASSERT_NE(hauptdialog, nullptr);
    }

    // Where `zeichnen` draws on the screen: the bounding rectangle of the pixels it changes, the screen
    // first filled with a colour nothing draws.
    platform::Rect gezeichnet(const std::function<void()>& zeichnen) {
        platform::Surface& schirm = layer.screen().surface();
        const platform::Rect alles = platform::Rect::from_size(0, 0, schirm.width(), schirm.height());
        constexpr uint8_t leer = 254;
        schirm.fill(alles, leer);
        zeichnen();
        platform::Rect r{alles.right, alles.bottom, 0, 0};
        for (int y = 0; y < schirm.height(); ++y)
            for (int x = 0; x < schirm.width(); ++x) {
                if (schirm.at(x, y) == leer) continue;
                r = {std::min(r.left, x), std::min(r.top, y), std::max(r.right, x + 1), std::max(r.bottom, y + 1)};
            }
        return r.empty() ? platform::Rect{} : r;
    }
    // Drawn, and only inside the window.
    void zeichnet_in(platform::WindowId fenster_id, const std::function<void()>& zeichnen) {
        const platform::Rect r = gezeichnet(zeichnen);
        EXPECT_FALSE(r.empty());
        EXPECT_EQ(r.intersect(ws().window_rect(fenster_id)), r);
    }
};

TEST_F(Fensteranbindung, EachCallUpReachesItsWindow) {
    Spieldaten& d = *spieldaten;
    SPIEL_FELD& ansicht = *spiel_feld;
    HAUPTDIALOG& panel = *hauptdialog;

    // The map view: the plain update after a scroll step recomposes only what moves, the whole one
    // every layer.
    for (const bool ganz : {false, true}) {
        ansicht.nur_fahrzeuge = 1;
        d.objekte_neu = 1;
        ganz ? fenster::ansicht_ganz_aktualisieren() : fenster::ansicht_aktualisieren();
        EXPECT_EQ(ansicht.nur_fahrzeuge, 0) << ganz;
        EXPECT_EQ(d.objekte_neu, ganz ? 0 : 1) << ganz;
    }
    const auto animationen = [&](int x, int y, int art) {
        int n = 0;
        for (const Feld_animation* a = ansicht.animationen; a != nullptr; a = a->naechste)
            n += a->x == x && a->y == y && a->art == art;
        return n;
    };
    fenster::animation_neu(3, 250, 2);
    EXPECT_EQ(animationen(3, 250, 2), 1);
    fenster::animation_entfernen(3, 250);
    EXPECT_EQ(animationen(3, 250, 2), 0);
    ansicht.umriss_anhaengen(1, 2, 3, 4, 0, 0, 0, 0, 0);
    fenster::umrisse_loeschen();
    EXPECT_EQ(ansicht.umrisse, nullptr);
    ansicht.werkzeug = WERKZEUG_STRASSE;
    EXPECT_EQ(fenster::werkzeug(), WERKZEUG_STRASSE);
    fenster::feld_waehlen(12, 34);
    EXPECT_EQ(ansicht.feld_x, 12);
    EXPECT_EQ(ansicht.feld_y, 34);
    const int balance = ansicht.stereo_balance(200, 20);
    EXPECT_NE(balance, 0);
    EXPECT_EQ(fenster::stereo_balance(200, 20), balance);
    mausbewegung_offen = 0;
    fenster::mausbewegung_nachholen();
    EXPECT_EQ(mausbewegung_offen, 1);

    // The control panel.
    Gebaude_basis gebaeude(5, 6);
    Fahrzeug fahrzeug;
    panel.gewaehltes_gebaeude = &gebaeude;
    EXPECT_EQ(fenster::gewaehltes_gebaeude(), &gebaeude);
    fenster::gebaeude_entfernt(gebaeude);
    EXPECT_EQ(panel.gewaehltes_gebaeude, nullptr);
    panel.gewaehltes_fahrzeug = &fahrzeug;
    fenster::fahrzeug_entfernt(fahrzeug);
    EXPECT_EQ(panel.gewaehltes_fahrzeug, nullptr);
    zeichnet_in(panel.id(), [] { fenster::bauhindernis_zeigen(2); });
    EXPECT_EQ(panel.bauhindernis, 2);
    panel.pinsel = 5;
    EXPECT_EQ(fenster::pinsel(), 5);
    zeichnet_in(panel.id(), [] { fenster::datum_zeichnen(); });
    std::filesystem::create_directories(basis / "user" / "save");
    fenster::autosave();
    platform::background_work().finish();
    EXPECT_TRUE(std::filesystem::exists(basis / "user" / "save" / "autosave.lvl"));

    // The panel's messages; the raw-material page redraws for its own building only.
    // A producer off the diagonal, so that its coordinates swapped name another field.
    const auto werk_mit_seite = [](int n) {
        Gebaude_basis* g = gebaude_liste->bei(n);
        return g != nullptr && g->x != g->y && FS_ABBAU::bildnummer(g->typ, g->produkt()) != 0;
    };
    int nummer = 1;
    while (nummer <= gebaude_liste->hoechste_nummer && !werk_mit_seite(nummer)) ++nummer;
    ASSERT_LE(nummer, gebaude_liste->hoechste_nummer) << "no producer in the world";
    const Gebaude_basis& werk = *gebaude_liste->bei(nummer);
    // The page opens on the building of the view's field.
    fenster::feld_waehlen(werk.x, werk.y);
    fenster::an_panel(UM_ABBAU_OEFFNEN);
    ASSERT_NE(panel.abbau, nullptr);
    EXPECT_EQ(dynamic_cast<FS_ABBAU&>(*panel.abbau).gebaeude.nummer(), nummer);
    zeichnet_in(panel.abbau->id(), [&] { fenster::abbau_aktualisieren(werk.x, werk.y); });
    EXPECT_TRUE(gezeichnet([&] { fenster::abbau_aktualisieren(werk.y, werk.x); }).empty());
    ws().send(panel.abbau->id(), platform::msg::command, ID_PROD_OK);
    ASSERT_EQ(panel.abbau, nullptr);

    // The main window's messages; the generation's progress page.
    EXPECT_FALSE(fenster::fortschritt_offen());
    fenster::an_hauptfenster(UM_FORTSCHRITT_OEFFNEN);
    ASSERT_TRUE(fenster::fortschritt_offen());
    FS_GEN_FORTSCHRITT& fortschritt = *fortschritt_fenster();
    zeichnet_in(fortschritt.id(), [] { fenster::fortschritt_beginnen(2, 40); });
    EXPECT_EQ(fortschritt.stufe, 2);
    EXPECT_EQ(fortschritt.gesamt, 40);
    zeichnet_in(fortschritt.id(), [] { fenster::fortschritt_schritt(); });
    EXPECT_EQ(fortschritt.anzahl, 1);
    zeichnet_in(fortschritt.id(), [] { fenster::fortschritt_fertig(3); });
    EXPECT_EQ(fortschritt.erledigt[3], 1);
    zeichnet_in(fortschritt.id(), [] { fenster::fortschritt_zeichnen(); });
    fenster::an_hauptfenster(UM_FORTSCHRITT_SCHLIESSEN);
    EXPECT_FALSE(fenster::fortschritt_offen());

    // The vehicle overview lets go of a vehicle deleted.
    senden(UM_FZ_UEBER_OEFFNEN);
    ASSERT_NE(fz_ueber_fenster, nullptr);
    fz_ueber_fenster->gewaehlt = &fahrzeug;
    fenster::fz_ueber_fahrzeug_entfernt(fahrzeug);
    EXPECT_EQ(fz_ueber_fenster->gewaehlt, nullptr);
}

}  // namespace
