#include "land/feld.h"

#include <algorithm>
#include <vector>

#include "state/binary_stream.h"

void Feld::schreiben(BinaryWriter& out) const { out.write_bytes(bytes); }

void Feld::lesen(BinaryReader& in) {
    std::array<uint8_t, feld_groesse> satz{};
    if (in.read_bytes(satz) == satz.size()) bytes = satz;
}

void felder_schreiben(BinaryWriter& out, std::span<const Feld> felder) {
    std::vector<uint8_t> puffer(felder.size() * feld_groesse);
    for (size_t i = 0; i < felder.size(); ++i)
        std::copy(felder[i].bytes.begin(), felder[i].bytes.end(), puffer.begin() + static_cast<ptrdiff_t>(i * feld_groesse));
    out.write_bytes(puffer);
}

void felder_lesen(BinaryReader& in, std::span<Feld> felder) {
    std::vector<uint8_t> puffer(felder.size() * feld_groesse);
    const size_t gelesen = in.read_bytes(puffer);
    const size_t ganze = gelesen / feld_groesse;
    for (size_t i = 0; i < ganze; ++i)
        std::copy_n(puffer.begin() + static_cast<ptrdiff_t>(i * feld_groesse), feld_groesse, felder[i].bytes.begin());
}
