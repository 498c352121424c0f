#pragma once
// A game state with its catalogues, the level services reset, the section stand-ins in place, and a
// recorder for the message boxes that answers from a queue.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_files.h"
#include "rivals/gegner.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "state/level_datei.h"
#include "state/level_laden_speichern.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "state/vorgabedaten.h"
#include "support/testordner.h"
#include "vehicles/fahrzeug_liste.h"

class Testordner;

struct Box {
    std::string text;
    platform::BoxButtons knoepfe;
};

class MitLevel : public ::testing::Test {
protected:
    void SetUp() override {
        daten_ = std::make_unique<Spieldaten>();
        spieldaten = daten_.get();
        vorgaben_ = std::make_unique<Vorgabedaten>(*daten_);
        for (int slot = 0; slot < gegner_anzahl; ++slot)
            daten_->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
        daten_->statistik_loeschen();
        levelparameter = {};
        zusatzindustrien = {};
        levelansicht() = {};
        abschnitt_hook_abmelden(Abschnitt_eigner::knoten);
        abschnitt_hook_abmelden(Abschnitt_eigner::gebaeude);
        abschnitt_hook_abmelden(Abschnitt_eigner::staedte);
        fahrzeug_hook_abmelden();
        gegner_hook_abmelden();
        Level_dienste d;
        d.meldung = [this](std::string_view text, platform::BoxButtons k) {
            boxen.push_back({std::string(text), k});
            if (bei_box) bei_box();
            if (antworten.empty()) return k == platform::BoxButtons::ok ? platform::BoxResult::ok : platform::BoxResult::cancel;
            const platform::BoxResult a = antworten.front();
            antworten.pop_front();
            return a;
        };
        level_dienste_setzen(std::move(d));
        daten_->spielart = 2;
    }
    void TearDown() override {
        level_dienste_setzen({});
        fahrzeug_hook_abmelden();
        abschnitt_hook_abmelden(Abschnitt_eigner::knoten);
        abschnitt_hook_abmelden(Abschnitt_eigner::gebaeude);
        abschnitt_hook_abmelden(Abschnitt_eigner::staedte);
        gegner_hook_abmelden();
        vorgaben_.reset();
        daten_.reset();
        spieldaten = nullptr;
    }

    Spieldaten& spiel() { return *daten_; }

    std::vector<uint8_t> speichern() {
        MemoryFile datei;
        BinaryWriter aus(datei);
        EXPECT_TRUE(level_schreiben(aus, *daten_));
        return datei.bytes();
    }
    // Checks and loads as a load from a file would; false (nothing changed) when damaged.
    bool laden(const std::vector<uint8_t>& bytes, Ladeart art = Ladeart::spielstand, bool levelstart = false) {
        return level_einlesen(bytes, *daten_, art, levelstart);
    }
    // `bytes` stored in the save folder as `name` ("4.lvl") and loaded from there: refused as damaged,
    // with the one message that says so.
    void beschaedigt_laden(const Testordner& ordner, const std::string& name, const std::vector<uint8_t>& bytes);

    std::vector<Box> boxen;
    std::deque<platform::BoxResult> antworten;
    std::function<void()> bei_box;

private:
    std::unique_ptr<Spieldaten> daten_;
    std::unique_ptr<Vorgabedaten> vorgaben_;
};

// The same with the vehicle list emptied before and after.
class MitLevelUndFahrzeugen : public MitLevel {
protected:
    void SetUp() override {
        MitLevel::SetUp();
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
    }
    void TearDown() override {
        fahrzeug_liste.alle_loeschen();
        fahrzeug_zaehler = 0;
        MitLevel::TearDown();
    }
};

inline int32_t i32_bei(const std::vector<uint8_t>& b, size_t at) {
    uint32_t u = 0;
    for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b.at(at + i)) << (8 * i);
    return static_cast<int32_t>(u);
}

inline void i32_setzen(std::vector<uint8_t>& b, size_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (size_t i = 0; i < 4; ++i) b.at(at + i) = static_cast<uint8_t>(u >> (8 * i));
}

// One value of a file changed as no game writes it: a byte, or an int32 little-endian.
struct Beschaedigung {
    const char* name;
    size_t stelle;
    int32_t wert;
    bool byte;
};
inline std::vector<uint8_t> beschaedigt(std::vector<uint8_t> datei, const Beschaedigung& b) {
    if (b.byte)
        datei.at(b.stelle) = static_cast<uint8_t>(b.wert);
    else
        i32_setzen(datei, b.stelle, b.wert);
    return datei;
}

inline std::vector<uint8_t> i32_bytes(std::initializer_list<int32_t> werte) {
    std::vector<uint8_t> b(werte.size() * 4);
    size_t at = 0;
    for (int32_t v : werte) {
        i32_setzen(b, at, v);
        at += 4;
    }
    return b;
}

// A program folder, a user folder and a CD folder in a fresh temporary directory, installed as the
// game's files; the directory table points the save, mission, scenario and career rows into them.
class Testordner {
public:
    explicit Testordner(Spieldaten& spiel) {
        for (const char* d : {"install", "user/save", "cd/zarnovek"}) std::filesystem::create_directories(basis_ / d);
        platform::install_game_files(std::make_unique<platform::GameFiles>(
            platform::FileRoots{basis_ / "install", basis_ / "user", basis_ / "cd"}));
        spiel.installation = 0;
        const auto reihe = [&](int r, const char* pfad) {
            for (auto& spalte : spiel.pfade[static_cast<size_t>(r)]) spalte = pfad;
        };
        reihe(5, "D:\\zarnovek\\mission");
        reihe(6, "D:\\zarnovek\\scenario");
        reihe(7, "D:\\zarnovek\\karriere");
        reihe(8, "C:\\ZARNOVEK\\save");
        reihe(14, "C:\\ZARNOVEK\\mission");
        reihe(15, "C:\\ZARNOVEK\\scenario");
    }
    ~Testordner() { platform::install_game_files(nullptr); }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    // A host path below the temporary directory: "user/save/3.dir", "cd/zarnovek/mission/m0_1.dir".
    std::filesystem::path host(const std::string& relativ) const { return basis_ / relativ; }
    void ablegen(const std::string& relativ, const std::string& bytes) const {
        std::filesystem::create_directories(host(relativ).parent_path());
        std::ofstream(host(relativ), std::ios::binary) << bytes;
    }
    void ablegen(const std::string& relativ, const std::vector<uint8_t>& bytes) const {
        ablegen(relativ, std::string(bytes.begin(), bytes.end()));
    }
    std::string inhalt(const std::string& relativ) const {
        std::ifstream ein(host(relativ), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }

private:
    testhilfe::Testordner ordner_{"level"};
    std::filesystem::path basis_ = ordner_.pfad();
};

inline void MitLevel::beschaedigt_laden(const Testordner& ordner, const std::string& name, const std::vector<uint8_t>& bytes) {
    ordner.ablegen("user/save/" + name, bytes);
    boxen.clear();
    const std::string pfad = "C:\\ZARNOVEK\\save\\" + name;
    EXPECT_EQ(level_laden(pfad, Ladeart::spielstand), Ladeergebnis::beschaedigt);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, beschaedigte_leveldatei_text(pfad));
}
