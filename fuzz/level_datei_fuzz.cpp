// The level reader on arbitrary files. The first input byte chooses how the file is read (bits 0-1:
// saved game, level, mission, career level start), whether a blank map is spliced in after the
// first 32 bytes (bit 2), so that small inputs reach the sections behind the map, and whether the
// loaded state is saved and reloaded twice as well (bit 3). With bit 4 the map comes in a short form, as
// the map lab's save-seed writes it: after the first 32 bytes a 12-byte record that every field
// starts as, a 32-bit count and that many fields each as its 32-bit index and 12 bytes, then the rest
// of the file. Whatever the bytes, a file is either refused by the check or loaded into a state whose
// values (the junction table's, the buildings' and the vehicles' included) lie in their ranges, where
// each rival line's train is a train no other line runs and a train that stops at a rival's station is
// that rival's (after a career level start, which reads no rivals, every train is the player's), and a
// loaded state saves, checks and reloads twice to the very same bytes (each load reverses the vehicles).
// No file is opened: the game files are the default instance, which refuses every path.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "cities/stadt_liste.h"
#include "land/feld.h"
#include "land/wegenetz.h"
#include "rivals/gegner.h"
#include "state/binary_stream.h"
#include "state/level_datei.h"
#include "state/spieldaten.h"
#include "state/statistik.h"
#include "state/vorgabedaten.h"
#include "vehicles/fahrzeug_liste.h"

