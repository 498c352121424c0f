// The sound manager on the whole platform: effects reach the device's audio, the end of a track
// arrives at the main window as a posted message, and the main loop starts the next track in time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/headless/driver.h"
#include "platform/headless/headless_device.h"
#include "platform/platform.h"
#include "sound/sound_test_umgebung.h"

namespace {

// The main window's and the main loop's side of the music cycle, as the shell does it.
class Hauptfenster : public platform::Window {
public:
    int32_t on_message(uint32_t code, uint32_t w, int32_t) override {
        if (code == platform::msg::music_notify && sound_verwaltung && sound_verwaltung->titelende_gemeldet(w))
            titel_ende = window_system()->clock().now_ms();
        return 0;
    }
    void leerlauf() {
        const uint32_t jetzt = window_system()->clock().now_ms();
        if (spieldaten->fenster_offen == 0 && sound_verwaltung) sound_verwaltung->naechster_titel_faellig(jetzt - titel_ende);
    }
    uint32_t titel_ende = 0;
};

class SoundHeadless : public SoundUmgebung {
protected:
    void SetUp() override {
        SoundUmgebung::SetUp();
        geraet.keep_audio(true);
        ASSERT_TRUE(plattform.windows().create(haupt, platform::WindowKind::overlay, {}, {0, 0, 1024, 768},
                                               platform::window_visible));
        treiber.set_idle([this] { haupt.leerlauf(); });
        sound_verwaltung = new Sound_verwaltung(haupt.id());
    }
    void TearDown() override {
        delete sound_verwaltung;
        SoundUmgebung::TearDown();
    }
    // The loudest left sample of the audio played since the last call.
    int lautester() {
        const auto& audio = geraet.kept_audio();
        int max = 0;
        for (size_t i = gehoert_; i < audio.size(); i += 2) max = std::max(max, std::abs(static_cast<int>(audio[i])));
        gehoert_ = audio.size();
        return max;
    }
    int titel() { return plattform.tracks().state() == platform::TrackState::playing ? plattform.tracks().current_track() : 0; }

    platform::DrivenClock uhr{5000};
    platform::HeadlessDevice geraet{uhr};
    platform::Platform plattform{geraet, uhr, {1024, 768}};
    platform::Driver treiber{plattform, geraet};
    Hauptfenster haupt;

private:
    size_t gehoert_ = 0;
};

TEST_F(SoundHeadless, EffectsReachTheDeviceAndMutingSilencesThem) {
    sound_verwaltung->abspielen(30, 5, 0);
    treiber.advance(100);
    EXPECT_EQ(lautester(), 30 * 256);  // effect 30's samples are 128 + 30, at full volume
    sound_verwaltung->abspielen(30, 5, 0);
    sound_verwaltung->stummschalten();
    treiber.advance(100);
    lautester();  // what was mixed ahead before the mute
    treiber.advance(200);
    EXPECT_EQ(lautester(), 0);
}

TEST_F(SoundHeadless, TitleMusicPlaysFromTheGeneratedTracks) {
    sound_verwaltung->cd_titelmusik();
    treiber.advance(10);
    EXPECT_EQ(titel(), 2);
    const auto& geladen = geraet.tracks_loaded();
    EXPECT_NE(std::find(geladen.begin(), geladen.end(), 2), geladen.end());
}

TEST_F(SoundHeadless, TheNextListTrackFollows15To30SecondsAfterTheEnd) {
    sound_verwaltung->listenposition = 11;
    sound_verwaltung->cd_titel = 6;
    sound_verwaltung->naechsten_titel_starten();
    EXPECT_EQ(titel(), 7);  // entry 12
    treiber.advance(platform::HeadlessDevice::default_track_length_ms + 100);
    EXPECT_EQ(titel(), 0);
    const int32_t warten = sound_verwaltung->titel_wartezeit;
    ASSERT_GE(warten, 15000);
    ASSERT_LE(warten, 30000);
    treiber.advance(static_cast<uint32_t>(warten) - 200);
    EXPECT_EQ(titel(), 0);
    treiber.advance(200);
    EXPECT_EQ(titel(), 9);  // entry 13
    // An open window holds the next track back.
    spieldaten->fenster_offen = 1;
    treiber.advance(platform::HeadlessDevice::default_track_length_ms + 31000);
    EXPECT_EQ(titel(), 0);
    spieldaten->fenster_offen = 0;
    treiber.advance(2);
    EXPECT_EQ(titel(), 5);  // entry 14
}

}  // namespace
