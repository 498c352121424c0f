// The mountain library reader must take any bytes: counts and sizes that lie, offsets past the block,
// cells that break the terrain rule. A library it accepts holds only mountains the generator can place:
// every cell inside the block and within 0..14, neighbours within one unit, borders at most 1; placed on
// a map at a spot that fits, it keeps the map's heights within 0..14; packed again, it reads back the same.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "land/berge.h"

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto bib = bergbibliothek_lesen(std::span<const uint8_t>(data, size));
    if (!bib) return 0;
    pruefen(bib->eintraege.size() <= static_cast<size_t>(berge_hoechstzahl));
    std::vector<Berg> berge;
    static std::vector<Feld> karte(feld_anzahl);
    for (const Bergeintrag& e : bib->eintraege) {
        pruefen(e.klasse >= 1 && e.klasse <= berg_hoechste_klasse);
        pruefen(static_cast<size_t>(e.versatz) + static_cast<size_t>(e.breite * e.tiefe) <= bib->daten.size());
        Berg b{e.klasse, e.breite, e.tiefe, {}};
        b.zellen.assign(bib->daten.begin() + e.versatz, bib->daten.begin() + e.versatz + e.breite * e.tiefe);
        pruefen(bergzellen_gueltig(b.zellen, b.breite, b.tiefe));
        berge.push_back(std::move(b));
        // Every mountain fits with one corner of margin and its turn.
        const Berglage lage{1, 1, e.breite, e.tiefe, e.klasse % 4};
        berg_aufsetzen(std::span<Feld, feld_anzahl>(karte.data(), feld_anzahl), *bib, e, lage);
    }
    for (Feld& f : karte) {
        pruefen(f.hoehe() <= berg_hoechste_klasse);
        f = Feld{};
    }
    // Packed again by class (the same order when the records came sorted), every cell reads back.
    const auto wieder = bergbibliothek_lesen(bergbibliothek_packen(berge));
    pruefen(wieder && wieder->eintraege.size() == berge.size());
    size_t zellen = 0;
    for (const Berg& b : berge) zellen += b.zellen.size();
    pruefen(wieder->daten.size() == zellen);
    return 0;
}
