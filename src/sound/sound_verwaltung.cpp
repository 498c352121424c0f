/*
 * Loads the sound effects into the mixer when constructed, sends each play request through
 * per-channel rules gated by the options, the mute state and the map zoom, and drives the music on
 * the track player through a play list and a timed next-track cycle. The effects are read one by
 * one; a cancelled missing-file box frees everything and asks the program to end. kanaele holds
 * the effect each channel last started, and abspielen clears the entries whose sound has stopped
 * before it decides. Music state lives in cd_spielt, cd_titel, listenposition and titel_wartezeit:
 * titelende_gemeldet or naechsten_titel_planen sets a wait, and naechster_titel_faellig starts the
 * next track once that wait has passed.
 */
#include "sound/sound_verwaltung.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "controls/kartenansicht_dienste.h"
#include "gfx/bild_laden.h"
#include "platform/core/game_files.h"
#include "platform/core/game_random.h"
#include "platform/core/track_player.h"
#include "platform/headless/script.h"
#include "platform/platform.h"
#include "sound/wav_reader.h"
#include "state/spieldaten.h"

// The constructor does not set this; the destructor resets it only when it still points at the
// object being destroyed.
Sound_verwaltung* sound_verwaltung = nullptr;

namespace {

// Per channel that started an effect: how many it started.
std::vector<std::string> klang_zeilen() {
    std::vector<std::string> z;
    // With no manager the dump section is empty, so it can be asked for at any time.
    if (sound_verwaltung == nullptr) return z;
    for (int k = 0; k < Sound_verwaltung::kanal_anzahl; ++k) {
        const auto i = static_cast<size_t>(k);
        // Channels that never started an effect give no line; 3 starts on channel 1 give "klang
        // kanal 1 einsaetze 3".
        if (sound_verwaltung->einsaetze[i] == 0) continue;
        z.push_back("klang kanal " + std::to_string(k) + " einsaetze " + std::to_string(sound_verwaltung->einsaetze[i]));
    }
    return z;
}

constexpr int zeile_cd_fx = 4;        // the fx folder of the CD
constexpr int zeile_programm_fx = 13; // the fx folder of the program directory
// A channel with no effect; effect numbers start at 2, so -1 never collides with one.
constexpr int kein_effekt = -1;
// The map zoom of the 1:16 overview, where only channel 5 still sounds.
constexpr int uebersicht_zoom = 16;
constexpr int lautstaerke_schritt = -800;  // per halving of the zoom, hundredths of a dB

// The play-list tracks, all within 5..16; listenplatz_weiter walks them in a cycle from a random
// start.
constexpr std::array<uint8_t, Sound_verwaltung::titelanzahl> feste_titelliste = {
    5, 6,  7,  8, 9, 10, 11, 12, 13, 14, 15, 16,  //
    7, 9,  5,  8, 6, 11, 13, 10, 16, 15, 14, 12,  //
    8, 5,  10, 9, 7, 13, 6,  15, 12, 16, 11, 14,  //
    6, 8,  15, 6, 12, 7, 13, 11, 14, 10, 16, 9,
};

std::string fehlende_sounddatei_text(const std::string& pfad) {
    return "Folgende Soundatei konnte nicht gefunden werden:\n " + pfad +
           " \n Pr\xfc" "fen Sie ob die Datei vorhanden ist bzw. ob die CD eingelegt ist";
}

// Without a platform the message is dropped.
void melden(const std::string& text) {
    if (platform::has_platform()) platform::platform().debug_text(text);
}

// Restores the arrow cursor on every way out of a read.
class Wartecursor {
public:
    Wartecursor() {
        if (bildlader_dienste().cursor) bildlader_dienste().cursor(true);
    }
    ~Wartecursor() {
        if (bildlader_dienste().cursor) bildlader_dienste().cursor(false);
    }
    // Not copyable, so the cursor is restored exactly once.
    Wartecursor(const Wartecursor&) = delete;
    Wartecursor& operator=(const Wartecursor&) = delete;
};

// Retries the open as long as the box is confirmed. The result is the file; or null with
// abgebrochen set when the box was cancelled; or null with abgebrochen clear when there is no box
// service and the miss is only logged.
std::unique_ptr<platform::File> oeffnen_mit_box(const std::string& pfad, bool& abgebrochen) {
    abgebrochen = false;
    for (;;) {
        if (auto datei = platform::game_files().open(pfad, platform::OpenMode::read)) return datei;
        const auto& dienste = bildlader_dienste();
        if (!dienste.fehlerbox) {
            melden("sound file missing: " + pfad);
            return nullptr;
        }
        // A true result from the box means "try again"; false means cancel.
        if (!dienste.fehlerbox(fehlende_sounddatei_text(pfad), std::string(fehlerbox_titel))) {
            abgebrochen = true;
            return nullptr;
        }
    }
}

}  // namespace

