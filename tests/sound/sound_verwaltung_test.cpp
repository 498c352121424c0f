/*
 * Checks how Sound_verwaltung loads its effects from the fixture's folder and decides, in
 * abspielen, whether an effect starts and on which channel. The map zoom, the sound, ambience and
 * vehicle options, muting and a missing mixer each silence effects in their own way. kanaele holds
 * the effect number per channel, or -1 when the channel is free. Damaged or missing files, the
 * error box's retry and cancel, and double releases are covered as well. The map view registered
 * here is unregistered before the base fixture tears down.
 */
#include "sound/sound_verwaltung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/kartenansicht_dienste.h"
#include "sound/sound_test_umgebung.h"

namespace {

// A map view whose zoom the test sets directly; once it is registered with kartenansicht_anmelden,
// abspielen reads this zoom.
class Ansicht final : public Kartenansicht_dienste {
public:
    int zoom() const override { return zoom_wert; }
    int zoom_wert = 1;
};

class SoundVerwaltung : public SoundUmgebung {
protected:
    void TearDown() override {
        // Unregistered before the view is destroyed together with the fixture.
        kartenansicht_anmelden(nullptr);
        SoundUmgebung::TearDown();
    }
    Ansicht ansicht;
};

TEST_F(SoundVerwaltung, ReadsEveryEffectFromItsRow) {
    // The files exist only in the folder of their row; effect 30 has no "_1".
    EXPECT_EQ(effekt_datei(29), "fx_29_1.wav");
    EXPECT_EQ(effekt_datei(30), "fx_30.wav");
    const std::vector<int> programm_fx = {12, 13, 14, 15, 16, 25, 40, 41, 42};
    for (int e = 2; e <= 42; ++e) {
        const bool programm = std::find(programm_fx.begin(), programm_fx.end(), e) != programm_fx.end();
        EXPECT_EQ(effekt_zeile(e), programm ? 13 : 4) << e;
    }
    Sound_verwaltung& s = starten();
    EXPECT_EQ(s.verfuegbar, 1);
    for (int e = 2; e <= 42; ++e) {
        ASSERT_NE(id(e), 0u) << e;
        // Each effect holds its own file's samples: it stays playing until exactly its length.
        mixer.play(id(e));
        // Effect e holds 100 * e samples; for example, effect 5 is still playing after 499 samples
        // and stops at the 500th, which shows that the loaded sound has exactly its file's length.
        mixer.render(static_cast<size_t>(laenge(e)) - 1);
        EXPECT_TRUE(mixer.playing(id(e))) << e;
        mixer.render(1);
        EXPECT_FALSE(mixer.playing(id(e))) << e;
    }
}

TEST_F(SoundVerwaltung, SoundOptionOffReadsNothingAndPlaysNothing) {
    spieldaten->opt_sound = 0;
    Sound_verwaltung& s = starten();
    EXPECT_EQ(s.verfuegbar, 0);
    for (int e = 2; e <= 42; ++e) EXPECT_EQ(id(e), 0u);
    s.abspielen(2, 0, 0);
    // Channel 0 is not claimed when no effects are loaded.
    EXPECT_EQ(s.kanaele[0], -1);
    s.stummschalten();
    EXPECT_EQ(s.stumm, 0);  // nothing to mute without the device
}

TEST_F(SoundVerwaltung, NoMixerMeansNoEffects) {
    // Without a mixer the manager still builds, with the track player alone, but it loads no
    // effects.
    verwaltung = std::make_unique<Sound_verwaltung>(platform::WindowId{7, 1}, nullptr, &spieler);
    EXPECT_EQ(verwaltung->verfuegbar, 0);
    verwaltung->abspielen(2, 0, 0);
    EXPECT_EQ(verwaltung->kanaele[0], -1);
}

TEST_F(SoundVerwaltung, VolumeFollowsTheZoomAndPanPassesThrough) {
    kartenansicht_anmelden(&ansicht);
    Sound_verwaltung& s = starten();
    const struct {
        int zoom;
        int lautstaerke;
    } faelle[] = {{1, 0}, {2, -800}, {4, -1600}};
    for (const auto& f : faelle) {
        ansicht.zoom_wert = f.zoom;
        s.abspielen(2, 0, -1500);
        EXPECT_TRUE(spielt(2)) << f.zoom;
        EXPECT_EQ(mixer.volume(id(2)), f.lautstaerke) << f.zoom;
        EXPECT_EQ(mixer.pan(id(2)), -1500) << f.zoom;
        // Lets effect 2 end, so the next zoom starts it again from a free channel.
        ausklingen();
    }
}

TEST_F(SoundVerwaltung, WithoutAMapViewTheZoomIsOne) {
    Sound_verwaltung& s = starten();
    s.abspielen(17, 3, 0);
    EXPECT_TRUE(spielt(17));
    EXPECT_EQ(mixer.volume(id(17)), 0);
}

TEST_F(SoundVerwaltung, OverviewSilencesTheMapChannelsButNotTheNews) {
    kartenansicht_anmelden(&ansicht);
    ansicht.zoom_wert = 16;
    Sound_verwaltung& s = starten();
    const struct {
        int effekt, kanal;
    } karte[] = {{2, 0}, {9, 1}, {17, 3}, {26, 4}};
    for (const auto& k : karte) {
        s.abspielen(k.effekt, k.kanal, 0);
        EXPECT_FALSE(spielt(k.effekt)) << k.kanal;
        EXPECT_EQ(s.kanaele[static_cast<size_t>(k.kanal)], -1) << k.kanal;  // not even occupied
    }
    // The volume is preset to -5000, so the check that it reads 0 afterwards shows that abspielen
    // sets channel 5 to full volume rather than leaving the old value.
    mixer.set_volume(id(30), -5000);
    s.abspielen(30, 5, 700);
    EXPECT_TRUE(spielt(30));
    EXPECT_EQ(s.kanaele[5], 30);
    EXPECT_EQ(mixer.volume(id(30)), 0);  // full volume, also at zoom 4 or 16
    EXPECT_EQ(mixer.pan(id(30)), 700);
}

TEST_F(SoundVerwaltung, MutedNothingSoundsNotEvenTheNews) {
    Sound_verwaltung& s = starten();
    s.abspielen(2, 0, 0);
    s.abspielen(17, 3, 0);
    s.stummschalten();
    EXPECT_FALSE(spielt(2));
    EXPECT_FALSE(spielt(17));
    EXPECT_FALSE(mixer.output());
    // Muting also frees all six channels.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.kanaele[static_cast<size_t>(k)], -1);
    s.abspielen(30, 5, 0);
    s.abspielen(2, 0, 0);
    EXPECT_FALSE(spielt(30));
    EXPECT_FALSE(spielt(2));

    s.fortsetzen();
    EXPECT_TRUE(mixer.output());
    s.abspielen(30, 5, 0);
    EXPECT_TRUE(spielt(30));
}

TEST_F(SoundVerwaltung, TheSameVehicleEffectTwiceUsesNoSecondChannel) {
    Sound_verwaltung& s = starten();
    s.abspielen(9, 1, 0);
    EXPECT_EQ(s.kanaele[1], 9);
    mixer.render(50);
    // The position after 50 samples; the repeat request must leave it unchanged.
    const size_t stelle = mixer.position(id(9));
    s.abspielen(9, 1, 300);
    EXPECT_EQ(s.kanaele[2], -1);  // channel 2 stays free
    EXPECT_EQ(mixer.position(id(9)), stelle);  // nothing rewinds
    // Another vehicle sound overflows to channel 2; a third finds both busy.
    s.abspielen(10, 1, 0);
    EXPECT_EQ(s.kanaele[2], 10);
    s.abspielen(11, 1, 0);
    EXPECT_FALSE(spielt(11));
    // Channel 2 asked for directly plays nothing.
    ausklingen();
    // Channel 2 is reached only by overflow from channel 1, so a direct request for it is refused.
    s.abspielen(12, 2, 0);
    EXPECT_FALSE(spielt(12));
    EXPECT_EQ(s.kanaele[2], -1);
}

TEST_F(SoundVerwaltung, BusyAmbienceAndAnimationChannelsRefuseUntilTheEffectEnds) {
    Sound_verwaltung& s = starten();
    for (int kanal : {3, 4}) {
        s.abspielen(20, kanal, 0);
        s.abspielen(27, kanal, 0);
        EXPECT_FALSE(spielt(27)) << kanal;
        EXPECT_EQ(s.kanaele[static_cast<size_t>(kanal)], 20) << kanal;
        ausklingen();
        s.abspielen(27, kanal, 0);  // the ended effect freed the channel
        EXPECT_TRUE(spielt(27)) << kanal;
        ausklingen();
    }
    // Channel 0 always plays.
    s.abspielen(2, 0, 0);
    s.abspielen(3, 0, 0);
    EXPECT_TRUE(spielt(2));
    EXPECT_TRUE(spielt(3));
    // Both effects keep playing, and channel 0 records the most recent one.
    EXPECT_EQ(s.kanaele[0], 3);
}

TEST_F(SoundVerwaltung, OptionsGateTheChannels) {
    Sound_verwaltung& s = starten();
    // With ambience off, channels 0, 3, 4 and 5 all stay silent.
    spieldaten->opt_umgebung = 0;
    s.abspielen(2, 0, 0);
    s.abspielen(17, 3, 0);
    s.abspielen(26, 4, 0);
    s.abspielen(30, 5, 0);
    s.abspielen(9, 1, 0);
    EXPECT_FALSE(spielt(2) || spielt(17) || spielt(26) || spielt(30));
    EXPECT_TRUE(spielt(9));  // only vehicle sounds are left
    ausklingen();

    spieldaten->opt_umgebung = 1;
    // The vehicle option gates channel 1 alone; channel 3 still plays.
    spieldaten->opt_fahrzeug = 0;
    s.abspielen(9, 1, 0);
    s.abspielen(17, 3, 0);
    EXPECT_FALSE(spielt(9));
    EXPECT_TRUE(spielt(17));
}

TEST_F(SoundVerwaltung, DamagedEffectFilesLoadAsSilence) {
    datei_ablegen(effekt_pfad(7), {'R', 'I', 'F', 'F', 1, 2, 3});          // cut short
    datei_ablegen(effekt_pfad(8), std::vector<uint8_t>(40, 0xFF));          // not a WAV at all
    effekt_ablegen(26, {});                                                 // data length 0
    Sound_verwaltung& s = starten();
    // Damaged files leave only their own effect at id 0; the device stays available, and the
    // neighbouring effects 6 and 9 still load.
    EXPECT_EQ(s.verfuegbar, 1);
    for (int e : {7, 8, 26}) EXPECT_EQ(id(e), 0u) << e;
    EXPECT_NE(id(6), 0u);
    EXPECT_NE(id(9), 0u);
    s.abspielen(7, 1, 0);
    s.abspielen(26, 4, 0);
    EXPECT_EQ(s.kanaele[1], -1);
    EXPECT_EQ(s.kanaele[4], -1);
    s.freigeben();
    // A second release must do nothing.
    s.freigeben();
}

TEST_F(SoundVerwaltung, ReleaseRemovesEveryEffectOnceAndLeavesTheManagerInert) {
    Sound_verwaltung& s = starten();
    s.abspielen(2, 0, 0);
    const platform::Mixer::SoundId zwei = id(2);
    s.freigeben();
    EXPECT_FALSE(mixer.playing(zwei));
    EXPECT_EQ(mixer.volume(zwei), 0);  // gone from the mixer
    for (int e = 2; e <= 42; ++e) EXPECT_EQ(id(e), 0u);
    // Releasing also closes the track player.
    EXPECT_EQ(spieler.state(), platform::TrackState::closed);
    // After the release, every call does nothing; in particular fortsetzen does not turn the mixer
    // output back on.
    s.freigeben();
    s.abspielen(2, 0, 0);
    s.stummschalten();
    s.fortsetzen();
    EXPECT_FALSE(mixer.output());
}

TEST_F(SoundVerwaltung, MissingEffectAsksAndRetryReadsAgain) {
    std::filesystem::remove(effekt_pfad(30));
    std::vector<std::string> boxen;
    Bildlader_dienste d;
    // The box writes the missing file and returns true, so the constructor reads that effect again
    // and carries on.
    d.fehlerbox = [&](const std::string& text, const std::string& titel) {
        boxen.push_back(titel + "|" + text);
        effekt_ablegen(30, std::vector<uint8_t>(10, 200));  // the player puts the CD in
        return true;
    };
    bildlader_dienste_setzen(d);
    Sound_verwaltung& s = starten();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].find("Der Zarnovek|Folgende Soundatei konnte nicht gefunden werden:\n C:\\ZARNOVEK\\cdfx\\fx_30.wav"),
              std::string::npos);
    EXPECT_NE(id(30), 0u);
    // Effect 42, the last one, loaded too, so loading went on past the retried effect.
    EXPECT_NE(s.effekte[42], 0u);
}

