#pragma once
// The timetable page over a map world on the headless platform at 640 x 480: the pictures of the
// generated data set, a parent that deletes the page on its close message as the main window does,
// roads, terminals and airfields placed as the game places them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/um_nachrichten.h"
#include "gfx/bild_laden.h"
#include "land/wegenetz.h"
#include "platform/core/clock.h"
#include "platform/core/game_files.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"
#include "screens/popup_produkte.h"
#include "support/datenordner.h"
#include "timetable/fahrplan_intern.h"
#include "timetable/fs_fahrplan_neu.h"
#include "vehicles/fahrzeug_umgebung.h"
#include "vehicles/lkw.h"

// Owns the page and deletes it inside the close message, as the main window does.
class Fahrplan_eltern : public platform::Window {
public:
    int32_t on_message(uint32_t code, uint32_t, int32_t) override {
        nachrichten.push_back(code);
        if (code == UM_FAHRPLAN_SCHLIESSEN) {
            fahrplan_fenster = nullptr;
            seite.reset();
        }
        return 0;
    }
    std::unique_ptr<FS_FAHRPLAN_NEU> seite;
    std::vector<uint32_t> nachrichten;
};

class Fahrplanseite : public MitFahrzeugen {
protected:
    Fahrplanseite() : geraet(uhr, platform::Rect::from_size(0, 0, 640, 480)), plattform(geraet, uhr, {640, 480}) {}

    void SetUp() override {
        MitFahrzeugen::SetUp();
        datenordner_einrichten(spiel());
        Bildlader_dienste d;
        d.fehlerbox = [](const std::string& text, const std::string&) {
            ADD_FAILURE() << text;
            return false;
        };
        bildlader_dienste_setzen(std::move(d));
        spiel().geld[0] = 100'000'000;
        vorlage("alle hoehe 4");
        wegenetz->bauart_setzen(2);
        plattform.windows().create(eltern, platform::WindowKind::overlay, {}, {0, 0, 640, 480},
                                   platform::window_visible);
    }
    void TearDown() override {
        eltern.seite.reset();
        fahrplan_fenster = nullptr;
        bildlader_dienste_setzen({});
        platform::install_game_files(nullptr);
        MitFahrzeugen::TearDown();
    }

    FS_FAHRPLAN_NEU& oeffnen(Fahrzeug& v) {
        eltern.seite = std::make_unique<FS_FAHRPLAN_NEU>();
        fahrplan_fenster = eltern.seite.get();
        eltern.seite->fahrzeug_setzen(eltern, &v);
        abarbeiten();
        return *eltern.seite;
    }
    FS_FAHRPLAN_NEU* seite() { return eltern.seite.get(); }
    void abarbeiten() { plattform.windows().dispatch_pending(); }
    void befehl(uint32_t id) {
        plattform.windows().send(seite()->id(), platform::msg::command, id);
        abarbeiten();
    }
    // A left (or right) click at a page point.
    void klicken(platform::Point p, platform::MouseButton knopf = platform::MouseButton::left) {
        uhr.advance(1000);
        geraet.script_click(uhr.now_ms(), p, knopf);
        plattform.windows().pump_input(geraet);
        abarbeiten();
    }
    // The minimap pixel of field (x, y) as a page point, scrolled there.
    platform::Point kartenpunkt(int px, int py) {
        FS_FAHRPLAN_NEU& s = *seite();
        return {px - 128 * s.karte_schritt_x + 20, py - 128 * s.karte_schritt_y + 86};
    }
    uint8_t karte(int px, int py) { return seite()->karte.surface().row(py)[px]; }
    void strasse(int x1, int y1, int x2, int y2) {
        ASSERT_NE(wegenetz->strassenweg_suchen(x1, y1, x2, y2), 0);
        wegenetz->strasse_bauen(x1, y1, x2, y2);
    }

    platform::DrivenClock uhr{0};
    platform::HeadlessDevice geraet;
    platform::Platform plattform;
    Fahrplan_eltern eltern;
};
