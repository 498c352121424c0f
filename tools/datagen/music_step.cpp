// The music: fifteen short pieces of our own standing for the tracks 2..16 (title music, production
// screen, shop screen and the twelve pieces of the in-game play list), written as music/trackNN.wav,
// 8-bit mono 11,025 Hz. Each piece is composed from a small recipe: key, tempo, two chord
// progressions (verse and middle part), a lead voice and whether drums play. The melodies come from a
// seeded random walk over the scale that lands on chord tones on the strong beats.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "datagen.h"
#include "sound/wav_writer.h"
#include "sound_synth.h"

namespace {

using namespace datagen::synth;

// Semitone offsets of the seven scale steps above the tonic.
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};

// One piece's whole recipe; degrees index the scale, so 4 names the chord on the fifth step.
struct Recipe {
    int track;
    int root;  // MIDI note of the tonic
    bool minor;
    int bpm;
    std::array<int, 4> verse;   // scale degrees 0..6 of the chords, one per bar
    std::array<int, 4> middle;
    Wave lead;
    bool drums;
    uint32_t seed;
};

class Piece {
public:
    // beat_ is the length of one beat in seconds, e.g. 0.5 at 120 bpm.
    explicit Piece(const Recipe& recipe)
        : r_(recipe), scale_(recipe.minor ? kMinor : kMajor), beat_(60.0 / recipe.bpm), dice_(recipe.seed) {}

    Buffer compose() {
        const int bars = 16;
        // Sized from 16 bars of four beats plus 1.5; at 120 bpm that is 32 + 1.5 = 33.5.
        Buffer out(bars * 4 * beat_ + 1.5);
        // Two motifs are drawn in this order from the same dice, one for the A phrases and one for
        // the middle B phrase.
        const std::vector<int> motif_a = motif();
        const std::vector<int> motif_b = motif();
        for (int bar = 0; bar < bars; ++bar) {
            const int phrase = bar / 4;  // A A B A
            const bool middle = phrase == 2;
            const int degree = (middle ? r_.middle : r_.verse)[bar % 4];
            const double at = bar * 4 * beat_;
            chord(out, at, degree);
            bass(out, at, degree);
            // Drums leave out the final bar, where the melody holds the tonic.
            if (r_.drums && bar < bars - 1) drums(out, at, bar);
            const std::vector<int>& m = middle ? motif_b : motif_a;
            const bool last = bar == bars - 1;
            // Even bars play the motif's first eight slots and odd bars its last eight; the second
            // A phrase (bars 4..7) is raised one scale step.
            melody(out, at, m, (bar % 2) * 8, degree, phrase == 1 ? 1 : 0, last);
        }
        out.normalize(0.8);
        return out;
    }

private:
    // Floor division by 7 keeps the index in 0..6 for negative steps. With root 60 in major, step
    // 9 gives 60 + 12 + 4 = 76, and step -1 gives octave -1 and index 6, so 60 - 12 + 11 = 59.
    int note(int step) const {  // scale step (any integer) to MIDI
        const int octave = step >= 0 ? step / 7 : -((-step + 6) / 7);
        return r_.root + 12 * octave + scale_[static_cast<size_t>(step - 7 * octave)];
    }

    // Sixteen eighth slots over two bars: a scale step where a note starts, kHold to hold, kRest.
    static constexpr int kHold = -100, kRest = -101;

    std::vector<int> motif() {
        // Per eighth slot, 1 starts a note, 0 holds the previous slot and 2 rests; every row
        // starts with 1, so slot 0 of each half always has a note.
        static constexpr std::array<std::array<int, 8>, 4> rhythms = {{
            {1, 0, 1, 1, 1, 0, 1, 0},
            {1, 1, 1, 1, 1, 0, 0, 2},
            {1, 0, 0, 1, 1, 0, 1, 1},
            {1, 0, 1, 0, 1, 1, 1, 0},
        }};
        std::vector<int> slots(16, kHold);
        int step = 4 + dice_.below(3);
        for (int half = 0; half < 2; ++half) {
            const auto& rhythm = rhythms[static_cast<size_t>(dice_.below(4))];
            for (int i = 0; i < 8; ++i) {
                if (rhythm[static_cast<size_t>(i)] == 0) continue;
                if (rhythm[static_cast<size_t>(i)] == 2) {
                    slots[static_cast<size_t>(half * 8 + i)] = kRest;
                    continue;
                }
                // A zero move is replaced by a skip of three steps up or down, and a walk that
                // leaves 2..10 is folded back by four steps.
                const int move = dice_.below(5) - 2;  // mostly steps, sometimes a skip
                step += move == 0 ? (dice_.below(2) ? 3 : -3) : move;
                if (step < 2) step += 4;
                if (step > 10) step -= 4;
                slots[static_cast<size_t>(half * 8 + i)] = step;
            }
        }
        return slots;
    }

    void melody(Buffer& out, double bar_start, const std::vector<int>& motif, int first_slot, int degree, int shift,
                bool last) {
        const double eighth = beat_ / 2;
        // The last bar ignores the motif and holds the tonic one octave above the root (step 7)
        // for the whole bar.
        if (last) {  // end on the tonic, held
            out.add(bar_start, 4 * beat_, Tone{r_.lead, note_hz(note(7)), 0, 0.28, {0.01, 1.0}, 5, 0.006});
            return;
        }
        for (int i = 0; i < 8; ++i) {
            int step = motif[static_cast<size_t>(first_slot + i)];
            if (step == kHold || step == kRest) continue;
            step += shift;
            // On the beats (slots 0 and 4) the note is moved to the nearest tone of the bar's
            // chord, so the melody meets the harmony on strong beats.
            if (i % 4 == 0) step = nearest_chord_tone(step, degree);
            int length = 1;
            while (i + length < 8 && motif[static_cast<size_t>(first_slot + i + length)] == kHold) ++length;
            // length counts the held slots that follow, within this bar only; the factor 0.92
            // leaves a short gap before the next note.
            const double duration = length * eighth * 0.92;
            out.add(bar_start + i * eighth, duration,
                    Tone{r_.lead, note_hz(note(step)), 0, 0.28, {0.01, 0.05}, 5, 0.006});
        }
    }

