/*
 * Keeps the game's cities in fixed slots, the city numbered n in slot n - 1, and drives them: it
 * founds or grows a city on a field, dissolves one city or all of them, and passes the tick, month
 * and pre-save steps to every occupied slot. It also names stations after the nearest city and
 * reads the city name sets. The same table is written and read as the city section: the 512 in-use
 * flags, a count, then for each city its number, origin and its own block. abschnitt_pruefen walks
 * that layout without changing anything, so laden can assume a checked section. Constructing a
 * list registers the script dump, and destroying it removes the dump again.
 */
#include "cities/stadt_liste.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <string_view>

#include "cities/stadt_skript.h"
#include "land/karte.h"
#include "land/kartenvorlage.h"
#include "platform/core/game_files.h"
#include "state/abschnitt_hooks.h"
#include "state/binary_stream.h"
#include "state/spieldaten.h"

// The section hooks and vorlagenstadt_setzen test it for null before every use.
Stadt_liste* stadt_liste = nullptr;

// Indexed by a city's terminal_zaehler in terminal_name, so the first twelve stations near one
// city take these words in this order.
const std::array<const char*, Stadt_liste::richtungszahl> Stadt_liste::richtungen = {
    "Nord", "Ost", "Sued", "West", "Mitte", "Zentral", "Wald", "Vorder", "Hinter", "Berg", "See", "Neben"};

namespace {

// Longest line read per name; the stored name keeps at most 19 characters and its terminating
// zero.
constexpr size_t zeilenlaenge = 99;
// Starting distance for the nearest-city search; only a city closer than this can be chosen.
constexpr int kein_abstand = 65535;

}  // namespace

Stadt_liste::Stadt_liste() { stadt_skript_anmelden(); }

Stadt_liste::~Stadt_liste() { stadt_skript_abmelden(); }

void Stadt_liste::namen_laden(int satz) {
    // Set 0 reads "Names1.txt" and set 4 reads "Names5.txt".
    const std::string pfad = spieldaten->pfad(0, "Names" + std::to_string(satz + 1) + ".txt");
    const auto datei = platform::game_files().open(pfad, platform::OpenMode::read);
    if (!datei) return;
    std::string zeile;
    if (!datei->read_line(zeile, zeilenlaenge)) return;  // an empty file keeps the names there are
    for (int i = 0; i < namenzahl; ++i) {
        if (i > 0) {
            std::string naechste;
            // When the file ends early the remaining names repeat the last line read.
            if (datei->read_line(naechste, zeilenlaenge)) zeile = std::move(naechste);
        }
        // A name ends at the first newline or backquote, or at the end of the line when neither
        // occurs.
        const std::string_view text(zeile.data(), std::min(zeile.find_first_of("\n`"), zeile.size()));
        auto& name = namen[static_cast<size_t>(i)];
        name.fill('\0');
        // At most 19 characters are copied, so the byte zeroed by fill stays last and the name is
        // always terminated.
        std::copy_n(text.begin(), std::min(text.size(), name.size() - 1), name.begin());
        // Only the 128 name flags are cleared; flags 128..511 keep their values.
        name_belegt[static_cast<size_t>(i)] = 0;
    }
}

int Stadt_liste::stadt_gruenden(int x, int y) {
    const Feld* f = karte_feld(x, y);
    if (f == nullptr) return -1;
    // A field that already belongs to a city grows that city instead, and the result is its slot:
    // number 5 gives 4.
    if (const int n = f->stadtnum(); n >= 1) {
        if (Stadt* s = stadt_nummer(n)) {
            s->wachsen_lassen();
            return n - 1;
        }
        return -1;
    }
    // The first free slot takes the new city, and its number is slot + 1.
    for (int i = 0; i < plaetze; ++i) {
        if (staedte[static_cast<size_t>(i)]) continue;
        auto s = std::make_unique<Stadt>(i + 1, x, y);
        s->gegruendet = s->gruenden(*this);
        // When gruenden reports 0, the record is freed with its unique_ptr and the slot stays
        // free.
        if (s->gegruendet == 0) return -1;
        staedte[static_cast<size_t>(i)] = std::move(s);
        return i;
    }
    return -1;
}

