/*
 * A test base for controls: SetUp installs a fresh Spieldaten as the global spieldaten and
 * TearDown clears it, so each test gets its own game data. Besitzer records commands, user-range
 * messages and scroll calls for assertions. The clock is driven from 1000, the screen is 1024 x
 * 768, and each mouse helper passes one event to handle_input and then runs dispatch_pending, so
 * its effects are visible when the helper returns.
 */
#pragma once
// A window system on a driven clock with one owner window that records what reaches it, and mouse
// helpers that go through the input queue as the host's events do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/screen.h"
#include "platform/core/window_system.h"
#include "state/spieldaten.h"

class Besitzer : public platform::Window {
public:
    void on_command(uint32_t id) override { befehle.push_back(id); }
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override {
        // Only codes at or above msg::user are kept, so the window system's own messages do not
        // mix into the checks.
        if (code >= platform::msg::user) nachrichten.push_back({code, w, l});
        return 0;
    }
    void OnVScroll(uint32_t code, uint32_t anzahl) override { scrolls.push_back("V " + std::to_string(code) + " " + std::to_string(anzahl)); }
    void OnHScroll(uint32_t code, uint32_t anzahl) override { scrolls.push_back("H " + std::to_string(code) + " " + std::to_string(anzahl)); }

    struct Nachricht {
        uint32_t code, w;
        int32_t l;
    };
    std::vector<uint32_t> befehle;
    std::vector<Nachricht> nachrichten;
    std::vector<std::string> scrolls;
};

class FensterUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        daten_ = std::make_unique<Spieldaten>();
        spieldaten = daten_.get();
    }
    void TearDown() override {
        // The global is cleared before the object it points to is destroyed, so it never points at
        // freed data.
        spieldaten = nullptr;
        daten_.reset();
    }

    bool besitzer_anlegen(platform::Rect rechteck) {
        return ws.create(besitzer, platform::WindowKind::overlay, {}, rechteck, platform::window_visible);
    }

    void maus(platform::InputKind art, platform::Point p, uint8_t tasten = 0,
              platform::MouseButton knopf = platform::MouseButton::left) {
        platform::InputEvent e;
        e.kind = art;
        e.position = p;
        e.button = knopf;
        e.modifiers = tasten;
        ws.handle_input(e);
        ws.dispatch_pending();
    }
    void druecken(platform::Point p) { maus(platform::InputKind::mouse_down, p); }
    void loslassen(platform::Point p) { maus(platform::InputKind::mouse_up, p); }
    void bewegen(platform::Point p, uint8_t tasten = 0) { maus(platform::InputKind::mouse_move, p, tasten); }
    void klicken(platform::Point p) {
        druecken(p);
        loslassen(p);
    }
    // Lets driven time pass in 1 ms steps, handling what falls due.
    void warten(uint32_t ms) {
        for (uint32_t i = 0; i < ms; ++i) {
            uhr.advance(1);
            ws.dispatch_pending();
        }
    }
    uint8_t bildpunkt(int x, int y) const { return schirm.surface().at(x, y); }

    // uhr and schirm are declared before ws, which takes them in its initializer, so they are
    // constructed first.
    platform::DrivenClock uhr{1000};
    platform::Screen schirm{{1024, 768}};
    platform::WindowSystem ws{uhr, schirm};
    Besitzer besitzer;

private:
    std::unique_ptr<Spieldaten> daten_;
};