// Effect 7 gives "fx_7_1.wav".
std::string effekt_datei(int effekt) {
    char name[24];
    if (effekt == 30)
        std::snprintf(name, sizeof name, "fx_30.wav");
    else
        std::snprintf(name, sizeof name, "fx_%d_1.wav", effekt);
    return name;
}

// Effects 12..16, 25 and 40 upward come from the program directory, the rest from the CD: 14 gives
// row 13, 20 gives row 4.
int effekt_zeile(int effekt) {
    const bool programm = (effekt >= 12 && effekt <= 16) || effekt == 25 || effekt >= 40;
    return programm ? zeile_programm_fx : zeile_cd_fx;
}

// The play list starts at a random position. Effects are read only when the sound option is on and
// a mixer exists. A cancelled read returns before cd_oeffnen, so the track player stays closed.
Sound_verwaltung::Sound_verwaltung(platform::WindowId owner, platform::Mixer* mixer, platform::TrackPlayer* spieler)
    : titelliste(feste_titelliste), fenster(owner), mixer_(mixer), spieler_(spieler) {
    kanaele.fill(kein_effekt);
    // Registers the per-channel start counts for the harness's dump.
    platform::script::set_dump_section("klang", klang_zeilen);
    listenposition = platform::zufall() % titelanzahl;
    if (spieldaten && spieldaten->opt_sound == 1 && mixer_) {
        verfuegbar = 1;
        mixer_->set_output(true);
    }
    if (verfuegbar == 1)
        for (int effekt = erster_effekt; effekt <= letzter_effekt; ++effekt)
            if (!effekt_lesen(effekt)) return;  // the program is ending
    cd_oeffnen();
}

Sound_verwaltung::Sound_verwaltung(platform::WindowId owner)
    : Sound_verwaltung(owner, &platform::platform().mixer(), &platform::platform().tracks()) {}

// freigeben stops and removes every loaded effect before the mixer pointer goes away with this
// object.
Sound_verwaltung::~Sound_verwaltung() {
    freigeben();
    if (sound_verwaltung == this) sound_verwaltung = nullptr;
}

bool Sound_verwaltung::effekt_lesen(int effekt) {
    const Wartecursor wartecursor;
    const std::string pfad = spieldaten->pfad(effekt_zeile(effekt), effekt_datei(effekt));
    bool abgebrochen = false;
    const auto datei = oeffnen_mit_box(pfad, abgebrochen);
    if (abgebrochen) {
        // Cancel ends the program; should the end come back, nothing more is read.
        freigeben();
        if (bildlader_dienste().programm_beenden) bildlader_dienste().programm_beenden();
        return false;
    }
    // No file and no box service: the effect keeps id 0, so effekt_da reports it absent and
    // abspielen never plays it.
    if (!datei) return true;
    const auto inhalt = platform::read_whole(*datei, platform::FileKind::sound_effect);
    // A failed read is parsed as an empty file, which read_wav rejects, so no samples are added.
    sound::WavSamples wav = sound::read_wav(inhalt ? *inhalt : std::vector<uint8_t>{});
    if (!wav.ok()) melden("sound file " + pfad + " unusable: " + wav.problem);
    // Whatever the header says, the bytes are played as 8-bit mono 11,025 Hz.
    if (!wav.samples.empty()) effekte[static_cast<size_t>(effekt)] = mixer_->add_sound(std::move(wav.samples));
    return true;
}

// The range check keeps the effekte index inside the array for any effect number.
bool Sound_verwaltung::effekt_da(int effekt) const {
    return effekt >= erster_effekt && effekt <= letzter_effekt && effekte[static_cast<size_t>(effekt)] != 0;
}

