#pragma once
// A fresh game state behind the process-wide pointer, and clean statistics and level blocks.
#include <gtest/gtest.h>

#include <memory>

#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

class MitSpieldaten : public ::testing::Test {
protected:
    void SetUp() override {
        daten_ = std::make_unique<Spieldaten>();
        spieldaten = daten_.get();
        spieldaten->statistik_loeschen();
    }
    void TearDown() override {
        daten_.reset();
        spieldaten = nullptr;
    }
    Spieldaten& daten() { return *daten_; }

private:
    std::unique_ptr<Spieldaten> daten_;
};
