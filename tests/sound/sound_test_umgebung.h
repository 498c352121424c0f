/*
 * A test calls starten() to build a Sound_verwaltung over the fixture's mixer and track player,
 * then drives it through abspielen and the cd calls, and reads back effect ids, mixer state and
 * the collected notify codes. Every effect file is a WAV in which every sample equals 128 plus the
 * effect's number, so both the mixed output and the sound's length show which effect played.
 * TearDown destroys the manager first, then restores the picture-loader services that a test may
 * have replaced, and only then frees the state and unregisters the game files.
 */
#pragma once
// A game folder with all 41 effects, a game state pointing its fx rows there, a mixer and a track
// player: what the sound manager reads and drives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gfx/bild_laden.h"
#include "platform/core/game_files.h"
#include "platform/core/mixer.h"
#include "platform/core/track_player.h"
#include "sound/sound_verwaltung.h"
#include "sound/wav_writer.h"
#include "state/spieldaten.h"
#include "support/testordner.h"

class SoundUmgebung : public ::testing::Test {
protected:
    // Row indices into spieldaten->pfade; effekt_pfad puts an effect whose effekt_zeile is
    // zeile_cd under cdfx and every other effect under fx.
    static constexpr int zeile_cd = 4;
    static constexpr int zeile_programm = 13;

    void SetUp() override {
        std::filesystem::create_directories(basis_ / "install" / "cdfx");
        std::filesystem::create_directories(basis_ / "install" / "fx");
        platform::install_game_files(std::make_unique<platform::GameFiles>(
            platform::FileRoots{basis_ / "install", basis_ / "user", std::nullopt}));
        daten_ = std::make_unique<Spieldaten>();
        spieldaten = daten_.get();
        // Only the column chosen by the state's installation value is filled in.
        const int spalte = spieldaten->installation;
        spieldaten->pfade[zeile_cd][static_cast<size_t>(spalte)] = "C:\\ZARNOVEK\\cdfx";
        spieldaten->pfade[zeile_programm][static_cast<size_t>(spalte)] = "C:\\ZARNOVEK\\fx";
        for (int e = Sound_verwaltung::erster_effekt; e <= Sound_verwaltung::letzter_effekt; ++e)
            effekt_ablegen(e, std::vector<uint8_t>(static_cast<size_t>(laenge(e)), static_cast<uint8_t>(128 + e)));
        // Tracks 1 to 16 each last 10 s; the cd tests rely on this when they advance, for example
        // 2500 ms and then 7500 ms to reach the end.
        for (int t = 1; t <= 16; ++t) spieler.set_track_length(t, 10'000);
        spieler.set_notify([this](uint32_t, int code) { meldungen.push_back(code); });
        // Saved before any test replaces the services with bildlader_dienste_setzen, so that
        // TearDown can put them back.
        gespeicherte_dienste_ = bildlader_dienste();
    }

    void TearDown() override {
        // The manager goes first, while the state and game files it was built over still exist.
        verwaltung.reset();
        bildlader_dienste_setzen(gespeicherte_dienste_);
        daten_.reset();
        spieldaten = nullptr;
        platform::install_game_files(nullptr);
    }

    // Effect n holds 100 * n samples, so each can be told from the others by its length.
    static int laenge(int effekt) { return 100 * effekt; }

    std::filesystem::path effekt_pfad(int effekt) const {
        return basis_ / "install" / (effekt_zeile(effekt) == zeile_cd ? "cdfx" : "fx") / effekt_datei(effekt);
    }
    void effekt_ablegen(int effekt, const std::vector<uint8_t>& samples) const {
        datei_ablegen(effekt_pfad(effekt), sound::write_wav(samples));
    }
    static void datei_ablegen(const std::filesystem::path& pfad, const std::vector<uint8_t>& bytes) {
        std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    Sound_verwaltung& starten() {
        verwaltung = std::make_unique<Sound_verwaltung>(platform::WindowId{7, 1}, &mixer, &spieler);
        return *verwaltung;
    }
    // Dereferences verwaltung, so starten() (or a direct assignment) must come first; an id of 0
    // marks an effect that did not load.
    platform::Mixer::SoundId id(int effekt) const { return verwaltung->effekte[static_cast<size_t>(effekt)]; }
    // Checks for id 0 before asking the mixer about it.
    bool spielt(int effekt) const { return id(effekt) != 0 && mixer.playing(id(effekt)); }
    // Lets every effect play to its end.
    void ausklingen() { mixer.render(static_cast<size_t>(laenge(Sound_verwaltung::letzter_effekt)) + 1); }

    platform::Mixer mixer;
    platform::TrackPlayer spieler;
    std::vector<int> meldungen;  // notify codes of the track player, in order
    std::unique_ptr<Sound_verwaltung> verwaltung;

private:
    // Declared before basis_, so it is constructed first and basis_ can read its path.
    testhilfe::Testordner ordner_{"sound"};
    std::filesystem::path basis_ = ordner_.pfad();
    std::unique_ptr<Spieldaten> daten_;
    Bildlader_dienste gespeicherte_dienste_;
};
