#pragma once
// A free game started on the generated data set as the player starts it: the setup page's OK, then
// the name, the rival choice and the first decade answered with their OKs. Saves go to the test's
// folder.
#include <gtest/gtest.h>

#include <memory>

#include "app/hauptdialog.h"
#include "app/hauptfenster_umgebung.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "app/verzeichnistabelle.h"
#include "land/landschaft.h"
#include "support/bildlader_boxen.h"

class Freies_spiel_umgebung : public HauptfensterUmgebung {
protected:
    Freies_spiel_umgebung() : HauptfensterUmgebung({800, 600}) {}

    void SetUp() override {
        HauptfensterUmgebung::SetUp();
        platform::FileRoots wurzeln{ZARNOVEK_DATA_DIR, basis / "user", std::nullopt};
        wurzeln.cd_game_folder = ZARNOVEK_DATA_DIR;
        platform::install_game_files(std::make_unique<platform::GameFiles>(wurzeln));
        verzeichnistabelle_fuellen(*spieldaten, 'D', "C:\\ZARNOVEK");
        boxen.einrichten();
        land = std::make_unique<Landschaft>();
    }
    void TearDown() override {
        fenster.reset();
        land.reset();
        bildlader_dienste_setzen({});
        HauptfensterUmgebung::TearDown();
    }

    // The setup page's OK, then the rival choice's OK.
    void starten() {
        senden(UM_SPIELSTART_OEFFNEN);
        platform::Window* seite = fenster->bildschirm(Bildschirm::spielstart);
        ASSERT_NE(seite, nullptr);
        ws().send(seite->id(), platform::msg::command, ID_PROD_OK);
    }
    // The panel's pop-up of the kind answered with its OK.
    void popup_ok(Popupart art) {
        ASSERT_NE(hauptdialog, nullptr);
        const auto& popup = hauptdialog->popup(art);
        ASSERT_NE(popup, nullptr);
        ws().send(popup->id(), platform::msg::command, ID_LOAD_OK);
    }
    // The name as it is, the rival choice, the first decade.
    void gegner_bestaetigen() {
        popup_ok(Popupart::spielername);
        platform::Window* wahl = fenster->bildschirm(Bildschirm::select_gegner);
        ASSERT_NE(wahl, nullptr);
        ws().send(wahl->id(), platform::msg::command, ID_PROD1_OK);
        popup_ok(Popupart::spieljahr);
    }

    Bildlader_boxen boxen;
    std::unique_ptr<Landschaft> land;
};
