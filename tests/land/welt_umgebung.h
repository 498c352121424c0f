#pragma once
// The map objects of a game with game files for the world generator: the generated data set serves as
// the CD (the directory rows point at it), a test folder as the program folder for libraries of the
// tests' own, and the generator's box is recorded instead of shown.
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "karten_umgebung.h"
#include "land/berge.h"
#include "land/gelaende_pruefung.h"
#include "land/generator_dienste.h"
#include "platform/core/game_files.h"
#include "support/testordner.h"

class MitWelt : public MitKarte {
protected:
    void SetUp() override {
        MitKarte::SetUp();
        std::filesystem::create_directories(ordner / "user");
        platform::install_game_files(std::make_unique<platform::GameFiles>(
            platform::FileRoots{ordner, ordner / "user", std::nullopt, ZARNOVEK_DATA_DIR}));
        for (auto& zeile : spiel().pfade) zeile.fill("D:\\zarnovek");
        Generator_dienste d;
        d.meldung = [this](std::string_view text) { boxen.emplace_back(text); };
        generator_dienste_setzen(std::move(d));
    }
    void TearDown() override {
        generator_dienste_setzen({});
        platform::install_game_files(nullptr);
        MitKarte::TearDown();
    }

    // The library of the landscape set as these bytes in the program folder, which the rows then name.
    void bibliothek_ablegen(int satz, std::span<const uint8_t> bytes) {
        static const char* const ordner_namen[] = {"spring", "summer", "autumn", "south"};
        const std::filesystem::path pfad = ordner / ordner_namen[satz - 1] / (std::to_string(satz) + "berge");
        std::filesystem::create_directories(pfad.parent_path());
        std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        for (auto& zeile : spiel().pfade) zeile.fill("C:\\ZARNOVEK");
        spiel().landschaftstyp = satz;
    }
    void bibliothek_ablegen(int satz, std::span<const Berg> berge) {
        bibliothek_ablegen(satz, std::span<const uint8_t>(bergbibliothek_packen(berge)));
    }

    void einstellen(int satz, int berge, int hoehe, int wald, int staedte = 2, int industrie = 2) {
        Spieldaten& d = spiel();
        d.landschaftstyp = satz;
        d.gen_berge = berge;
        d.gen_hoehe = hoehe;
        d.gen_wald = wald;
        d.gen_staedte = staedte;
        d.gen_industrie = industrie;
    }
    // A cleared map, then the whole generator.
    void generieren() {
        land().karte_loeschen();
        land().welt_generieren();
    }
    int hoehe(int x, int y) { return feld(x, y).hoehe(); }
    std::vector<std::string> befunde() { return gelaende_pruefen(spiel().felder, welt().vorgaben(), {}); }

    testhilfe::Testordner testordner{"welt"};
    std::filesystem::path ordner = testordner.pfad();
    std::vector<std::string> boxen;
};
