#pragma once
// The one sound object of the program: the effects 2..42 in the mixer, six playback channels that
// decide which effect may sound at a time, muting, and the music on the track player.
//
// Levels go to the mixer unchanged, in its units: volume in hundredths of a decibel (0 full,
// -800 at zoom 2, -1600 at zoom 4), pan in hundredths of a decibel (negative = the right side is
// lowered, so the sound moves left), as the map view's stereo_balance gives it.
//
// Channels: 0 building and demolishing, 1 and 2 vehicles (2 only as overflow of 1), 3 ambience,
// 4 tile animations, 5 the news signal at full volume. The options gate them: Fahrzeug channels 1
// and 2, Umgebung the others. Nothing sounds while muted; in the 1:16 overview only channel 5 does.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/mixer.h"
#include "platform/core/window.h"

namespace platform {
class TrackPlayer;
}

class Sound_verwaltung {
public:
    static constexpr int erster_effekt = 2;
    static constexpr int letzter_effekt = 42;
    static constexpr int kanal_anzahl = 6;
    static constexpr int titelanzahl = 48;
    static constexpr int erster_listentitel = 5;  // tracks 2..4 belong to screens
    static constexpr int letzter_titel = 16;
    // The wait after a play-list track: none pending / music stopped by cd_stop.
    static constexpr int32_t keine_wartezeit = -1;
    static constexpr int32_t musik_gestoppt = -2;

    // `fenster`: the main window, which receives the end-of-track notifications. Without a mixer (no
    // sound device) or with Spieldaten::opt_sound off the effects stay unavailable; the music works
    // whenever there is a track player. Reads the effects from the fx folders now.
    Sound_verwaltung(platform::WindowId fenster, platform::Mixer* mixer, platform::TrackPlayer* spieler);
    // With the current platform's mixer and track player (the program's start-up).
    explicit Sound_verwaltung(platform::WindowId fenster);
    ~Sound_verwaltung();
    Sound_verwaltung(const Sound_verwaltung&) = delete;
    Sound_verwaltung& operator=(const Sound_verwaltung&) = delete;

    // Plays effect 2..42 on channel 0..5 by that channel's rule; pan in hundredths of a decibel.
    void abspielen(int effekt, int kanal, int pan);
    // Stops every channel and the output; mute.
    void stummschalten();
    void fortsetzen();
    // Releases every effect and closes the music; safe to call more than once.
    void freigeben();
    // The main loop's idle hook; nothing to do.
    void leerlauf() {}

    // --- music (the CD operations) ---
    void cd_oeffnen();
    // Pauses while music plays (picture loads from the CD, screens reading from it); a second pause
    // does nothing.
    void cd_pause();
    void cd_pause_2() { cd_pause(); }
    // Continues the paused track to its end, unless a next track is already pending.
    void cd_fortsetzen();
    // While the music counts as playing: advances the play list (a screen track 2..4 is played again
    // instead) and plays the track.
    void cd_naechster_titel();
    // Marks the music as playing, then cd_naechster_titel (the shell's restart after a pause).
    void naechsten_titel_starten();
    // The start menu's title music (track 2), whatever the Audio option says.
    void cd_titelmusik();
    // The start menu closes: no music until a start.
    void cd_stop();
    // The production screen's track 3 / the shop screen's track 4.
    void cd_titel_3() { bildschirmtitel(3); }
    void cd_titel_4() { bildschirmtitel(4); }
    // Those screens close: the play list advances, so the current track is a list track again, and
    // the screen track stops with a notification, whose success schedules the next list track. The
    // start after the wait advances once more, like every start of a list track.
    void cd_weiter_stop();
    void cd_weiter_stop_2() { cd_weiter_stop(); }
    // The sales statistics continue track 4 to its end.
    void cd_titel_4_fortsetzen();

    // --- the main window's and the main loop's side of the next-track cycle ---
    // The end-of-track notification (code 1 successful): a play-list track that ended successfully
    // schedules the next after 15..30 s. True when it did; the caller then stamps its track clocks.
    bool titelende_gemeldet(uint32_t code);
    // The production or shop screen returns to the map: the next list track after 15..30 s.
    void naechsten_titel_planen();
    // Called each idle pass while no window is open, with the milliseconds since the track clocks were
    // stamped: plays the next list track once the wait has passed. True when it started one.
    bool naechster_titel_faellig(uint32_t vergangen_ms);
    // Milliseconds until naechster_titel_faellig starts the next track, `vergangen_ms` being as there
    // (0: it would now); none while it would not.
    std::optional<uint32_t> naechster_titel_in(uint32_t vergangen_ms) const;

    std::array<uint8_t, titelanzahl> titelliste{};
    int32_t listenposition = 0;
    int32_t titel_wartezeit = keine_wartezeit;
    platform::WindowId fenster;
    // Mixer ids of effects 2..42 (entries 0 and 1 unused); 0 = the effect has no data.
    std::array<platform::Mixer::SoundId, letzter_effekt + 1> effekte{};
    int32_t verfuegbar = 0;
    int32_t stumm = 0;
    int32_t cd_spielt = 0;
    int32_t cd_titel = 0;
    std::array<int32_t, kanal_anzahl> kanaele{};
    // Effects started on each channel since the start; the harness's dump shows them.
    std::array<int32_t, kanal_anzahl> einsaetze{};

private:
    // False when the player cancelled the missing-file box: the program is ending.
    bool effekt_lesen(int effekt);
    void listenplatz_weiter();
    // From track `von` to the start of track `bis` with a notification to the main window.
    void spielen(int von, int bis);
    void spielen_ab_pause(int bis);
    void bildschirmtitel(int titel);
    bool audio_an() const;
    // 15 to 30 s in whole seconds.
    static int32_t neue_wartezeit();
    bool effekt_da(int effekt) const;
    void kanal_spielen(int kanal, int effekt, int lautstaerke, int pan);

    platform::Mixer* mixer_;
    platform::TrackPlayer* spieler_;
};

// The file of an effect: "fx_N_1.wav", for effect 30 "fx_30.wav"; and its directory row.
std::string effekt_datei(int effekt);
int effekt_zeile(int effekt);

// The process-wide sound manager, created at start-up after the logo; null before and after.
extern Sound_verwaltung* sound_verwaltung;
