/*
 * Checks, reads and writes mountain libraries and single mountain files, stamps a mountain onto
 * the map, and names a landscape set's library file. The readers run a BinaryReader over a
 * MemoryView and reject any count, size, offset or cell out of range before returning anything.
 * bergzellen_gueltig is the cell check they share. The writers put out the same int32 layout
 * through a BinaryWriter into a MemoryFile. bergbibliothek_laden hands the whole file to
 * bergbibliothek_lesen, so a library is used only once it has been fully checked.
 */
#include "land/berge.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/game_files.h"
#include "platform/platform.h"
#include "state/binary_stream.h"
#include "state/spieldaten.h"

namespace {

constexpr int reihe_landschaft = 0;         // sets 1..3
constexpr int reihe_landschaft_sueden = 11;  // set 4
// Each record is four int32 fields. With 1000 records of 253 x 253 cells, the largest library is 4
// + 16000 + 64009000 = 64025004 bytes.
constexpr int eintrag_groesse = 16;
// Every library that keeps the limits is read: the header, 1000 records, 1000 mountains of the largest size.
static_assert(platform::read_limit(platform::FileKind::mountain_library) >=
              4 + int64_t{eintrag_groesse} * berge_hoechstzahl +
                  int64_t{berge_hoechstzahl} * berg_hoechstmass * berg_hoechstmass);

bool masse_gueltig(int breite, int tiefe) {
    return breite >= 1 && breite <= berg_hoechstmass && tiefe >= 1 && tiefe <= berg_hoechstmass;
}

}  // namespace

bool Berglage::auf_karte() const {
    // Under every turn these two cells land on opposite corners of the footprint. With turn 0, x =
    // 10 and breite = 5, they give x = 10 and x = 14.
    const platform::Point p = ecke(0, 0), q = ecke(breite - 1, tiefe - 1);
    const auto drin = [](int v) { return v >= 0 && v < karten_groesse - 1; };
    return drin(p.x) && drin(p.y) && drin(q.x) && drin(q.y);
}

void berg_aufsetzen(std::span<Feld, feld_anzahl> karte, const Bergbibliothek& bib, const Bergeintrag& berg,
                    const Berglage& lage) {
    for (int a = 0; a < berg.breite; ++a)
        for (int b = 0; b < berg.tiefe; ++b) {
            const platform::Point p = lage.ecke(a, b);
            if (!auf_der_karte(p.x, p.y)) continue;
            // A corner's index is x times karten_groesse plus y.
            Feld& f = karte[static_cast<size_t>(p.x * karten_groesse + p.y)];
            f.hoehe_setzen(std::max<int>(f.hoehe(), bib.zelle(berg, a, b)));
        }
}

bool bergzellen_gueltig(std::span<const uint8_t> zellen, int breite, int tiefe) {
    // The sizes are checked first, so the product is at most 64009 and cannot overflow.
    if (!masse_gueltig(breite, tiefe) || zellen.size() != static_cast<size_t>(breite * tiefe)) return false;
    const auto zelle = [&](int a, int b) { return static_cast<int>(zellen[static_cast<size_t>(a * tiefe + b)]); };
    for (int a = 0; a < breite; ++a)
        for (int b = 0; b < tiefe; ++b) {
            const int h = zelle(a, b);
            if (h > berg_hoechste_klasse) return false;
            const bool rand = a == 0 || b == 0 || a == breite - 1 || b == tiefe - 1;
            if (rand && h > 1) return false;
            // The following neighbours: with these four every pair of neighbours is seen once.
            for (const auto& [da, db] : {std::pair{1, -1}, {1, 0}, {1, 1}, {0, 1}}) {
                const int na = a + da, nb = b + db;
                // da is never negative, so na needs only its upper bound checked. A 3 beside a 5
                // fails.
                if (na < breite && nb >= 0 && nb < tiefe && std::abs(zelle(na, nb) - h) > 1) return false;
            }
        }
    return true;
}

