/*
 * Keeps the best-score table and its file. Each entry is a fixed name buffer followed by a
 * little-endian int32 score. A read fills only what the file holds. A save writes a ".neu" draft
 * beside the target and replaces the target only when both writing and closing succeed; otherwise
 * it removes the draft, so the old file stays.
 */
#include "state/bestenliste.h"

#include <algorithm>
#include <cstring>

#include "platform/core/game_files.h"
#include "state/binary_stream.h"
#include "state/spieldaten.h"

namespace {

// 36 name bytes plus a 4-byte score make 40 per entry, so ten entries make the 400-byte file.
constexpr size_t eintrag_groesse = bestenliste_namenslaenge + 4;
constexpr int spielstand_ordner = 8;  // row of the directory table

}  // namespace

void Bestenliste_eintrag::name_setzen(std::string_view text) {
    name.fill('\0');
    // Cut at the text's first zero and at 35 characters, so after the fill the last byte stays a
    // terminator.
    const size_t n = std::min({text.size(), text.find('\0'), name.size() - 1});
    std::memcpy(name.data(), text.data(), n);
}

std::string_view Bestenliste_eintrag::name_text() const { return BinaryWriter::text_of(name); }

void bestenliste_zuruecksetzen(Bestenliste& liste) {
    for (Bestenliste_eintrag& e : liste) {
        e.name_setzen(bestenliste_leer);
        e.punkte = 0;
    }
}

void bestenliste_lesen(Bestenliste& liste, platform::File& datei) {
    std::array<uint8_t, bestenliste_dateigroesse> puffer{};
    size_t gelesen = 0;
    // Reads in a loop, since one read may deliver fewer bytes than asked; a read of 0 ends it.
    while (gelesen < puffer.size()) {
        const size_t n = datei.read(puffer.data() + gelesen, puffer.size() - gelesen);
        if (n == 0) break;
        gelesen += n;
    }
    if (gelesen == 0) {
        bestenliste_zuruecksetzen(liste);
        return;
    }
    for (size_t k = 0; k < liste.size(); ++k) {
        const size_t anfang = k * eintrag_groesse;
        // Entries that start beyond the bytes read keep their old values.
        if (anfang >= gelesen) break;
        Bestenliste_eintrag& e = liste[k];
        const size_t namensbytes = std::min(bestenliste_namenslaenge, gelesen - anfang);
        std::memcpy(e.name.data(), puffer.data() + anfang, namensbytes);
        // With 20 name bytes read, name[20] becomes 0; with all 36, index 35 is overwritten so the
        // name stays terminated.
        e.name[std::min(namensbytes, bestenliste_namenslaenge - 1)] = '\0';
        const size_t punkte_anfang = anfang + bestenliste_namenslaenge;
        // The score is taken only when all four bytes arrived, decoded little-endian through a
        // BinaryReader.
        if (punkte_anfang + 4 <= gelesen) {
            MemoryFile feld(puffer.data() + punkte_anfang, 4);
            BinaryReader leser(feld);
            e.punkte = leser.read_i32(e.punkte);
        }
    }
}

bool bestenliste_schreiben(const Bestenliste& liste, platform::File& datei) {
    BinaryWriter out(datei);
    for (const Bestenliste_eintrag& e : liste) {
        out.write_text(e.name);
        out.write_i32(e.punkte);
    }
    return !out.failed();
}

int bestenliste_eintragen(Bestenliste& liste, std::string_view name, int32_t punkte) {
    // The first entry not higher than the new score; among scores 50, 40, 40 a new 40 lands at
    // place 1, above both 40s.
    const auto platz = std::find_if(liste.begin(), liste.end(),
                                    [punkte](const Bestenliste_eintrag& e) { return e.punkte <= punkte; });
    if (platz == liste.end()) return -1;
    // Moves the entries from the place down by one; the last entry is overwritten.
    std::move_backward(platz, liste.end() - 1, liste.end());
    platz->name_setzen(name);
    platz->punkte = punkte;
    return static_cast<int>(platz - liste.begin());
}

std::string Spieldaten::bestenliste_pfad() const {
    return pfad(spielstand_ordner, bestenliste_datei);
}

void Spieldaten::bestenliste_laden() {
    auto datei = platform::game_files().open(bestenliste_pfad(), platform::OpenMode::read);
    if (datei) bestenliste_lesen(bestenliste, *datei);
}

bool Spieldaten::bestenliste_speichern() const {
    const platform::GameFiles& dateien = platform::game_files();
    const std::string ziel = bestenliste_pfad();
    const std::string entwurf = ziel + ".neu";
    bool ok = false;
    if (auto datei = dateien.open(entwurf, platform::OpenMode::create_new)) {
        // Closing counts too, since data still buffered can fail to reach the disk there.
        ok = bestenliste_schreiben(bestenliste, *datei) && datei->close();
        // The draft is released before replace moves it over the target.
        datei.reset();
    }
    ok = ok && dateien.replace(entwurf, ziel);
    if (!ok) dateien.remove(entwurf);
    return ok;
}
