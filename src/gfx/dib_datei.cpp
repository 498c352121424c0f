/*
 * An uncompressed 8-bit BMP or bare DIB held in memory is parsed into a Dib. The Dib holds the
 * colour table and the pixels top-down, row after row with no padding. dib_oeffnen reads the whole
 * file through the game's file service and passes the bytes to dib_lesen. Other depths,
 * compression, unknown header sizes, truncated tables or bits, and sizes beyond dib_max_kante or
 * dib_max_pixel all give none, never a partial picture.
 */
#include "gfx/dib_datei.h"

#include <cstring>

#include "platform/core/game_files.h"

namespace {

constexpr size_t datei_kopf_groesse = 14;

// These are little-endian reads. Each caller's earlier size check has to cover the bytes read.
uint32_t lesen16(std::span<const uint8_t> d, size_t at) { return uint32_t{d[at]} | uint32_t{d[at + 1]} << 8; }
uint32_t lesen32(std::span<const uint8_t> d, size_t at) { return lesen16(d, at) | lesen16(d, at + 2) << 16; }

}  // namespace

std::optional<Dib> dib_lesen(std::span<const uint8_t> datei) {
    // The file header is optional: without "BM" the info header starts at offset 0 and the bits follow the table.
    size_t kopf = 0;
    uint64_t bits_versatz = 0;
    if (datei.size() >= datei_kopf_groesse && datei[0] == 'B' && datei[1] == 'M') {
        kopf = datei_kopf_groesse;
        // The bits offset of the file header is used only if it is nonzero; otherwise the bits are
        // placed right after the table.
        bits_versatz = lesen32(datei, 10);
    }
    // Twelve bytes cover the whole core header, whose fields are read next.
    if (datei.size() < kopf + 12) return std::nullopt;
    const uint32_t kopf_groesse = lesen32(datei, kopf);

    int64_t breite = 0, hoehe = 0;
    uint32_t bits_je_pixel = 0, kompression = 0, farben_benutzt = 0;
    size_t eintrag_groesse = 4;
    // The core header has 16-bit sizes and 3-byte table entries.
    if (kopf_groesse == 12) {
        breite = lesen16(datei, kopf + 4);
        hoehe = lesen16(datei, kopf + 6);
        bits_je_pixel = lesen16(datei, kopf + 10);
        eintrag_groesse = 3;
    } else if (kopf_groesse == 40 || kopf_groesse == 52 || kopf_groesse == 56 || kopf_groesse == 108 ||
               kopf_groesse == 124) {
        // The 40-byte header and its later extensions; the table follows the whole header.
        if (datei.size() < kopf + kopf_groesse) return std::nullopt;
        // The cast to int32_t keeps a negative, top-down height negative.
        breite = static_cast<int32_t>(lesen32(datei, kopf + 4));
        hoehe = static_cast<int32_t>(lesen32(datei, kopf + 8));
        bits_je_pixel = lesen16(datei, kopf + 14);
        kompression = lesen32(datei, kopf + 16);
        farben_benutzt = lesen32(datei, kopf + 32);
    } else {
        return std::nullopt;
    }
    if (bits_je_pixel != 8 || kompression != 0) return std::nullopt;
    // A count of 0 means the full table for 8 bits.
    if (farben_benutzt == 0) farben_benutzt = 256;
    if (farben_benutzt > 256) return std::nullopt;
    // A negative height marks a picture stored top-down.
    const bool von_oben = hoehe < 0;
    if (von_oben) hoehe = -hoehe;
    // The product is taken in 64 bits after the edge checks, so it cannot overflow.
    if (breite <= 0 || hoehe <= 0 || breite > dib_max_kante || hoehe > dib_max_kante ||
        breite * hoehe > dib_max_pixel)
        return std::nullopt;

    const size_t tabelle = kopf + kopf_groesse;
    // For example, a 40-byte header after the 14-byte file header with 256 entries gives tabelle
    // 54 and tabelle_ende 54 + 1024 = 1078.
    const size_t tabelle_ende = tabelle + eintrag_groesse * farben_benutzt;
    if (datei.size() < tabelle_ende) return std::nullopt;
    if (bits_versatz == 0) bits_versatz = tabelle_ende;

    // Rows in the file are padded to 4 bytes; every one of them must be there.
    const uint64_t schritt = (static_cast<uint64_t>(breite) + 3u) & ~uint64_t{3};
    // The check subtracts instead of adding, so a huge offset cannot wrap around. For example,
    // width 13 pads to a schritt of 16, so 10 rows need 160 bytes.
    if (bits_versatz > datei.size() || datei.size() - bits_versatz < schritt * static_cast<uint64_t>(hoehe))
        return std::nullopt;

    Dib dib;
    dib.breite = static_cast<int>(breite);
    dib.hoehe = static_cast<int>(hoehe);
    dib.farben_anzahl = static_cast<int>(farben_benutzt);
    for (uint32_t i = 0; i < farben_benutzt; ++i) {
        const uint8_t* e = datei.data() + tabelle + eintrag_groesse * i;
        // File entries are stored blue, green, red; they are read back in reverse.
        dib.farben[static_cast<int>(i)] = {e[2], e[1], e[0]};
    }
    dib.pixel.resize(static_cast<size_t>(breite) * static_cast<size_t>(hoehe));
    for (int64_t zeile = 0; zeile < hoehe; ++zeile) {
        // A bottom-up file keeps its top row last.
        const int64_t in_datei = von_oben ? zeile : hoehe - 1 - zeile;
        std::memcpy(dib.pixel.data() + zeile * breite, datei.data() + bits_versatz + static_cast<uint64_t>(in_datei) * schritt,
                    static_cast<size_t>(breite));
    }
    return dib;
}

std::optional<Dib> dib_oeffnen(std::string_view pfad) {
    const auto inhalt = platform::game_files().read_whole(pfad, platform::FileKind::picture);
    // A file the service cannot read gives none, the same as an unparsable one.
    if (!inhalt) return std::nullopt;
    return dib_lesen(*inhalt);
}