void Stadt_liste::stadt_entfernen(int x, int y) {
    // A field of no city has stadtnum 0, which gives index -1, and stadt_loeschen ignores that
    // index.
    if (const Feld* f = karte_feld(x, y)) stadt_loeschen(f->stadtnum() - 1);
}

void Stadt_liste::stadt_loeschen(int index) {
    if (index < 0 || index >= plaetze) return;
    // The slot is emptied before aufloesen runs, so stadt_nummer already returns null for this
    // number while the city is dissolved. The record is freed when the function returns.
    std::unique_ptr<Stadt> stadt = std::move(staedte[static_cast<size_t>(index)]);
    if (!stadt) return;
    stadt->aufloesen(*this);
    stadt->ladenliste_leeren();
}

void Stadt_liste::alle_entfernen() {
    for (int i = 0; i < plaetze; ++i) stadt_loeschen(i);
    std::fill_n(name_belegt.begin(), namenzahl, 0);
}

void Stadt_liste::alle_loeschen() {
    // Records are freed without aufloesen, so map fields keep their city numbers.
    for (auto& s : staedte) s.reset();
    std::fill_n(name_belegt.begin(), namenzahl, 0);
}

void Stadt_liste::takt() {
    for (auto& s : staedte)
        if (s) s->takt();
}

void Stadt_liste::monatstakt() {
    for (auto& s : staedte)
        if (s) s->monatstakt();
}

void Stadt_liste::baustellen_fertigstellen() {
    for (auto& s : staedte)
        if (s) s->haus_fertigstellen();
}

std::string Stadt_liste::terminal_name(int x, int y) {
    Stadt* naechste = nullptr;
    int bester = kein_abstand;
    for (auto& s : staedte) {
        if (!s) continue;
        // For example, a centre 3 columns and 4 rows away gives a distance of 5.
        const double ddx = s->ursprung_x + Stadt::mitte - x, ddy = s->ursprung_y + Stadt::mitte - y;
        const int abstand = static_cast<int>(std::sqrt(ddx * ddx + ddy * ddy));
        // Only a strictly smaller distance replaces the best, so on a tie the lower slot wins.
        if (abstand < bester) {
            bester = abstand;
            naechste = s.get();
        }
    }
    if (naechste == nullptr) return {};
    const int k = naechste->terminal_zaehler++;
    const std::string stadtname(BinaryWriter::text_of(naechste->name));
    if (k < richtungszahl) return stadtname + " " + richtungen[static_cast<size_t>(k)];
    // From the thirteenth station on, a number follows the name: k = 12 gives "1" and k = 13 gives
    // "2".
    return stadtname + " " + std::to_string(k - (richtungszahl - 1));
}

void Stadt_liste::speichern(BinaryWriter& aus) const {
    // All 512 flags, the reserved ones included, are written before the count.
    for (const int32_t v : name_belegt) aus.write_i32(v);
    int32_t n = 0;
    // The count of occupied slots tells the reader how many records follow.
    for (const auto& s : staedte) n += s ? 1 : 0;
    aus.write_i32(n);
    for (const auto& s : staedte) {
        if (!s) continue;
        aus.write_i32(s->nummer);
        aus.write_i32(s->ursprung_x);
        aus.write_i32(s->ursprung_y);
        s->speichern(aus);
    }
}

