#pragma once
// A fixture over the generated data set of this build: its files are the program folder, and a
// missing picture fails the test instead of asking.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "gfx/bild_laden.h"
#include "platform/core/game_files.h"

class Erzeugte_daten_test : public ::testing::Test {
protected:
    void SetUp() override {
        platform::install_game_files(
            std::make_unique<platform::GameFiles>(platform::FileRoots{ZARNOVEK_DATA_DIR, ZARNOVEK_DATA_DIR, std::nullopt}));
        Bildlader_dienste d;
        d.fehlerbox = [](const std::string& text, const std::string&) {
            ADD_FAILURE() << text;
            return false;
        };
        bildlader_dienste_setzen(std::move(d));
    }
    void TearDown() override {
        bildlader_dienste_setzen({});
        platform::install_game_files(nullptr);
    }
};
