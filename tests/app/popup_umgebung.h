#pragma once
// The panel on the map view at 640 x 480 with scripted pop-ups from the factory (every kind but
// `fehlt`), three active rivals, and helpers to send it messages and look at its pop-ups.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/hauptdialog.h"
#include "rivals/gegner.h"
#include "support/kartenansicht_umgebung.h"
#include "support/skriptpopup.h"

class Popups : public ::testing::Test {
protected:
    void SetUp() override {
        u.d().spielart = Spielart::frei;
        for (int i = 0; i < gegner_anzahl; ++i) {
            u.d().gegner[static_cast<size_t>(i)] = std::make_unique<Gegner>(i, i);
            u.d().gegner[static_cast<size_t>(i)]->zustand = Gegner::zustand_entscheiden;
        }
        popup_fabrik_setzen([this](Popupart art) -> std::unique_ptr<Panel_popup> {
            if (fehlt == art) return nullptr;
            ++erzeugt;
            return std::make_unique<Skriptpopup>();
        });
        p = std::make_unique<HAUPTDIALOG>();
        hauptdialog = p.get();
        ASSERT_TRUE(p->knoepfe_anordnen(u.sicht()));
    }
    void TearDown() override {
        popup_fabrik_setzen(nullptr);
        p.reset();
        hauptdialog = nullptr;
    }
    void senden(uint32_t code, uint32_t w = 0, int32_t l = 0) { ws().send(p->id(), code, w, l); }
    static platform::WindowSystem& ws() { return platform::platform().windows(); }
    Skriptpopup* als(const std::unique_ptr<Panel_popup>& z) { return dynamic_cast<Skriptpopup*>(z.get()); }
    bool sichtbar(const std::unique_ptr<Panel_popup>& z) { return z && ws().visible(z->id()); }

    kartenansicht_test::Umgebung u{{640, 480}};
    std::unique_ptr<HAUPTDIALOG> p;
    std::optional<Popupart> fehlt;
    int erzeugt = 0;
};