// Stores the effect as the channel's current one, so abspielen can see when it ends, and counts
// the start for the dump. Volume and pan are set on the effect's own mixer id, so they apply
// wherever that effect is playing.
void Sound_verwaltung::kanal_spielen(int kanal, int effekt, int lautstaerke, int pan) {
    kanaele[static_cast<size_t>(kanal)] = effekt;
    ++einsaetze[static_cast<size_t>(kanal)];
    const platform::Mixer::SoundId id = effekte[static_cast<size_t>(effekt)];
    mixer_->set_volume(id, lautstaerke);
    mixer_->set_pan(id, pan);
    mixer_->play(id);  // a sound still playing goes on: nothing rewinds
}

// Channels whose effect has stopped are freed first, so a channel counts as busy only while its
// sound plays. Channel 5 is handled before the zoom check, so the news signal sounds at full
// volume even in the overview.
void Sound_verwaltung::abspielen(int effekt, int kanal, int pan) {
    if (verfuegbar != 1) return;
    for (int32_t& k : kanaele)
        if (k != kein_effekt && !mixer_->playing(effekte[static_cast<size_t>(k)])) k = kein_effekt;

    const bool umgebung = spieldaten && spieldaten->opt_umgebung == 1;
    const bool fahrzeug = spieldaten && spieldaten->opt_fahrzeug == 1;
    const bool da = effekt_da(effekt);
    if (kanal == 5 && umgebung && stumm == 0 && da) kanal_spielen(5, effekt, 0, pan);

    const int zoom = kartenansicht_zoom();
    if (zoom == uebersicht_zoom || stumm != 0) return;
    // zoom 1 gives 0, zoom 2 gives -800, zoom 4 gives -1600, zoom 8 gives 4 * -800 = -3200.
    const int lautstaerke = (zoom / 2) * lautstaerke_schritt;

    // Channel 0 plays whenever it is asked to, even while its previous effect still runs.
    if (kanal == 0 && umgebung && da) kanal_spielen(0, effekt, lautstaerke, pan);
    // A vehicle effect takes channel 1 when it is free; otherwise it takes channel 2 when that is
    // free and channel 1 is not playing the same effect. With both busy the effect is dropped.
    if (kanal == 1 && fahrzeug) {
        if (kanaele[1] == kein_effekt && da)
            kanal_spielen(1, effekt, lautstaerke, pan);
        else if (kanaele[2] == kein_effekt && kanaele[1] != effekt && da)
            kanal_spielen(2, effekt, lautstaerke, pan);
    }
    if (!umgebung) return;
    // Ambience and animations start only on an idle channel, so a running effect is not started
    // again.
    if ((kanal == 3 || kanal == 4) && kanaele[static_cast<size_t>(kanal)] == kein_effekt && da)
        kanal_spielen(kanal, effekt, lautstaerke, pan);
}

// stumm blocks abspielen until fortsetzen; the channels are cleared so that no stale effect keeps
// them busy.
void Sound_verwaltung::stummschalten() {
    if (verfuegbar != 1) return;
    for (int32_t& k : kanaele) {
        if (k != kein_effekt) mixer_->stop(effekte[static_cast<size_t>(k)]);
        k = kein_effekt;
    }
    mixer_->set_output(false);
    stumm = 1;
}

void Sound_verwaltung::fortsetzen() {
    stumm = 0;
    // The output comes back only when the effects were loaded.
    if (verfuegbar == 1) mixer_->set_output(true);
}

// Goes through the effects from the last down, stopping and removing each loaded one. verfuegbar
// drops to 0, so a second call skips the mixer and abspielen stays silent. The track player is
// closed on every call.
void Sound_verwaltung::freigeben() {
    if (verfuegbar == 1) {
        for (int effekt = letzter_effekt; effekt >= erster_effekt; --effekt) {
            platform::Mixer::SoundId& id = effekte[static_cast<size_t>(effekt)];
            if (id == 0) continue;
            mixer_->stop(id);
            mixer_->remove(id);
            id = 0;
        }
        kanaele.fill(kein_effekt);
        mixer_->set_output(false);
        verfuegbar = 0;
    }
    if (spieler_) spieler_->close();
    cd_spielt = 0;
}

// --- music ---

void Sound_verwaltung::listenplatz_weiter() {
    // Wraps after the last entry: position 47 goes to 0, and the track is taken from the new
    // position.
    listenposition = (listenposition + 1) % titelanzahl;
    cd_titel = titelliste[static_cast<size_t>(listenposition)];
}

