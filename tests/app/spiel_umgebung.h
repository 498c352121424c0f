#pragma once
// A running free game without a map: the platform on the driven clock with the application's idle
// pass, a fresh game state with its catalogues and rivals, and recording stand-ins for the main window
// and the control panel. Time passes one idle pass per millisecond.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/fenster_rekorder.h"
#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/hauptschleife.h"
#include "app/the_app.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "platform/core/clock.h"
#include "platform/core/game_random.h"
#include "platform/headless/driver.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"
#include "simulation/umgebungsgeraeusche.h"
#include "state/levelparameter.h"
#include "state/sichtbarkeit.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/spiel_feld.h"

namespace app_test {

class Panel_rekorder : public HAUPTDIALOG, public Aufzeichnung {
public:
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override {
        merken(code, w, l);
        return 0;
    }
};

// A vehicle that counts its steps and can ask to be removed at a given step.
class Zaehlfahrzeug : public Fahrzeug {
public:
    int takt() override {
        ++schritte;
        if (schritte == entfernen_bei) entfernen = 1;
        return 1;
    }
    int schritte = 0;
    int entfernen_bei = -1;
};

class Spiel_umgebung : public ::testing::Test {
protected:
    void SetUp() override {
        daten_ = std::make_unique<Spieldaten>();
        spieldaten = daten_.get();
        spieldaten->statistik_loeschen();
        spieldaten->levelparameter_zuruecksetzen();
        const Vorgabedaten vorgaben_fuer_spiel(*spieldaten);
        for (int i = 0; i < gegner_anzahl; ++i)
            spieldaten->gegner[static_cast<size_t>(i)] = std::make_unique<Gegner>(i, i);
        spieldaten->spielart = 2;
        spieldaten->spiel_beendet = 0;
        spieldaten->kein_spiel = 0;
        spieldaten->geld_angezeigt = spieldaten->geld;
        erzeugen(hauptfenster_rekorder);
        erzeugen(panel);
        app.m_pMainWnd = &hauptfenster_rekorder;
        hauptdialog = &panel;
        treiber.set_idle([this] { app.OnIdle(0); });
    }

    void TearDown() override {
        hauptdialog = nullptr;
        spiel_feld = nullptr;
        stadt_liste = nullptr;
        gebaude_liste = nullptr;
        aktuelle_sicht = nullptr;
        fahrzeug_liste.alle_loeschen();
        geraeusch_zaehler = 0;
        fa_ueber_anforderung = 0;
        mausbewegung_offen = 0;
        taktlaenge = CTheApp::takt_vorgabe;
        spieldaten->statistik_loeschen();
        spieldaten->levelparameter_zuruecksetzen();
        daten_.reset();
        spieldaten = nullptr;
    }

    void erzeugen(platform::Window& fenster) {
        ASSERT_TRUE(plattform.windows().create(fenster, platform::WindowKind::overlay, {}, {0, 0, 10, 10}, 0));
    }

    // Lets `ms` milliseconds pass, one idle pass each.
    void laufen(uint32_t ms) { ASSERT_TRUE(treiber.advance(ms)); }
    uint32_t jetzt() const { return uhr.now_ms(); }

    Spieldaten& daten() { return *daten_; }

    platform::DrivenClock uhr{0};
    platform::HeadlessDevice geraet{uhr};
    platform::Platform plattform{geraet, uhr, {1024, 768}};
    platform::Driver treiber{plattform, geraet};
    CTheApp app;
    Fenster_rekorder hauptfenster_rekorder;
    Panel_rekorder panel;

private:
    std::unique_ptr<Spieldaten> daten_;
};

}  // namespace app_test