TEST_F(SoundVerwaltung, CancelInTheBoxReleasesAndEndsTheProgram) {
    std::filesystem::remove(effekt_pfad(20));
    int beendet = 0;
    Bildlader_dienste d;
    d.fehlerbox = [](const std::string&, const std::string&) { return false; };
    // The end request comes from inside the constructor, after the player has already been closed.
    d.programm_beenden = [&] {
        ++beendet;
        EXPECT_EQ(verwaltung, nullptr);  // still inside the constructor
        EXPECT_EQ(spieler.state(), platform::TrackState::closed);
    };
    bildlader_dienste_setzen(d);
    Sound_verwaltung& s = starten();
    EXPECT_EQ(beendet, 1);
    // Should the end come back, no further effect was read and everything stays released.
    EXPECT_EQ(s.verfuegbar, 0);
    for (int e = 2; e <= 42; ++e) EXPECT_EQ(id(e), 0u) << e;
    s.abspielen(2, 0, 0);
    EXPECT_EQ(s.kanaele[0], -1);
}

TEST_F(SoundVerwaltung, WithoutABoxAMissingEffectStaysEmpty) {
    std::filesystem::remove(effekt_pfad(40));
    // With the services saved at SetUp, a missing file is simply left out: effect 40 stays at id 0
    // while effect 41 and the device still load.
    Sound_verwaltung& s = starten();
    EXPECT_EQ(id(40), 0u);
    EXPECT_NE(id(41), 0u);
    EXPECT_EQ(s.verfuegbar, 1);
}

}  // namespace
