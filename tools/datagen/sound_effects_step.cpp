// The 41 sound effects, synthesized: building and demolishing, vehicle departures by model, city,
// industry and leisure ambience, the news signal and the seasonal ambience of the four landscapes.
// All are 8-bit mono 11,025 Hz WAV files in the fx folder, which serves both the CD's and the
// program directory's fx rows.
#include <functional>
#include <string>

#include "datagen.h"
#include "sound/sound_verwaltung.h"
#include "sound/wav_writer.h"
#include "sound_synth.h"

namespace {

using namespace datagen::synth;

// Builds an Envelope from attack and release in seconds; a decay above zero adds an exponential
// fall, so ramp(0.002, 0.05, 0.09) makes a hit that sinks to about 37 % after 0.09 s.
Envelope ramp(double attack, double release, double decay = 0.0) { return {attack, release, decay}; }

// ---- building and demolishing ----

Buffer building() {  // a thud, then a ratchet tightening
    // 0.9 s at 11,025 Hz is 9922 samples; any layer reaching past that is cut short by span_of.
    Buffer b(0.9);
    // The thud glides one octave, 110 down to 55 Hz, across its 0.35 s.
    b.add(0.0, 0.35, Tone{Wave::sine, 110, 55, 0.9, ramp(0.002, 0.05, 0.09)});
    b.add(0.0, 0.12, Hiss{0.5, 0, 900, ramp(0.001, 0.05, 0.03), 0, 0, 2});
    // Five clicks 0.09 s apart from 0.35 s, the last ending at 0.75 s; their seeds 10..14 give
    // each click its own noise, where one shared seed would repeat the same click.
    for (int i = 0; i < 5; ++i)
        b.add(0.35 + i * 0.09, 0.04, Hiss{0.45, 1500, 0, ramp(0.001, 0.02, 0.01), 0, 0, 10u + i});
    return b;
}

Buffer demolishing() {  // crumbling bursts over a falling rumble
    Buffer b(1.3);
    // A low rumble lowpassed at 300 Hz runs under the whole effect.
    b.add(0.0, 1.3, Hiss{0.6, 0, 300, ramp(0.01, 0.3, 0.5), 0, 0, 3});
    // The fixed seed places the bursts the same way on every run.
    Dice dice(33);
    for (int i = 0; i < 14; ++i) {
        // Each pass draws twice, for time and loudness, so the draw order fixes every burst;
        // starts fall in 0.05..0.95 s and end by 1.03 s, inside 1.3 s.
        const double at = 0.05 + dice.unit() * 0.9;
        b.add(at, 0.08, Hiss{0.35 + 0.3 * dice.unit(), 400, 3000, ramp(0.001, 0.04, 0.02), 0, 0, 40u + i});
    }
    b.add(0.0, 0.6, Tone{Wave::sine, 70, 40, 0.5, ramp(0.005, 0.2, 0.25)});
    return b;
}

// ---- vehicle departures ----

Buffer horn(double low, double high, double length, Wave wave, double engine_hz) {
    // The buffer is 0.2 s longer than the horn so the engine noise has room to fade.
    Buffer b(length + 0.2);
    // Tremolo at engine_hz with depth 0.5 makes the noise pulse like a running engine.
    b.add(0.0, length + 0.2, Hiss{0.25, 0, 250, ramp(0.05, 0.2), engine_hz, 0.5, 5});
    // High tone first, low tone at half the length, each 0.45 of it; local_loco (1.2 s) sounds 392
    // Hz from 0.05 to 0.59 s and 330 Hz from 0.65 to 1.19 s.
    b.add(0.05, length * 0.45, Tone{wave, high, 0, 0.35, ramp(0.03, 0.06)});
    b.add(0.05 + length * 0.5, length * 0.45, Tone{wave, low, 0, 0.35, ramp(0.03, 0.1)});
    return b;
}

Buffer local_loco() { return horn(330, 392, 1.2, Wave::square, 6); }
Buffer medium_loco() { return horn(262, 311, 1.4, Wave::square, 4); }

Buffer electric_loco() {  // rising traction hum, then a two-tone chime
    Buffer b(1.6);
    // Two rising layers, a saw 80 to 220 Hz and a sine 160 to 440 Hz, keep the hum an octave apart
    // throughout.
    b.add(0.0, 1.6, Tone{Wave::saw, 80, 220, 0.25, ramp(0.2, 0.2)});
    b.add(0.0, 1.6, Tone{Wave::sine, 160, 440, 0.2, ramp(0.2, 0.2)});
    b.add(0.2, 0.35, Tone{Wave::triangle, 659, 0, 0.4, ramp(0.01, 0.1, 0.3)});
    b.add(0.55, 0.5, Tone{Wave::triangle, 523, 0, 0.4, ramp(0.01, 0.2, 0.3)});
    return b;
}

Buffer monorail() {  // a smooth whine that climbs
    Buffer b(1.5);
    // Vibrato of 1 % at 5 Hz keeps the climbing whine from sounding static.
    b.add(0.0, 1.5, Tone{Wave::sine, 300, 900, 0.45, ramp(0.25, 0.4), 5, 0.01});
    b.add(0.0, 1.5, Tone{Wave::triangle, 150, 450, 0.2, ramp(0.25, 0.4)});
    b.add(0.0, 1.5, Hiss{0.15, 2000, 0, ramp(0.3, 0.4), 0, 0, 7});
    return b;
}

Buffer superconductor() {  // a gliding electronic sweep with shimmer
    Buffer b(1.8);
    b.add(0.0, 1.8, Tone{Wave::sine, 200, 1400, 0.4, ramp(0.3, 0.5), 9, 0.02});
    // The second sine runs 3 Hz above the first at the start and 20 Hz above at the end, so the
    // beating quickens as it climbs.
    b.add(0.0, 1.8, Tone{Wave::sine, 203, 1420, 0.3, ramp(0.3, 0.5)});
    b.add(0.0, 1.8, Hiss{0.12, 3000, 0, ramp(0.5, 0.5), 0, 0, 8});
    return b;
}

Buffer truck(double idle_hz, double rev_hz, double body, uint32_t seed) {  // engine rev with gear change
    Buffer b(1.3);
    // The first gear runs 0..0.7 s and the second starts at 0.65 s, so the two overlap briefly at
    // the shift; the second starts 10 % above idle and tops out 10 % below rev, and both pulse at
    // half the idle rate.
    b.add(0.0, 0.7, Tone{Wave::saw, idle_hz, rev_hz, 0.35, ramp(0.05, 0.08), 0, 0, idle_hz / 2, 0.5});
    b.add(0.65, 0.65, Tone{Wave::saw, idle_hz * 1.1, rev_hz * 0.9, 0.35, ramp(0.05, 0.25), 0, 0, idle_hz / 2, 0.5});
    b.add(0.0, 1.3, Hiss{body, 0, 400, ramp(0.05, 0.3), idle_hz / 3, 0.6, seed});
    return b;
}

// Diesel: 45 to 90 Hz, then 49.5 to 81 Hz in second gear.
Buffer diesel_truck() { return truck(45, 90, 0.35, 9); }
Buffer medium_truck() { return truck(60, 120, 0.25, 10); }

Buffer hybrid_truck() {  // electric whirr, then a soft engine
    Buffer b(1.3);
    b.add(0.0, 1.3, Tone{Wave::sine, 220, 660, 0.35, ramp(0.1, 0.3)});
    // The soft engine joins at 0.5 s, while the whirr is still rising.
    b.add(0.5, 0.8, Tone{Wave::saw, 70, 100, 0.2, ramp(0.15, 0.3), 0, 0, 30, 0.4});
    return b;
}

Buffer propeller_plane() {  // buzzing propeller run-up
    Buffer b(2.2);
    // Tone and noise share the 28 Hz tremolo, so they pulse together like one propeller.
    b.add(0.0, 2.2, Tone{Wave::saw, 90, 140, 0.35, ramp(0.3, 0.5), 0, 0, 28, 0.7});
    b.add(0.0, 2.2, Hiss{0.3, 200, 2500, ramp(0.4, 0.5), 28, 0.5, 12});
    return b;
}

Buffer jet(double low_hz, double whine_hz, uint32_t seed) {  // a roar swelling past
    Buffer b(2.6);
    // A roar below low_hz and a hiss above 1500 Hz, with seeds seed and seed + 1 so the two noises
    // differ; long attack and release make the pass swell and fade.
    b.add(0.0, 2.6, Hiss{0.6, 0, low_hz, ramp(0.9, 1.2), 0, 0, seed});
    b.add(0.0, 2.6, Hiss{0.25, 1500, 0, ramp(0.9, 1.2), 0, 0, seed + 1});
    // The whine falls by a fifth of its pitch, e.g. small_jet 1800 to 1440 Hz.
    b.add(0.3, 2.2, Tone{Wave::sine, whine_hz, whine_hz * 0.8, 0.15, ramp(0.6, 1.0)});
    return b;
}

Buffer small_jet() { return jet(1200, 1800, 13); }
Buffer large_jet() { return jet(700, 1300, 14); }

Buffer ship_horn() {  // one long low blast, slightly detuned
    Buffer b(2.2);
    // Two saws at 98 and 98.8 Hz beat at 0.8 Hz, giving the slight detune.
    b.add(0.0, 1.8, Tone{Wave::saw, 98, 0, 0.4, ramp(0.08, 0.4), 4, 0.004});
    b.add(0.0, 1.8, Tone{Wave::saw, 98.8, 0, 0.3, ramp(0.08, 0.4)});
    b.add(0.0, 2.2, Hiss{0.15, 0, 300, ramp(0.3, 0.5), 0, 0, 15});
    return b;
}

Buffer hovercraft() {  // fan roar with a whirring blade tone
    Buffer b(2.0);
    // Tremolo at 22 Hz chops the fan roar into blade pulses.
    b.add(0.0, 2.0, Hiss{0.55, 150, 1800, ramp(0.4, 0.4), 22, 0.35, 16});
    b.add(0.0, 2.0, Tone{Wave::triangle, 180, 260, 0.25, ramp(0.4, 0.4)});
    return b;
}

// ---- city ambience ----

Buffer city(int size, uint32_t seed) {  // murmur, traffic swells, a honk or a bell
    // Size runs 0..4: the murmur grows louder and brighter with it, e.g. size 4 gives amplitude
    // 0.75 and a 2100 Hz lowpass.
    Buffer b(2.4);
    b.add(0.0, 2.4, Hiss{0.35 + 0.1 * size, 150, 900 + 300.0 * size, ramp(0.4, 0.6), 0.7, 0.4, seed});
    // This Dice starts from the same seed as the murmur's noise but draws on its own.
    Dice dice(seed);
    // Size + 1 events: one bell at size 0, otherwise honks at 349, 389, 429 or 469 Hz.
    for (int i = 0; i < size + 1; ++i) {
        const double at = 0.2 + dice.unit() * 1.6;
        if (size == 0)
            b.add(at, 0.5, Tone{Wave::triangle, 1320, 0, 0.2, ramp(0.002, 0.2, 0.15)});  // a bicycle bell
        else
            b.add(at, 0.25, Tone{Wave::square, 349 + 40.0 * dice.below(4), 0, 0.18, ramp(0.01, 0.05)});
    }
    // From size 2 up, a low saw drone of traffic is added.
    if (size >= 2) b.add(0.3, 1.8, Tone{Wave::saw, 55, 75, 0.15, ramp(0.5, 0.5), 0, 0, 18, 0.5});
    return b;
}

// ---- industry and leisure ----

Buffer sawmill() {  // the blade's buzz rising as it bites
    Buffer b(1.6);
    b.add(0.0, 1.6, Tone{Wave::saw, 180, 260, 0.35, ramp(0.1, 0.3), 11, 0.03});
    // The bite comes in at 0.3 s, noise between 1200 and 4000 Hz pulsing at 13 Hz.
    b.add(0.3, 1.0, Hiss{0.4, 1200, 4000, ramp(0.1, 0.3), 13, 0.4, 22});
    return b;
}

Buffer chemical() {  // steam hiss with bubbling
    Buffer b(1.6);
    b.add(0.0, 1.6, Hiss{0.5, 2500, 0, ramp(0.1, 0.5), 0, 0, 23});
    Dice dice(230);
    // Ten short upward blips start between 0.1 and 1.4 s.
    for (int i = 0; i < 10; ++i)
        b.add(0.1 + dice.unit() * 1.3, 0.06, Tone{Wave::sine, 300, 700, 0.25, ramp(0.005, 0.02)});
    return b;
}

Buffer steelworks() {  // hammer blows ringing on metal
    Buffer b(1.6);
    for (int i = 0; i < 4; ++i) {
        // Blows at 0, 0.38, 0.76 and 1.14 s; the last ends by 1.49 s, inside 1.6 s.
        const double at = i * 0.38;
        b.add(at, 0.35, Hiss{0.5, 0, 1500, ramp(0.001, 0.1, 0.03), 0, 0, 24u + i});
        // Two unrelated partials, 740 and 1910 Hz, make a metallic ring; the higher one decays
        // faster.
        b.add(at, 0.35, Tone{Wave::sine, 740, 0, 0.3, ramp(0.001, 0.1, 0.12)});
        b.add(at, 0.35, Tone{Wave::sine, 1910, 0, 0.15, ramp(0.001, 0.1, 0.08)});
    }
    return b;
}

Buffer fairground_organ() {  // a waltz phrase on a reedy organ with oom-pah-pah
    Buffer b(3.0);
    const int melody[] = {72, 76, 79, 76, 74, 77, 81, 77, 76, 79, 84, 79};
    // Twelve notes 0.24 s apart span 2.88 s of the 3.0 s buffer; note 72 is 440·2^(3/12) ≈ 523 Hz.
    for (int i = 0; i < 12; ++i) {
        const double at = i * 0.24;
        b.add(at, 0.22, Tone{Wave::square, note_hz(melody[i]), 0, 0.25, ramp(0.01, 0.04), 6, 0.006});
        // An octave-lower saw under each melody note thickens the reed.
        b.add(at, 0.22, Tone{Wave::saw, note_hz(melody[i] - 12), 0, 0.1, ramp(0.01, 0.04)});
        // Every third beat (0, 3, 6, 9) gets the low bass 48, the other beats 55 in the first half
        // and 57 from beat 6, giving the oom-pah-pah.
        const int bass = (i % 3 == 0) ? 48 : 55 + (i / 6) * 2;
        b.add(at, 0.15, Tone{Wave::triangle, note_hz(bass), 0, 0.3, ramp(0.01, 0.05)});
    }
    return b;
}

Buffer splash() {
    Buffer b(0.9);
    b.add(0.0, 0.9, Hiss{0.7, 300, 5000, ramp(0.005, 0.3, 0.25), 0, 0, 26});
    // A short sine falling 250 to 90 Hz gives the plop under the spray.
    b.add(0.0, 0.2, Tone{Wave::sine, 250, 90, 0.4, ramp(0.002, 0.05, 0.08)});
    return b;
}

Buffer tennis() {  // pock ... pock, with a faint ohh
    Buffer b(1.2);
    b.add(0.0, 0.08, Tone{Wave::sine, 520, 420, 0.6, ramp(0.001, 0.03, 0.02)});
    b.add(0.0, 0.05, Hiss{0.4, 1000, 4000, ramp(0.001, 0.02, 0.01), 0, 0, 27});
    // The return hit comes 0.55 s later, slightly lower and softer.
    b.add(0.55, 0.08, Tone{Wave::sine, 500, 400, 0.55, ramp(0.001, 0.03, 0.02)});
    b.add(0.55, 0.05, Hiss{0.35, 1000, 4000, ramp(0.001, 0.02, 0.01), 0, 0, 28});
    // The faint reaction starts at 0.75 s, after the second hit.
    b.add(0.75, 0.4, Hiss{0.15, 300, 1200, ramp(0.1, 0.2), 0, 0, 29});
    return b;
}

Buffer crowd_cheer() {
    Buffer b(2.2);
    b.add(0.0, 2.2, Hiss{0.6, 300, 2500, ramp(0.5, 0.9), 7, 0.25, 28});
    // A brighter layer from 0.2 s, pulsing faster than the base, adds single voices over the
    // crowd.
    b.add(0.2, 1.6, Hiss{0.25, 800, 3500, ramp(0.3, 0.6), 11, 0.5, 281});
    return b;
}

Buffer kart_track() {  // small engines screaming past (a falling pitch)
    Buffer b(1.6);
    // Two karts, the second 0.2 s behind and a little higher, fall in pitch as they pass.
    b.add(0.0, 1.6, Tone{Wave::saw, 420, 260, 0.35, ramp(0.3, 0.4), 0, 0, 60, 0.3});
    b.add(0.2, 1.3, Tone{Wave::saw, 470, 300, 0.25, ramp(0.3, 0.4), 0, 0, 55, 0.3});
    b.add(0.0, 1.6, Hiss{0.2, 500, 3000, ramp(0.3, 0.4), 0, 0, 29});
    return b;
}

// ---- news ----

Buffer news_signal() {  // a rising three-note chime
    Buffer b(1.1);
    const int notes[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        // Notes start 0.16 s apart and each lasts to 1.1 s, so the chime builds and all three end
        // together.
        b.add(i * 0.16, 1.1 - i * 0.16, Tone{Wave::sine, note_hz(notes[i]), 0, 0.35, ramp(0.005, 0.2, 0.35)});
        // An octave overtone, shorter and softer, brightens each note.
        b.add(i * 0.16, 0.6, Tone{Wave::sine, note_hz(notes[i] + 12), 0, 0.12, ramp(0.005, 0.1, 0.15)});
    }
    return b;
}

// ---- seasonal ambience ----

Buffer birdsong(uint32_t seed) {
    Buffer b(2.4);
    b.add(0.0, 2.4, Hiss{0.08, 500, 2500, ramp(0.3, 0.3), 0, 0, seed});
    // The chirps' Dice starts from the same seed as the background noise.
    Dice dice(seed);
    for (int i = 0; i < 9; ++i) {
        const double at = 0.1 + dice.unit() * 2.0;
        // Chirps lie between 2200 and 3600 Hz and glide up by 1.4 or down to 0.75 of that.
        const double f = 2200 + 1400 * dice.unit();
        b.add(at, 0.09, Tone{Wave::sine, f, f * (dice.below(2) ? 1.4 : 0.75), 0.35, ramp(0.005, 0.02), 30, 0.03});
    }
    return b;
}

Buffer wind(uint32_t seed, double strength) {
    Buffer b(2.6);
    // Strength scales only the amplitude; a 0.4 Hz tremolo makes slow gusts.
    b.add(0.0, 2.6, Hiss{0.5 * strength, 200, 900, ramp(0.8, 0.9), 0.4, 0.6, seed});
    return b;
}

Buffer cuckoo() {
    Buffer b(2.0);
    b.add(0.0, 2.0, Hiss{0.06, 500, 2000, ramp(0.3, 0.3), 0, 0, 33});
    for (int i = 0; i < 2; ++i) {
        // Two calls 0.8 s apart, each 659 then 523 Hz.
        b.add(0.2 + i * 0.8, 0.25, Tone{Wave::sine, 659, 0, 0.45, ramp(0.01, 0.06)});
        b.add(0.5 + i * 0.8, 0.35, Tone{Wave::sine, 523, 0, 0.45, ramp(0.01, 0.1)});
    }
    return b;
}

Buffer crickets(uint32_t seed, double pitch) {
    Buffer b(2.4);
    Dice dice(seed);
    for (int i = 0; i < 12; ++i) {
        // Twelve chirps every 0.19 s with up to 0.03 s jitter; the last ends before about 2.23 s.
        const double at = i * 0.19 + dice.unit() * 0.03;
        // A 60 Hz tremolo at depth 0.9 chops each chirp into pulses.
        b.add(at, 0.11, Tone{Wave::sine, pitch, 0, 0.35, ramp(0.005, 0.01), 0, 0, 60, 0.9});
    }
    return b;
}

Buffer bees() {
    Buffer b(2.2);
    // Two saws at 210 and 232 Hz with their own vibrato make a swarm; the first also swells at 0.8
    // Hz.
    b.add(0.0, 2.2, Tone{Wave::saw, 210, 0, 0.3, ramp(0.4, 0.4), 3, 0.05, 0.8, 0.5});
    b.add(0.0, 2.2, Tone{Wave::saw, 232, 0, 0.2, ramp(0.4, 0.4), 4, 0.05});
    return b;
}

Buffer thunder() {  // a far rumble
    Buffer b(2.8);
    // Release 1.5 s and decay 1.2 s together make the rumble die out slowly.
    b.add(0.0, 2.8, Hiss{0.7, 0, 160, ramp(0.15, 1.5, 1.2), 3, 0.5, 36});
    return b;
}

Buffer rain(uint32_t seed) {
    Buffer b(2.5);
    b.add(0.0, 2.5, Hiss{0.4, 1200, 6000, ramp(0.5, 0.5), 0, 0, seed});
    Dice dice(seed);
    // 25 drop ticks start up to 2.3 s, each with its own seed from seed + 100.
    for (int i = 0; i < 25; ++i)
        b.add(dice.unit() * 2.3, 0.03, Hiss{0.3, 2000, 0, ramp(0.001, 0.02, 0.01), 0, 0, seed + 100u + i});
    return b;
}

Buffer crows() {
    Buffer b(2.2);
    b.add(0.0, 2.2, Hiss{0.08, 200, 800, ramp(0.3, 0.3), 0, 0, 39});
    for (int i = 0; i < 3; ++i) {
        // Three caws 0.55 s apart, each falling 620 to 480 Hz, with rough noise laid on the same
        // span.
        b.add(0.2 + i * 0.55, 0.28, Tone{Wave::saw, 620, 480, 0.3, ramp(0.02, 0.08), 25, 0.06});
        b.add(0.2 + i * 0.55, 0.28, Hiss{0.15, 800, 2500, ramp(0.02, 0.08), 0, 0, 390u + i});
    }
    return b;
}

Buffer surf() {  // a wave rolling in and drawing back
    Buffer b(3.0);
    // Long attack and release shape one wave's rise and fall over 3 s.
    b.add(0.0, 3.0, Hiss{0.6, 150, 2500, ramp(1.0, 1.6), 0, 0, 41});
    // Spray above 2000 Hz from 0.8 s marks the wave breaking.
    b.add(0.8, 1.8, Hiss{0.3, 2000, 0, ramp(0.2, 1.4), 0, 0, 411});
    return b;
}

Buffer seagulls() {
    Buffer b(2.2);
    b.add(0.0, 2.2, Hiss{0.12, 150, 1500, ramp(0.5, 0.5), 0, 0, 42});
    for (int i = 0; i < 4; ++i) {
        // Four calls 0.45 s apart, each gliding 1400 down to 1000 Hz with wide vibrato.
        b.add(0.15 + i * 0.45, 0.3, Tone{Wave::triangle, 1400, 1000, 0.35, ramp(0.02, 0.1), 18, 0.04});
    }
    return b;
}

// Number goes to effekt_datei for the file name, make builds the sound, and peak is the level
// normalize scales it to.
struct Effect {
    int number;
    std::function<Buffer()> make;
    double peak;  // ambience a little softer than signals
};

}  // namespace