    // Searches outward by distance 0..3, lower side first; chord tones lie 0, 2 or 4 steps above
    // the degree (mod 7). For example, step 5 over degree 0 fails at distance 0 and returns 4.
    int nearest_chord_tone(int step, int degree) const {
        for (int d = 0; d < 4; ++d)
            for (int s : {step - d, step + d})
                if (((s - degree) % 7 + 7) % 7 % 2 == 0 && ((s - degree) % 7 + 7) % 7 <= 4) return s;
        return step;
    }

    // Plays the triad on the degree (steps degree, +2 and +4) one octave down, held for the whole
    // bar.
    void chord(Buffer& out, double at, int degree) {
        for (int k = 0; k < 3; ++k)
            out.add(at, 4 * beat_, Tone{Wave::triangle, note_hz(note(degree + 2 * k) - 12), 0, 0.09, {0.15, 0.3}});
    }

    void bass(Buffer& out, double at, int degree) {
        const double f = note_hz(note(degree) - 24);
        for (int b = 0; b < 4; ++b) {
            // Two octaves down, the root sounds on beats 1 to 3 and the fifth (degree + 4) on beat
            // 4.
            const double pitch = b == 3 ? note_hz(note(degree + 4) - 24) : f;
            out.add(at + b * beat_, beat_ * 0.8, Tone{Wave::saw, pitch, 0, 0.22, {0.005, 0.05, beat_}});
        }
    }

    void drums(Buffer& out, double at, int bar) {
        for (int b = 0; b < 4; ++b) {
            const double t = at + b * beat_;
            // Beats 1 and 3 get a sine tone, and beats 2 and 4 a Hiss whose last value differs
            // with bar and beat. Two short Hiss hits on each beat's eighths use the fixed values
            // 77 and 78.
            if (b % 2 == 0) out.add(t, 0.18, Tone{Wave::sine, 120, 45, 0.6, {0.002, 0.05, 0.08}});
            else
                out.add(t, 0.15, Hiss{0.3, 900, 5000, {0.001, 0.05, 0.05}, 0, 0, r_.seed + static_cast<uint32_t>(bar * 4 + b)});
            for (int h = 0; h < 2; ++h)
                out.add(t + h * beat_ / 2, 0.04, Hiss{0.12, 5000, 0, {0.001, 0.02, 0.015}, 0, 0, 77u + static_cast<uint32_t>(h)});
        }
    }

    Recipe r_;
    std::array<int, 7> scale_;
    double beat_;
    Dice dice_;
};

// Roots from 57 to 69 put the tonics around middle C (MIDI 60).
const Recipe kRecipes[] = {
    {2, 60, false, 116, {0, 4, 5, 3}, {5, 3, 0, 4}, Wave::square, true, 2002},     // title music
    {3, 57, true, 104, {0, 0, 5, 6}, {3, 4, 0, 4}, Wave::saw, true, 3003},         // production screen
    {4, 65, false, 126, {0, 5, 1, 4}, {3, 4, 2, 5}, Wave::triangle, true, 4004},   // shop screen
    {5, 67, false, 120, {0, 3, 4, 3}, {5, 3, 1, 4}, Wave::square, true, 5005},
    {6, 62, true, 96, {0, 6, 5, 4}, {2, 5, 3, 4}, Wave::triangle, false, 6006},
    {7, 58, false, 132, {0, 2, 3, 4}, {5, 1, 3, 4}, Wave::square, true, 7007},
    {8, 64, true, 110, {0, 3, 6, 2}, {5, 6, 0, 4}, Wave::saw, true, 8008},
    {9, 60, false, 100, {0, 5, 3, 4}, {3, 0, 1, 4}, Wave::triangle, false, 9009},
    {10, 69, false, 124, {0, 4, 3, 4}, {5, 3, 0, 4}, Wave::square, true, 10010},
    {11, 66, true, 108, {0, 5, 2, 6}, {3, 0, 3, 4}, Wave::triangle, true, 11011},
    {12, 63, false, 112, {0, 3, 0, 4}, {1, 4, 5, 4}, Wave::saw, true, 12012},
    {13, 59, true, 98, {0, 3, 4, 0}, {5, 2, 6, 4}, Wave::triangle, false, 13013},
    {14, 62, false, 128, {0, 1, 3, 4}, {5, 3, 1, 4}, Wave::square, true, 14014},
    {15, 65, true, 104, {0, 6, 3, 4}, {5, 6, 2, 4}, Wave::saw, true, 15015},
    {16, 67, false, 118, {3, 4, 0, 5}, {1, 4, 0, 0}, Wave::triangle, true, 16016},
};

}  // namespace

DATAGEN_STEP("music") {
    for (const Recipe& recipe : kRecipes) {
        const Buffer piece = Piece(recipe).compose();
        char name[32];
        // %02d pads the track number, e.g. 2 gives music/track02.wav.
        std::snprintf(name, sizeof name, "music/track%02d.wav", recipe.track);
        out.write(name, sound::write_wav(piece.to_u8()));
    }
}