std::optional<Bergbibliothek> bergbibliothek_lesen(std::span<const uint8_t> bytes) {
    MemoryView datei(bytes);
    BinaryReader ein(datei);
    const int32_t anzahl = ein.read_i32();
    // Checked before the resize, so a count beyond 1000 is never allocated.
    if (ein.short_read() || anzahl < 0 || anzahl > berge_hoechstzahl) return std::nullopt;
    Bergbibliothek bib;
    bib.eintraege.resize(static_cast<size_t>(anzahl));
    for (Bergeintrag& e : bib.eintraege) {
        e.klasse = ein.read_i32();
        e.breite = ein.read_i32();
        e.tiefe = ein.read_i32();
        e.versatz = ein.read_i32();
        if (e.klasse < 1 || e.klasse > berg_hoechste_klasse || !masse_gueltig(e.breite, e.tiefe) || e.versatz < 0)
            return std::nullopt;
    }
    // A truncation anywhere in the records is caught here, after the loop.
    if (ein.short_read()) return std::nullopt;
    // The block reaches as far as the last record's cells.
    int64_t block = 0;
    if (!bib.eintraege.empty()) {
        const Bergeintrag& letzter = bib.eintraege.back();
        // A last record at offset 100 with 5 x 4 cells gives a block of 120 bytes. An earlier
        // record that reaches further is rejected below.
        block = int64_t{letzter.versatz} + int64_t{letzter.breite} * letzter.tiefe;
    }
    // Checked before the resize, so the block never asks for more than the bytes hold. Bytes after
    // the block are ignored.
    if (block > ein.remaining()) return std::nullopt;
    bib.daten.resize(static_cast<size_t>(block));
    ein.read_bytes(bib.daten);
    for (const Bergeintrag& e : bib.eintraege) {
        const int64_t ende = int64_t{e.versatz} + int64_t{e.breite} * e.tiefe;
        if (ende > block) return std::nullopt;
        const std::span<const uint8_t> zellen(bib.daten.data() + e.versatz, static_cast<size_t>(e.breite * e.tiefe));
        if (!bergzellen_gueltig(zellen, e.breite, e.tiefe)) return std::nullopt;
    }
    return bib;
}

// stable_sort keeps the given order within a class. Offsets run from 0 in that sorted order,
// matching the data written after the records: sizes 2 x 3 then 4 x 4 get offsets 0 and 6.
std::vector<uint8_t> bergbibliothek_packen(std::span<const Berg> berge) {
    std::vector<const Berg*> reihe;
    for (const Berg& b : berge) reihe.push_back(&b);
    std::stable_sort(reihe.begin(), reihe.end(), [](const Berg* a, const Berg* b) { return a->klasse < b->klasse; });
    MemoryFile datei;
    BinaryWriter aus(datei);
    aus.write_i32(static_cast<int32_t>(reihe.size()));
    int32_t versatz = 0;
    for (const Berg* b : reihe) {
        aus.write_i32(b->klasse);
        aus.write_i32(b->breite);
        aus.write_i32(b->tiefe);
        aus.write_i32(versatz);
        versatz += static_cast<int32_t>(b->zellen.size());
    }
    for (const Berg* b : reihe) aus.write_bytes(b->zellen);
    return datei.bytes();
}

// The class comes from the caller, not the file. The sizes are checked before the resize, so at
// most 64009 cells are allocated; bytes after them are ignored.
std::optional<Berg> brg_lesen(std::span<const uint8_t> bytes, int klasse) {
    MemoryView datei(bytes);
    BinaryReader ein(datei);
    Berg berg;
    berg.klasse = klasse;
    berg.breite = ein.read_i32();
    berg.tiefe = ein.read_i32();
    if (ein.short_read() || !masse_gueltig(berg.breite, berg.tiefe)) return std::nullopt;
    berg.zellen.resize(static_cast<size_t>(berg.breite * berg.tiefe));
    ein.read_bytes(berg.zellen);
    if (ein.short_read() || !bergzellen_gueltig(berg.zellen, berg.breite, berg.tiefe)) return std::nullopt;
    return berg;
}

std::vector<uint8_t> brg_packen(const Berg& berg) {
    MemoryFile datei;
    BinaryWriter aus(datei);
    aus.write_i32(berg.breite);
    aus.write_i32(berg.tiefe);
    aus.write_bytes(berg.zellen);
    return datei.bytes();
}

std::string bergbibliothek_pfad(int landschaftstyp) {
    const Spieldaten& d = *spieldaten;
    // Type 7 clamps to 4, giving row 11, the fourth season folder and the name 4berge.
    const int t = std::clamp(landschaftstyp, 1, 4);
    const int reihe = t == 4 ? reihe_landschaft_sueden : reihe_landschaft;
    const auto spalte = static_cast<size_t>(std::clamp(d.installation, 0, installationsvarianten - 1));
    return d.pfade[static_cast<size_t>(reihe)][spalte] + d.jahreszeit_ordner[static_cast<size_t>(t - 1)] + "\\" +
           std::to_string(t) + "berge";
}

std::string bergbibliothek_fehlt_text(std::string_view pfad) {
    return "Folgende Bergdatei konnte nicht gelesen werden:\n " + std::string(pfad) +
           " \n Pr\xfc" "fen Sie ob die Datei vorhanden ist bzw. ob die CD eingelegt ist";
}

std::optional<Bergbibliothek> bergbibliothek_laden(std::string_view pfad) {
    // A missing file and a damaged one both give none, so the caller cannot tell them apart.
    const auto bytes = platform::game_files().read_whole(pfad, platform::FileKind::mountain_library);
    if (!bytes) return std::nullopt;
    return bergbibliothek_lesen(*bytes);
}
