#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/core/game_random.h"
#include "sound/sound_test_umgebung.h"

namespace {

using platform::TrackState;

class CdMusik : public SoundUmgebung {
protected:
    Sound_verwaltung& gestartet() {
        Sound_verwaltung& s = starten();
        meldungen.clear();
        return s;
    }
    // Plays the list track after position p to its end and returns the wait the end scheduled.
    int32_t titel_zu_ende(Sound_verwaltung& s) {
        spieler.advance(spieler.track_length(s.cd_titel));
        EXPECT_EQ(meldungen.back(), platform::TrackPlayer::notify_successful);
        EXPECT_TRUE(s.titelende_gemeldet(static_cast<uint32_t>(meldungen.back())));
        return s.titel_wartezeit;
    }
};

TEST_F(CdMusik, ThePlayListIsFixedAndStartsAtARandomPlace) {
    platform::zufall_start(1234);
    platform::GameRandom gleich;
    gleich.seed(1234);
    Sound_verwaltung& s = gestartet();
    EXPECT_EQ(s.listenposition, gleich.next() % 48);
    const std::vector<int> liste = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,  //
                                    7, 9, 5, 8, 6, 11, 13, 10, 16, 15, 14, 12,  //
                                    8, 5, 10, 9, 7, 13, 6, 15, 12, 16, 11, 14,  //
                                    6, 8, 15, 6, 12, 7, 13, 11, 14, 10, 16, 9};
    EXPECT_EQ(std::vector<int>(s.titelliste.begin(), s.titelliste.end()), liste);
    EXPECT_EQ(spieler.state(), TrackState::stopped);  // opened, nothing playing
    EXPECT_EQ(s.cd_spielt, 0);
}

TEST_F(CdMusik, ListTracksFollowEachOtherWithAWaitOf15To30Seconds) {
    Sound_verwaltung& s = gestartet();
    s.listenposition = 46;
    s.cd_titel = 6;
    s.naechsten_titel_starten();
    // From position p the first track is entry p + 1; after entry 47 comes entry 0.
    EXPECT_EQ(s.listenposition, 47);
    EXPECT_EQ(s.cd_titel, 9);
    EXPECT_EQ(spieler.state(), TrackState::playing);
    EXPECT_EQ(spieler.current_track(), 9);

    std::vector<int32_t> wartezeiten;
    for (int i = 0; i < 12; ++i) {
        const int32_t warten = titel_zu_ende(s);
        wartezeiten.push_back(warten);
        EXPECT_GE(warten, 15000);
        EXPECT_LE(warten, 30000);
        EXPECT_EQ(warten % 1000, 0);
        EXPECT_FALSE(s.naechster_titel_faellig(static_cast<uint32_t>(warten)));  // not yet
        EXPECT_EQ(spieler.state(), TrackState::stopped);
        EXPECT_TRUE(s.naechster_titel_faellig(static_cast<uint32_t>(warten) + 1));
        EXPECT_EQ(s.titel_wartezeit, Sound_verwaltung::keine_wartezeit);
        EXPECT_EQ(spieler.current_track(), s.cd_titel);
    }
    EXPECT_EQ(s.listenposition, (47 + 12) % 48);
    EXPECT_EQ(s.cd_titel, 16);  // entries 0..11 after the wrap: tracks 5..16
    EXPECT_NE(wartezeiten.front(), wartezeiten.back());
}

TEST_F(CdMusik, TwoPauseRequestsPauseOnceAndResumeGoesOnFromThere) {
    Sound_verwaltung& s = gestartet();
    s.cd_titel = 6;
    s.naechsten_titel_starten();
    const int titel = s.cd_titel;
    spieler.advance(2500);
    s.cd_pause();
    s.cd_pause();
    EXPECT_EQ(s.cd_spielt, 0);
    EXPECT_EQ(spieler.state(), TrackState::paused);
    EXPECT_EQ(meldungen, std::vector<int>{platform::TrackPlayer::notify_aborted});  // a single pause
    spieler.advance(5000);
    s.cd_fortsetzen();
    s.cd_fortsetzen();
    EXPECT_EQ(spieler.state(), TrackState::playing);
    EXPECT_EQ(spieler.current_track(), titel);
    EXPECT_EQ(spieler.position_in_track_ms(), 2500u);
    spieler.advance(7500);  // to the end of the track, not beyond
    EXPECT_EQ(spieler.state(), TrackState::stopped);
    EXPECT_EQ(spieler.current_track(), titel + 1);
}

