#pragma once
// A game's map objects without a window (the map lab's world), the generator seeded, and helpers to
// read fixture maps and reach fields and the terrain rows of the balance.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "kernwelt.h"
#include "land/kartenvorlage.h"
#include "platform/core/game_random.h"
#include "state/statistik.h"

class MitKarte : public ::testing::Test {
protected:
    void SetUp() override {
        platform::zufall_start(1);
        welt_ = std::make_unique<Kernwelt>();
    }
    void TearDown() override { welt_.reset(); }

    Kernwelt& welt() { return *welt_; }
    Spieldaten& spiel() { return welt_->spiel(); }
    Landschaft& land() { return welt_->land(); }
    Feld& feld(int x, int y) { return spiel().felder[static_cast<size_t>(x * karten_groesse + y)]; }

    void vorlage(std::string_view text) {
        const auto fehler = vorlage_lesen(text, {spiel().felder, welt_->vorgaben()});
        ASSERT_FALSE(fehler) << "line " << fehler->zeile << ": " << fehler->meldung;
    }
    static int64_t gelaendezeile(int firma) {
        return statistik.bilanz[Bilanzzeile::gelaende][static_cast<size_t>(firma)].dieses_jahr;
    }

private:
    std::unique_ptr<Kernwelt> welt_;
};
