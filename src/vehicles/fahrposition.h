#pragma once
// The 64-byte position record of a moving part: the vehicle base holds one, every wagon starts with
// one and a train's history keeps eight. It is copied whole, and saved whole with its alignment bytes
// as they are held, so a record read and written again comes out byte for byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct Fahrposition {
    static constexpr size_t groesse = 64;

    uint8_t feld_x = 0;  // logical field, changes at sub-step 16
    uint8_t feld_y = 0;
    std::array<uint8_t, 2> fuell_a{};
    int32_t schritt = 0;  // sub-step 0..31 within the field
    uint8_t bild_x = 0;   // drawn field, takes the logical field at sub-step 0
    uint8_t bild_y = 0;
    // Heading in the high nibble (1 north, 2 east, 4 south, 8 west), the side entered from in the low.
    uint8_t richtung_neu = 0;
    uint8_t richtung = 0;
    uint8_t richtung_alt = 0;
    uint8_t alt_x = 0;  // the field left at the last field change
    uint8_t alt_y = 0;
    uint8_t fuell_b = 0;
    int32_t letzter_halt = 0;
    int32_t halteanzahl = 0;
    int32_t halt_wiederholungen = 0;  // a wagon's load-order slot in a wagon's copy
    int32_t kosten_seit_halt = 0;
    int32_t knoten = 0;
    int32_t knoten_ausgang = 0;
    int32_t schritte_je_takt = 0;
    int32_t tempo_stufe = 0;
    int32_t anfahrzaehler = 0;
    int32_t tempo_modell = 0;
    int32_t gewendet = 0;
    uint8_t spur = 0;  // road lane 1 heading south or east, 2 heading north or west
    uint8_t umkehrungen = 0;
    std::array<uint8_t, 2> fuell_c{};

    Fahrposition& position() { return *this; }
    const Fahrposition& position() const { return *this; }

    // The block at `at` of a record buffer, little-endian.
    void schreiben(std::span<uint8_t> b, size_t at) const;
    void lesen(std::span<const uint8_t> b, size_t at);
};

static_assert(sizeof(Fahrposition) == Fahrposition::groesse, "the position record is 64 bytes");