TEST_F(CdMusik, ResumeWhileTheNextTrackIsPendingPlaysNothing) {
    Sound_verwaltung& s = gestartet();
    s.cd_titel = 6;
    s.naechsten_titel_starten();
    const int32_t warten = titel_zu_ende(s);
    s.cd_pause();  // a picture load
    s.cd_fortsetzen();
    EXPECT_EQ(spieler.state(), TrackState::stopped);
    EXPECT_EQ(s.titel_wartezeit, warten);
    EXPECT_TRUE(s.naechster_titel_faellig(static_cast<uint32_t>(warten) + 1));
    EXPECT_EQ(spieler.state(), TrackState::playing);

    // Paused while the next track waits: the wait passes without a start, the track stays pending
    // and starts at the first pass after the music counts as playing again.
    const int32_t zweite = titel_zu_ende(s);
    const int titel = s.cd_titel;
    s.cd_pause();
    EXPECT_FALSE(s.naechster_titel_faellig(static_cast<uint32_t>(zweite) + 5000));
    EXPECT_EQ(spieler.state(), TrackState::stopped);
    EXPECT_EQ(s.cd_titel, titel);
    EXPECT_EQ(s.titel_wartezeit, zweite);
    s.cd_fortsetzen();
    EXPECT_EQ(spieler.state(), TrackState::stopped);
    EXPECT_TRUE(s.naechster_titel_faellig(static_cast<uint32_t>(zweite) + 5001));
    EXPECT_EQ(spieler.state(), TrackState::playing);
    EXPECT_NE(s.cd_titel, titel);
}

TEST_F(CdMusik, WaitsTakeEveryWholeSecondFrom15To30) {
    Sound_verwaltung& s = gestartet();
    platform::zufall_start(99);
    std::set<int32_t> wartezeiten;
    for (int i = 0; i < 400; ++i) {
        s.naechsten_titel_planen();
        wartezeiten.insert(s.titel_wartezeit);
    }
    std::set<int32_t> erwartet;
    for (int32_t sekunden = 15; sekunden <= 30; ++sekunden) erwartet.insert(1000 * sekunden);
    EXPECT_EQ(wartezeiten, erwartet);
}

TEST_F(CdMusik, ResumeAfterAScreenTrackStoppedPartWayPlaysNothingWhileTheNextIsPending) {
    Sound_verwaltung& s = gestartet();
    s.listenposition = 0;
    s.cd_titel_3();
    spieler.advance(4000);
    // The production screen closes in the middle of its track: the stop's notification schedules the
    // next list track.
    s.cd_weiter_stop();
    ASSERT_TRUE(s.titelende_gemeldet(static_cast<uint32_t>(meldungen.back())));
    const int32_t warten = s.titel_wartezeit;
    // A picture load pauses and resumes: the rest of track 3 must not play on into the list.
    s.cd_pause();
    s.cd_fortsetzen();
    EXPECT_EQ(spieler.state(), TrackState::stopped);
    EXPECT_EQ(spieler.current_track(), 3);
    EXPECT_EQ(s.titel_wartezeit, warten);
    EXPECT_TRUE(s.naechster_titel_faellig(static_cast<uint32_t>(warten) + 1));
    EXPECT_EQ(spieler.state(), TrackState::playing);
    EXPECT_EQ(spieler.current_track(), 7);
    EXPECT_EQ(spieler.position_in_track_ms(), 0u);
}

