#pragma once
// The fifteen tile-animation kinds: frame size, offset from the field's reference point, drawing layer,
// speed and frame count, and which building and which ani_<n> sheet each belongs to. The map view's
// animation list, the sprite-set loader and the data generator all read this one table.
#include <array>
#include <cstdint>

struct Animations_art {
    uint16_t breite = 0;  // frame width at zoom 1
    uint16_t hoehe = 0;
    uint8_t ebene = 0;    // 0 drawn over everything in every vehicle pass, 1 painted into the terrain
    int8_t dx = 0;        // frame offset from the field's reference point at zoom 1
    int8_t dy = 0;
    uint8_t takte = 0;    // animation steps per frame of a looping kind
    uint8_t bilder = 0;   // frames; a one-shot kind has its rest picture after them
};

inline constexpr int animationsart_anzahl = 15;
// Kinds from here on run once when started and then rest; the others loop.
inline constexpr int erste_einmalige_animation = 11;

inline constexpr std::array<Animations_art, animationsart_anzahl> animationsarten{{
    {16, 40, 0, 37, -116, 2, 8},
    {16, 40, 0, 3, -105, 2, 8},
    {88, 76, 1, -18, 19, 2, 8},
    {108, 44, 1, -1, 32, 1, 16},
    {16, 32, 1, -12, 22, 2, 8},
    {112, 48, 1, 16, 22, 1, 16},
    {36, 52, 1, -42, 27, 1, 16},
    {88, 48, 1, 15, 26, 2, 8},
    {88, 50, 1, -36, 60, 1, 16},
    {52, 31, 1, -24, 44, 8, 2},
    {256, 140, 1, -78, 4, 1, 16},
    {88, 44, 1, -10, 3, 1, 16},
    {60, 40, 1, 8, 5, 1, 16},
    {108, 48, 1, -34, 0, 1, 16},
    {148, 92, 1, -48, 0, 1, 16},
}};

// Building code whose origin field carries each kind, and the number n of its sheet ani_<n>.
inline constexpr std::array<int, animationsart_anzahl> animation_gebaeude{13, 37, 12, 11, 17, 15, 18, 16,
                                                                          38, 39, 43, 28, 29, 30, 31};
inline constexpr std::array<int, animationsart_anzahl> animation_datei{1, 13, 2, 3, 4, 5, 6, 7,
                                                                       14, 15, 16, 9, 10, 11, 12};
// Sheets 1..12 lie with the base animations, 13..16 with the extended set.
inline constexpr int erste_erweiterte_animation = 13;

constexpr bool animation_einmalig(int art) { return art >= erste_einmalige_animation; }
// Frames in the sheet: a one-shot kind adds its rest picture.
constexpr int animation_blattbilder(int art) {
    const auto& a = animationsarten[static_cast<size_t>(art)];
    return a.bilder + (animation_einmalig(art) ? 1 : 0);
}
// The kind registered for a building code; -1 for a code without an animation.
constexpr int animation_der_gebaeudeart(int code) {
    for (int art = 0; art < animationsart_anzahl; ++art)
        if (animation_gebaeude[static_cast<size_t>(art)] == code) return art;
    return -1;
}