void Stadt_liste::laden(BinaryReader& ein) {
    alle_loeschen();
    for (int32_t& v : name_belegt) v = ein.read_i32();
    // The clamp keeps a count in 0..63 even if the check was skipped.
    const int32_t n = std::clamp(ein.read_i32(), 0, plaetze);
    for (int32_t i = 0; i < n && !ein.short_read(); ++i) {
        const int32_t nummer = ein.read_i32();
        const int32_t x = ein.read_i32(), y = ein.read_i32();
        // A number out of range stops reading, and the cities read so far stay.
        if (nummer < 1 || nummer > plaetze) return;
        auto s = std::make_unique<Stadt>(nummer, x, y);
        s->laden(ein);
        // Inhabitants are recounted from the map after the block is read.
        s->einwohner_zaehlen();
        // The slot comes from the stored number, not from the record's position.
        staedte[static_cast<size_t>(nummer - 1)] = std::move(s);
    }
}

Pruefung Stadt_liste::abschnitt_pruefen(BinaryReader& ein) {
    // The 2048 flag bytes are skipped unchecked.
    if (!bytes_ueberspringen(ein, flaggen * 4)) return Pruefung::kurz;
    const int32_t n = ein.read_i32();
    if (ein.short_read()) return Pruefung::kurz;
    if (n < 0 || n > plaetze) return Pruefung::kaputt;
    // Bit 0 is unused so that numbers 1..63 index directly; a number seen twice makes the section
    // kaputt.
    std::bitset<plaetze + 1> vergeben;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t nummer = ein.read_i32();
        const int32_t x = ein.read_i32(), y = ein.read_i32();
        if (ein.short_read()) return Pruefung::kurz;
        if (nummer < 1 || nummer > plaetze || vergeben.test(static_cast<size_t>(nummer)) ||
            !Stadt::ursprung_gueltig(x) || !Stadt::ursprung_gueltig(y))
            return Pruefung::kaputt;
        vergeben.set(static_cast<size_t>(nummer));
        // A block that is kurz or kaputt ends the check with that result.
        if (const Pruefung p = Stadt::block_pruefen(ein); p != Pruefung::gut) return p;
    }
    return Pruefung::gut;
}

std::string vorlagenstadt_setzen(const Vorlagenstadt& v) {
    if (stadt_liste == nullptr) return "no city list";
    // The slot index is 0-based; the city's number becomes index + 1.
    if (v.index < 0 || v.index >= Stadt_liste::plaetze) return "city slots are 0.." + std::to_string(Stadt_liste::plaetze - 1);
    if (!Stadt::ursprung_gueltig(v.x) || !Stadt::ursprung_gueltig(v.y)) return "the area must touch the map";
    std::unique_ptr<Stadt>& platz = stadt_liste->staedte[static_cast<size_t>(v.index)];
    if (platz) return "slot " + std::to_string(v.index) + " holds a city already";
    auto s = std::make_unique<Stadt>(v.index + 1, v.x, v.y);
    // An empty name keeps the name the new record starts with.
    if (!v.name.empty()) {
        s->name.fill('\0');
        std::copy_n(v.name.begin(), std::min(v.name.size(), s->name.size() - 1), s->name.begin());
    }
    s->attraktivitaet_berechnen();
    platz = std::move(s);
    return {};
}

// The city section is the city list's own; without a list the empty list is written (no name in use,
// no city), and a load walks over the section. Every pending house is finished before the map is
// written.
namespace {
// The lambda runs during static initialisation, so the section is registered once, before any save
// or load can happen.
[[maybe_unused]] const bool staedteabschnitt_angemeldet = [] {
    Abschnitt_hook h = listenabschnitt(stadt_liste, [](BinaryWriter& aus) {
        // Writes 2048 zero bytes and a count of 0, which is the layout speichern writes for no
        // name in use and no city, so abschnitt_pruefen accepts it.
        aus.write_bytes(std::vector<uint8_t>(Stadt_liste::flaggen * 4, 0));
        aus.write_i32(0);
    });
    h.vor_dem_speichern = [] {
        if (stadt_liste != nullptr) stadt_liste->baustellen_fertigstellen();
    };
    h.nach_laden = [] {
        if (stadt_liste != nullptr) stadt_liste->nach_laden();
    };
    abschnitt_eigen_anmelden(Abschnitt_eigner::staedte, std::move(h));
    return true;
}();
}  // namespace