void Sound_verwaltung::spielen(int von, int bis) {
    // Tracks past 16 are never played.
    if (!spieler_ || von > letzter_titel) return;
    spieler_->play(von, bis, fenster.to_param());
}

void Sound_verwaltung::spielen_ab_pause(int bis) {
    // No start track: the player goes on from where it stands, up to the start of `bis`.
    if (spieler_) spieler_->play(std::nullopt, bis, fenster.to_param());
}

bool Sound_verwaltung::audio_an() const { return spieldaten && spieldaten->opt_audio == 1; }

void Sound_verwaltung::cd_oeffnen() {
    if (spieler_) spieler_->open();
    cd_spielt = 0;
}

void Sound_verwaltung::cd_pause() {
    if (cd_spielt != 1) return;
    if (spieler_) spieler_->pause();
    cd_spielt = 0;
}

void Sound_verwaltung::cd_fortsetzen() {
    if (cd_spielt != 0) return;
    cd_spielt = 1;
    // Plays up to the start of the next track, that is, to the end of this one. With a wait
    // pending, the pause only ends and the wait starts the next track.
    if (audio_an() && titel_wartezeit == keine_wartezeit) spielen_ab_pause(cd_titel + 1);
}

void Sound_verwaltung::cd_naechster_titel() {
    if (cd_spielt != 1) return;
    // A screen track 2..4 is played again instead of advancing the list.
    if (cd_titel >= erster_listentitel) listenplatz_weiter();
    titel_wartezeit = keine_wartezeit;
    if (audio_an()) spielen(cd_titel, cd_titel + 1);
    cd_spielt = 1;
}

void Sound_verwaltung::naechsten_titel_starten() {
    cd_spielt = 1;
    cd_naechster_titel();
}

void Sound_verwaltung::cd_titelmusik() {
    cd_titel = 2;
    titel_wartezeit = keine_wartezeit;
    cd_spielt = 1;
    // Plays without checking audio_an.
    spielen(2, 3);
}

void Sound_verwaltung::cd_stop() {
    cd_titel = 6;  // the next start advances the play list
    // Below 0, so naechster_titel_in reports nothing until a new wait is set.
    titel_wartezeit = musik_gestoppt;
    if (spieler_) spieler_->stop();
    cd_spielt = 0;
}

void Sound_verwaltung::bildschirmtitel(int titel) {
    cd_titel = titel;
    titel_wartezeit = keine_wartezeit;
    cd_spielt = 1;
    if (audio_an()) spielen(titel, titel + 1);
}

void Sound_verwaltung::cd_weiter_stop() {
    listenplatz_weiter();
    if (spieler_) spieler_->stop(fenster.to_param());
}

void Sound_verwaltung::cd_titel_4_fortsetzen() {
    if (cd_spielt != 0) return;
    cd_spielt = 1;
    // Up to the start of track 5: track 4 plays on to its end.
    if (audio_an()) spielen_ab_pause(5);
}

// zufall() % 16 adds whole seconds; a remainder of 7 gives 22000 ms.
int32_t Sound_verwaltung::neue_wartezeit() { return 15000 + 1000 * (platform::zufall() % 16); }

bool Sound_verwaltung::titelende_gemeldet(uint32_t code) {
    // Unsuccessful endings and screen tracks (cd_titel below 5) schedule nothing.
    if (code != platform::TrackPlayer::notify_successful || cd_titel < erster_listentitel) return false;
    titel_wartezeit = neue_wartezeit();
    return true;
}

void Sound_verwaltung::naechsten_titel_planen() { titel_wartezeit = neue_wartezeit(); }

bool Sound_verwaltung::naechster_titel_faellig(uint32_t vergangen_ms) {
    if (naechster_titel_in(vergangen_ms) != 0u) return false;
    cd_naechster_titel();
    return true;
}

std::optional<uint32_t> Sound_verwaltung::naechster_titel_in(uint32_t vergangen_ms) const {
    // Paused music keeps its pending track until it counts as playing again.
    if (titel_wartezeit <= 0 || cd_spielt != 1) return std::nullopt;
    const auto warten = static_cast<uint32_t>(titel_wartezeit);
    // The track is due once more than the wait has passed. With a wait of 20000 ms, 19000 gives
    // 1001, 20000 gives 1 and 20001 gives 0.
    return vergangen_ms > warten ? 0 : warten + 1 - vergangen_ms;
}
