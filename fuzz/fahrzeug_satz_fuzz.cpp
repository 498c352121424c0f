// One vehicle record on arbitrary bytes. The first byte chooses the kind (1..6 or 8), the rest is the
// record with its wagons and lists. Whatever the bytes, the check either refuses them or the record
// loads into a vehicle that passes the check again, whose fields lie in their ranges, and which writes
// bytes that read and write back unchanged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "state/binary_stream.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug.h"
#include "vehicles/fahrzeug_abschnitt.h"

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

// The marks a loaded vehicle sets go to a map of their own.
void spiel_anlegen() {
    static const auto daten = [] {
        auto d = std::make_unique<Spieldaten>();
        spieldaten = d.get();
        return d;
    }();
    spieldaten = daten.get();
}

std::vector<uint8_t> geschrieben(const Fahrzeug& f) {
    MemoryFile datei;
    BinaryWriter aus(datei);
    f.speichern(aus);
    return datei.bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    constexpr std::array<int32_t, 7> arten{1, 2, 3, 4, 5, 6, 8};
    const int32_t art = arten[data[0] % arten.size()];
    spiel_anlegen();

    Fahrzeugangaben angaben;
    {
        MemoryFile datei(std::vector<uint8_t>(data + 1, data + size));
        BinaryReader ein(datei);
        if (fahrzeugsatz_pruefen(ein, art, angaben) != Pruefung::gut) return 0;
    }
    const std::unique_ptr<Fahrzeug> f = leeres_fahrzeug(art);
    MemoryFile datei(std::vector<uint8_t>(data + 1, data + size));
    BinaryReader ein(datei);
    f->laden(ein);
    pruefen(!ein.short_read() && f->art == art && f->nummer == angaben.nummer && f->satz_gueltig());
    pruefen(f->waggon_anzahl >= 0 && f->waggon_anzahl <= Fahrzeug::waggon_plaetze);

    const std::vector<uint8_t> erste = geschrieben(*f);
    const std::unique_ptr<Fahrzeug> wieder = leeres_fahrzeug(art);
    MemoryFile kopie(erste);
    BinaryReader ein2(kopie);
    wieder->satz_lesen(ein2);
    pruefen(!ein2.short_read() && kopie.tell() == kopie.size());
    pruefen(geschrieben(*wieder) == erste);
    return 0;
}