namespace {

void pruefen(bool bedingung) {
    if (!bedingung) __builtin_trap();
}

Spieldaten& spiel() {
    static const auto daten = [] {
        auto d = std::make_unique<Spieldaten>();
        spieldaten = d.get();
        // The catalogue and the lists live as long as the process: a train read from one input is
        // deleted when the next loads (or at exit) and re-links the junctions under it by the way pieces.
        vorgaben = new Vorgabedaten(*d);
        for (int slot = 0; slot < gegner_anzahl; ++slot) d->gegner[static_cast<size_t>(slot)] = std::make_unique<Gegner>(slot, slot);
        wegenetz = new Wegenetz;
        gebaude_liste = new Gebaude_liste;
        stadt_liste = new Stadt_liste;
        return d;
    }();
    return *daten;
}

bool abgeschlossen(std::span<const char> text) { return std::memchr(text.data(), 0, text.size()) != nullptr; }

void bereiche_pruefen(const Spieldaten& s) {
    pruefen(s.spielart >= 1 && s.spielart <= 4);
    pruefen(s.woche >= 0 && s.woche <= 3 && s.monat >= 0 && s.monat <= 11);
    pruefen(s.drehung >= 0 && s.drehung <= 3 && s.landschaftstyp >= 1 && s.landschaftstyp <= 4);
    for (uint8_t farbe : s.spielerfarbe) pruefen(farbe <= 3);
    for (const auto& name : s.spielername) pruefen(abgeschlossen(name));
    pruefen(s.ereignis_aktiv >= -2 && s.ereignis_aktiv < ereignis_anzahl);
    pruefen(s.gegner_am_zug >= -1 && s.gegner_am_zug < gegner_anzahl);
    const int32_t z = levelansicht().zoom;
    pruefen(z == 1 || z == 2 || z == 4 || z == 16);
    for (const Ereignis& e : s.ereignisse)
        for (uint8_t p : e.produkte) pruefen(p == kein_produkt || p < produkt_anzahl);
    for (int32_t f : statistik.uebernommen) pruefen(f == 0 || f == 1);
    for (const auto& g : s.gegner) pruefen(g != nullptr && g->spieler >= 1 && g->spieler <= 3 && g->profil >= 0 && g->profil <= 4);
    for (const Feld& f : s.felder) pruefen(feld_gueltig(f));
    for (int n = 1; n <= Gebaude_liste::hoechste_nummer; ++n) {
        Gebaude_basis* g = gebaude_liste->bei(n);
        if (g == nullptr) continue;
        pruefen(gebaeudeklasse(g->typ) != nullptr && auf_der_karte(g->x, g->y));
        if (ist_bahnterminal(g->typ)) pruefen(g->anzahl() >= 1 && g->anzahl() <= 4);
    }
    for (int n = 1; n <= Stadt_liste::plaetze; ++n) {
        const Stadt* st = stadt_liste->stadt_nummer(n);
        if (st == nullptr) continue;
        pruefen(st->nummer == n && abgeschlossen(st->name) && Stadt::ursprung_gueltig(st->ursprung_x));
        for (int32_t p : st->strassenplan) pruefen(p >= 0 && p <= 11);
        for (int32_t e : st->einfluss) pruefen(e >= -1);
    }
    for (const auto& f : fahrzeug_liste.fahrzeuge) pruefen(f->satz_gueltig());
    // A train runs one rival line at most.
    std::unordered_set<const Fahrzeug*> linienzuege;
    for (const auto& g : s.gegner)
        for (const Gegner_linie* l = g->linien.erster; l != nullptr; l = l->naechste)
            pruefen(l->zug == nullptr || (l->zug->ist_zug() && linienzuege.insert(l->zug).second));
    for (int n = 1; n <= knoten_hoechstzahl; ++n) {
        const Knoten* k = wegenetz->knoten_bei(n);
        if (k == nullptr) continue;
        for (size_t slot = 0; slot < knoten_slots; ++slot) {
            pruefen(k->ziel[slot] >= 0 && k->ziel[slot] <= knoten_hoechstzahl);
            if (k->ziel[slot] != 0) pruefen(k->rueckslot[slot] < knoten_slots && k->laenge[slot] >= 1);
        }
    }
}

// The file with its map written out from the short form into `datei`; empty when the input is too
// short for it.
void karte_ausschreiben(std::span<const uint8_t> ein, std::vector<uint8_t>& datei) {
    constexpr size_t kopf = 32, karte = static_cast<size_t>(feld_anzahl) * feld_groesse;
    datei.clear();
    if (ein.size() < kopf + feld_groesse + 4) return;
    size_t at = kopf + feld_groesse;
    const auto wort = [&] {
        uint32_t w = 0;
        for (size_t i = 0; i < 4; ++i) w |= static_cast<uint32_t>(ein[at + i]) << (8 * i);
        at += 4;
        return w;
    };
    // The fields given whole, up to the count; the rest of the file follows them.
    const size_t erstes = at;
    for (uint32_t n = wort(); n > 0 && at + 4 + feld_groesse <= ein.size(); --n) at += 4 + feld_groesse;
    const size_t rest = ein.size() - at;
    datei.resize(kopf + karte + rest);
    std::memcpy(datei.data(), ein.data(), kopf);
    uint8_t* const felder = datei.data() + kopf;
    // Every field as the given record: the first one copied, then the filled part doubled.
    std::memcpy(felder, ein.data() + kopf, feld_groesse);
    for (size_t voll = feld_groesse; voll < karte; voll *= 2) std::memcpy(felder + voll, felder, std::min(voll, karte - voll));
    std::memcpy(felder + karte, ein.data() + at, rest);
    const size_t ende = at;
    for (at = erstes + 4; at < ende;) {
        const size_t index = wort() % feld_anzahl;
        std::memcpy(felder + index * feld_groesse, ein.data() + at, feld_groesse);
        at += feld_groesse;
    }
}

// The state saved into `datei`, a file kept across inputs: it keeps its room, so saving neither grows
// it nor takes fresh pages.
const std::vector<uint8_t>& speichern(Spieldaten& s, MemoryFile& datei) {
    datei.leeren();
    BinaryWriter aus(datei);
    pruefen(level_schreiben(aus, s));
    return datei.bytes();
}

// After a whole file a train that stops at a rival's station is that rival's; after a career level's
// start, which reads no rival records, every train is the player's.
void zugbesitzer_pruefen(bool levelstart) {
    const auto stationsbesitzer = [](int x, int y) { return gebaude_liste->stationsbesitzer(x, y); };
    for (const auto& f : fahrzeug_liste.fahrzeuge) {
        if (!f->ist_zug()) continue;
        if (levelstart)
            pruefen(f->besitzer == 0);
        else if (const int besitzer = haltebesitzer(f->halte, stationsbesitzer); besitzer != 0)
            pruefen(f->besitzer == besitzer);
    }
}

// Loads a saved file as a saved game and saves again into `datei`.
const std::vector<uint8_t>& neu_geladen(Spieldaten& s, const std::vector<uint8_t>& gespeichert, MemoryFile& datei) {
    pruefen(level_einlesen(gespeichert, s, Ladeart::spielstand, false));
    bereiche_pruefen(s);
    zugbesitzer_pruefen(false);
    return speichern(s, datei);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    constexpr Ladeart arten[] = {Ladeart::spielstand, Ladeart::level, Ladeart::mission, Ladeart::spielstand};
    const Ladeart art = arten[data[0] & 3];
    const bool levelstart = (data[0] & 3) == 3;
    // Files are built in buffers kept across inputs: the sanitizer's quarantine would give every input
    // fresh pages otherwise. The blank map's buffer is never written where its map lies.
    static std::vector<uint8_t> ausgeschrieben, mit_leerer_karte;
    const std::span<const uint8_t> ein(data + 1, size - 1);
    std::span<const uint8_t> datei = ein;
    if ((data[0] & 16) != 0) {
        karte_ausschreiben(ein, ausgeschrieben);
        datei = ausgeschrieben;
    } else if ((data[0] & 4) != 0 && ein.size() >= 32) {
        constexpr size_t karte = static_cast<size_t>(feld_anzahl) * feld_groesse;
        mit_leerer_karte.resize(karte + ein.size());
        std::memcpy(mit_leerer_karte.data(), ein.data(), 32);
        std::memcpy(mit_leerer_karte.data() + 32 + karte, ein.data() + 32, ein.size() - 32);
        datei = mit_leerer_karte;
    }

    Spieldaten& s = spiel();
    s.spielart = 2;
    if (!level_einlesen(datei, s, art, levelstart)) return 0;
    bereiche_pruefen(s);
    zugbesitzer_pruefen(levelstart);

    if ((data[0] & 8) == 0) return 0;

    // Saving and loading again reaches a fixed point at once; only a level start, which leaves out
    // parts of the full reader's rules, may take one full load to get there.
    // Every load reverses the vehicle list, so the fixed point comes round every second load.
    static MemoryFile dateien[4];
    const auto& erste = speichern(s, dateien[0]);
    const auto& zweite = neu_geladen(s, erste, dateien[1]);
    const auto& dritte = neu_geladen(s, zweite, dateien[2]);
    if (!levelstart) pruefen(dritte == erste);
    pruefen(neu_geladen(s, dritte, dateien[3]) == zweite);
    return 0;
}
