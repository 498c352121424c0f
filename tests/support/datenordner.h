#pragma once
// A game state that reads the generated data set of this build as its program folder, at 640 x 480,
// with both fonts loaded (the game files must point to ZARNOVEK_DATA_DIR).
#include <memory>
#include <optional>

#include "platform/core/game_files.h"
#include "state/spieldaten.h"

inline void datenordner_einrichten(Spieldaten& s) {
    platform::install_game_files(std::make_unique<platform::GameFiles>(
        platform::FileRoots{ZARNOVEK_DATA_DIR, ZARNOVEK_DATA_DIR, std::nullopt}));
    for (auto& zeile : s.pfade) zeile.fill("C:\\ZARNOVEK");
    s.pfade[9].fill("C:\\ZARNOVEK\\expand");
    s.bildschirm_breite = 640;
    s.bildschirm_hoehe = 480;
    s.schrift_1.laden("C:\\ZARNOVEK\\font_1.zbf");
    s.schrift_2.laden("C:\\ZARNOVEK\\font_2.zbf");
}
