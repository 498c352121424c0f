// The high-score reader must take any bytes: a damaged, short or overlong best.sav.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "state/bestenliste.h"
#include "state/binary_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bestenliste liste;
    bestenliste_zuruecksetzen(liste);
    MemoryFile datei(data, size);
    bestenliste_lesen(liste, datei);
    // Every name stays terminated inside its field, and writing the table back gives 400 bytes.
    for (const Bestenliste_eintrag& e : liste)
        if (std::memchr(e.name.data(), 0, e.name.size()) == nullptr) __builtin_trap();
    MemoryFile aus;
    if (!bestenliste_schreiben(liste, aus) || aus.bytes().size() != bestenliste_dateigroesse) __builtin_trap();
    return 0;
}
