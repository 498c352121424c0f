// The pair-list reader must take any bytes: counts that lie, cut pairs, trailing garbage.
#include <cstddef>
#include <cstdint>

#include "state/binary_stream.h"
#include "state/paarliste.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MemoryFile datei(data, size);
    BinaryReader in(datei);
    Paarliste liste;
    const bool heil = liste.laden(in);
    // Never more pairs than the bytes after the count can hold.
    const size_t paare = static_cast<size_t>(liste.zaehlen());
    if (size >= 4 && paare > (size - 4) / 8) __builtin_trap();
    if (heil != !in.short_read()) __builtin_trap();
    // What was read saves back to the same bytes.
    MemoryFile aus;
    BinaryWriter out(aus);
    liste.speichern(out);
    if (heil) {
        const size_t laenge = 4 + 8 * paare;
        for (size_t i = 4; i < laenge; ++i)
            if (aus.bytes()[i] != data[i]) __builtin_trap();
    }
    return 0;
}