TEST_F(CdMusik, TitleMusicPlaysAlsoWithAudioOffAndItsEndSchedulesNothing) {
    spieldaten->opt_audio = 0;
    Sound_verwaltung& s = gestartet();
    s.cd_titelmusik();
    EXPECT_EQ(spieler.state(), TrackState::playing);
    EXPECT_EQ(spieler.current_track(), 2);
    spieler.advance(10'000);
    ASSERT_EQ(meldungen, std::vector<int>{platform::TrackPlayer::notify_successful});
    EXPECT_FALSE(s.titelende_gemeldet(1));
    EXPECT_EQ(s.titel_wartezeit, Sound_verwaltung::keine_wartezeit);
    // The in-game list stays silent with the Audio option off.
    s.cd_stop();
    s.naechsten_titel_starten();
    EXPECT_EQ(spieler.state(), TrackState::stopped);
}

TEST_F(CdMusik, StoppingTheStartMenuMusicHoldsTheListUntilAStart) {
    Sound_verwaltung& s = gestartet();
    s.cd_titelmusik();
    s.cd_stop();
    EXPECT_EQ(spieler.state(), TrackState::stopped);
    EXPECT_EQ(s.titel_wartezeit, Sound_verwaltung::musik_gestoppt);
    EXPECT_FALSE(s.naechster_titel_faellig(1'000'000));
    s.listenposition = 0;
    s.naechsten_titel_starten();  // cd_titel 6 after the stop: the list advances
    EXPECT_EQ(s.cd_titel, 6);
    EXPECT_EQ(spieler.current_track(), 6);
}

TEST_F(CdMusik, ScreenTracksAndTheirCloseReEnterTheCycle) {
    Sound_verwaltung& s = gestartet();
    s.listenposition = 0;
    s.cd_titel_3();
    EXPECT_EQ(spieler.current_track(), 3);
    // A screen track is played again by a restart instead of advancing the list.
    s.naechsten_titel_starten();
    EXPECT_EQ(s.cd_titel, 3);
    EXPECT_EQ(s.listenposition, 0);
    meldungen.clear();
    s.cd_weiter_stop();
    EXPECT_EQ(s.cd_titel, 6);  // entry 1 already chosen
    EXPECT_EQ(spieler.state(), TrackState::stopped);
    // The stop's own notification is successful and schedules the chosen track.
    ASSERT_EQ(meldungen.back(), platform::TrackPlayer::notify_successful);
    EXPECT_TRUE(s.titelende_gemeldet(1));
    EXPECT_GE(s.titel_wartezeit, 15000);
    EXPECT_TRUE(s.naechster_titel_faellig(30001));
    EXPECT_EQ(spieler.current_track(), 7);  // the start advances once more, past the chosen entry

    // The sales statistics continue track 4 to its end.
    s.cd_titel_4();
    spieler.advance(4000);
    s.cd_pause();
    s.cd_titel_4_fortsetzen();
    EXPECT_EQ(spieler.current_track(), 4);
    EXPECT_EQ(spieler.position_in_track_ms(), 4000u);
    spieler.advance(6000);
    EXPECT_EQ(spieler.current_track(), 5);
    EXPECT_EQ(spieler.state(), TrackState::stopped);
    EXPECT_FALSE(s.titelende_gemeldet(1));  // track 4 schedules nothing
}

TEST_F(CdMusik, AbortedOrSupersededPlaysScheduleNothing) {
    Sound_verwaltung& s = gestartet();
    s.cd_titel = 6;
    s.naechsten_titel_starten();
    EXPECT_FALSE(s.titelende_gemeldet(platform::TrackPlayer::notify_aborted));
    EXPECT_FALSE(s.titelende_gemeldet(platform::TrackPlayer::notify_superseded));
    EXPECT_EQ(s.titel_wartezeit, Sound_verwaltung::keine_wartezeit);
}

TEST_F(CdMusik, MissingTracksPlayNothingAndTheGameGoesOn) {
    spieler.set_tracks({});
    Sound_verwaltung& s = gestartet();
    s.cd_titelmusik();
    s.naechsten_titel_starten();
    EXPECT_EQ(spieler.state(), TrackState::stopped);
    EXPECT_TRUE(meldungen.empty());
    verwaltung = std::make_unique<Sound_verwaltung>(platform::WindowId{7, 1}, &mixer, nullptr);
    verwaltung->cd_titelmusik();
    verwaltung->cd_pause();
    verwaltung->cd_fortsetzen();
    EXPECT_EQ(verwaltung->cd_titel, 2);
}

}  // namespace