DATAGEN_STEP("sound_effects") {
    // Numbers 2 to 42, 41 entries; parameterised effects are wrapped in lambdas so every entry
    // builds with no arguments.
    const Effect effects[] = {
        {2, building, 0.85},
        {3, demolishing, 0.85},
        {4, local_loco, 0.6},
        {5, medium_loco, 0.6},
        {6, electric_loco, 0.8},
        {7, monorail, 0.8},
        {8, superconductor, 0.8},
        {9, diesel_truck, 0.8},
        {10, medium_truck, 0.8},
        {11, hybrid_truck, 0.8},
        {12, propeller_plane, 0.8},
        {13, small_jet, 0.8},
        {14, large_jet, 0.8},
        {15, ship_horn, 0.8},
        {16, hovercraft, 0.8},
        {17, [] { return city(0, 17); }, 0.6},
        {18, [] { return city(1, 18); }, 0.6},
        {19, [] { return city(2, 19); }, 0.6},
        {20, [] { return city(3, 20); }, 0.6},
        {21, [] { return city(4, 21); }, 0.6},
        {22, sawmill, 0.7},
        {23, chemical, 0.7},
        {24, steelworks, 0.7},
        {25, fairground_organ, 0.7},
        {26, splash, 0.7},
        {27, tennis, 0.7},
        {28, crowd_cheer, 0.7},
        {29, kart_track, 0.7},
        {30, news_signal, 0.85},
        {31, [] { return birdsong(31); }, 0.55},
        {32, [] { return wind(32, 0.6); }, 0.55},
        {33, cuckoo, 0.55},
        {34, [] { return crickets(34, 4200); }, 0.55},
        {35, bees, 0.55},
        {36, thunder, 0.6},
        {37, [] { return wind(37, 1.0); }, 0.6},
        {38, [] { return rain(38); }, 0.55},
        {39, crows, 0.55},
        {40, [] { return crickets(40, 5200); }, 0.55},  // cicadas
        {41, surf, 0.6},
        {42, seagulls, 0.55},
    };
    for (const Effect& effect : effects) {
        Buffer buffer = effect.make();
        // Overlapping layers can sum beyond 1, so scaling to the peak first keeps to_u8's clamp
        // from clipping.
        buffer.normalize(effect.peak);
        // After normalizing, a peak of 0.85 puts the loudest byte 108 away from 128.
        out.write("fx/" + effekt_datei(effect.number), sound::write_wav(buffer.to_u8()));
    }
}
