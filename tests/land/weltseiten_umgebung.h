#pragma once
// The main window with the landscape, the city and building lists and the world generator's files: the
// generated spring library and large font, and one-coloured pages and strips for the new-world and
// progress pages whose colours the tests look for.
#include <filesystem>
#include <memory>

#include "app/hauptfenster_umgebung.h"
#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "frontend/seitenbilder.h"
#include "land/landschaft.h"

class WeltseitenUmgebung : public HauptfensterUmgebung {
protected:
    static constexpr uint8_t seitenfarbe = 50;
    static constexpr uint8_t leistenfarbe = 60;
    static constexpr uint8_t markenfarbe = 70;   // scb_23's mark, scb_42's done mark
    static constexpr uint8_t offen_farbe = 72;   // scb_42's not-done mark
    static constexpr uint8_t kachelfarbe = 90;

    explicit WeltseitenUmgebung(platform::ScreenSize groesse = {640, 480}) : HauptfensterUmgebung(groesse) {}

    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        const std::filesystem::path install = basis / "install";
        seitenbilder::ablegen(install / "scr_23.zbf", seitenbilder::einfarbig(640, 480, seitenfarbe));
        platform::Surface leiste = seitenbilder::einfarbig(312, 80, leistenfarbe);
        leiste.fill(platform::Rect::from_size(32, 0, 16, 16), markenfarbe);
        seitenbilder::ablegen(install / "scb_23.zbf", leiste);
        seitenbilder::ablegen(install / "scr_42.zbf", seitenbilder::einfarbig(320, 200, seitenfarbe));
        platform::Surface marken = seitenbilder::einfarbig(32, 16, markenfarbe);
        marken.fill(platform::Rect::from_size(16, 0, 16, 16), offen_farbe);
        seitenbilder::ablegen(install / "scb_42.zbf", marken);
        const std::filesystem::path daten(ZARNOVEK_DATA_DIR);
        std::filesystem::create_directories(install / "spring");
        std::filesystem::copy_file(daten / "spring" / "1berge", install / "spring" / "1berge");
        std::filesystem::copy_file(daten / "font_1.zbf", install / "font_1.zbf");
        spieldaten->schrift_1.laden(spieldaten->pfad(0, "font_1.zbf"));
        platform::Surface& kachel = spieldaten->kachel.surface();
        kachel.resize(100, 100);
        kachel.fill(kachel.bounds(), kachelfarbe);
        spieldaten->landschaftstyp = 1;
        land = std::make_unique<Landschaft>();
        stadt_liste = &staedte;
        gebaude_liste = &gebaeude;
    }
    void TearDown() override {
        gebaude_liste = nullptr;
        stadt_liste = nullptr;
        land.reset();
        HauptfensterUmgebung::TearDown();
    }

    uint8_t pixel(int x, int y) { return layer.screen().surface().at(x, y); }
    // Clicks apart by more than the double-click time, each a click of its own.
    void klicken(platform::Point p) {
        clock.advance(platform::WindowSystem::default_double_click_ms + 1);
        device.script_click(clock.now_ms(), p);
        ws().pump_input(device);
        abarbeiten();
    }

    std::unique_ptr<Landschaft> land;
    Stadt_liste staedte;
    Gebaude_liste gebaeude;
};
