#pragma once
// A list's section of the level file in memory: saved, and read back as a load reads it (the check
// over the section, then the list replaced by it).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"

template <class Liste>
std::vector<uint8_t> abschnitt_bytes(const Liste& liste) {
    MemoryFile datei;
    BinaryWriter aus(datei);
    liste.speichern(aus);
    return datei.bytes();
}

template <class Liste>
void abschnitt_einlesen(benchmark::State& state, Liste& liste, const std::vector<uint8_t>& bytes) {
    MemoryFile pruefung(bytes.data(), bytes.size());
    BinaryReader p(pruefung);
    if (Liste::abschnitt_pruefen(p) != Pruefung::gut) state.SkipWithError("the section was refused");
    MemoryFile quelle(bytes.data(), bytes.size());
    BinaryReader ein(quelle);
    liste.laden(ein);
}
