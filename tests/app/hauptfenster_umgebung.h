#pragma once
// The main window on the headless platform: a game folder, a game state whose directory rows point
// into it, the sound manager on the platform's mixer and track player, and the main window itself as
// the program object's main window.
// Pages of the tests (Testseite) log the commands they get and answer them with a close message.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/hauptfenster.h"
#include "app/the_app.h"
#include "platform/core/clock.h"
#include "platform/core/game_files.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "support/testordner.h"

// A page without pictures: a window over the screen that logs each command and runs its reaction.
class Testseite : public platform::Window {
public:
    Testseite() { ++lebende; }
    ~Testseite() override { --lebende; }

    void erzeugen(const HAUPTFENSTER& besitzer) {
        platform::platform().windows().create(*this, platform::WindowKind::overlay, besitzer.id(),
                                              platform::Rect::from_size(0, 0, spieldaten->bildschirm_breite,
                                                                        spieldaten->bildschirm_hoehe),
                                              platform::window_visible);
    }
    void on_command(uint32_t id) override {
        protokoll->push_back(name + ":" + std::to_string(id));
        // May delete this page: nothing of it is touched afterwards.
        if (reaktion) {
            const auto r = reaktion;
            r(id);
        }
    }

    std::string name;
    std::vector<std::string>* protokoll = nullptr;
    std::function<void(uint32_t)> reaktion;
    static inline int lebende = 0;
};

class HauptfensterUmgebung : public ::testing::Test {
protected:
    static constexpr int zeile_grafik = 0;
    static constexpr int zeile_spielstaende = 8;
    static constexpr int zeile_erweiterung = 9;

    explicit HauptfensterUmgebung(platform::ScreenSize groesse = {640, 480})
        : device(clock, platform::Rect::from_size(0, 0, groesse.width, groesse.height)),
          layer(device, clock, groesse) {}

    void SetUp() override {
        std::filesystem::create_directories(basis / "install" / "save");
        std::filesystem::create_directories(basis / "user");
        platform::install_game_files(std::make_unique<platform::GameFiles>(
            platform::FileRoots{basis / "install", basis / "user", std::nullopt}));
        daten = std::make_unique<Spieldaten>();
        spieldaten = daten.get();
        for (auto& zeile : spieldaten->pfade) zeile.fill("C:\\ZARNOVEK");
        spieldaten->pfade[zeile_spielstaende].fill("C:\\ZARNOVEK\\save");
        spieldaten->opt_sound = 0;  // music only: no effect files needed
        ton = std::make_unique<Sound_verwaltung>(platform::WindowId{}, &layer.mixer(), &layer.tracks());
        sound_verwaltung = ton.get();
        fenster = std::make_unique<HAUPTFENSTER>();
        app.m_pMainWnd = fenster.get();
        ton->fenster = fenster->id();
    }

    void TearDown() override {
        app.m_pMainWnd = nullptr;
        fenster.reset();
        sound_verwaltung = nullptr;
        ton.reset();
        daten.reset();
        spieldaten = nullptr;
        platform::install_game_files(nullptr);
    }

    platform::WindowSystem& ws() { return layer.windows(); }
    int32_t senden(uint32_t code, uint32_t w = 0, int32_t l = 0) { return ws().send(fenster->id(), code, w, l); }
    // Handles everything queued (posted messages, paints).
    void abarbeiten() { ws().dispatch_pending(); }
    // A left click at a screen point, and all it leads to.
    void klicken(platform::Point p) {
        device.script_click(clock.now_ms(), p);
        ws().pump_input(device);
        abarbeiten();
    }
    uint8_t pixel(int x, int y) { return layer.screen().surface().row(y)[x]; }

    // A test page in a slot through the common opening; its commands go to `protokoll`.
    Testseite& seite_oeffnen(Bildschirm b, const std::string& name) {
        Testseite& s = fenster->oeffnen_gemeinsam<Testseite>(b);
        s.name = name;
        s.protokoll = &protokoll;
        s.erzeugen(*fenster);
        return s;
    }
    // The page answers every command with this close message (w, l).
    static void antwortet_mit(Testseite& s, uint32_t nachricht, uint32_t w = 0, int32_t l = 0) {
        s.reaktion = [nachricht, w, l](uint32_t) { hauptfenster_senden(nachricht, w, l); };
    }
    static void hauptfenster_senden(uint32_t nachricht, uint32_t w = 0, int32_t l = 0) {
        platform::platform().windows().send(hauptfenster->id(), nachricht, w, l);
    }

    platform::DrivenClock clock;
    platform::HeadlessDevice device;
    platform::Platform layer;
    testhilfe::Testordner ordner{"hauptfenster"};
    std::filesystem::path basis = ordner.pfad();
    std::unique_ptr<Spieldaten> daten;
    std::unique_ptr<Sound_verwaltung> ton;
    CTheApp app;  // the program object the game's messages to the main window go through
    std::unique_ptr<HAUPTFENSTER> fenster;
    std::vector<std::string> protokoll;
};
