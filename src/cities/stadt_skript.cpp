/*
 * Shows the city list to the scripted harness as the dump section "stadt", and formats and checks
 * single cities. The dump callback reads the global list only when the harness asks for it, so it
 * yields nothing while no list exists. The list's constructor and destructor register and remove
 * that callback. stadt_zeilen builds the dump from stadt_zeile. stadt_befund recounts a city's
 * area against its stored counters, and haeuser_nach_klasse tallies its houses.
 */
#include "cities/stadt_skript.h"

#include <algorithm>
#include <memory>

#include "cities/stadt_liste.h"
#include "land/karte.h"
#include "platform/headless/script.h"
#include "state/binary_stream.h"
#include "state/spieldaten.h"

namespace {

namespace skript = platform::script;

// anmelden and abmelden must use this same key for the removal to match.
constexpr const char* abschnitt = "stadt";

std::vector<std::string> dump() {
    if (stadt_liste == nullptr) return {};
    return stadt_zeilen(*stadt_liste);
}

}  // namespace

void stadt_skript_anmelden() { skript::set_dump_section(abschnitt, dump); }

void stadt_skript_abmelden() { skript::remove_dump_section(abschnitt); }

int groessenklasse(int einwohner) {
    int g = 0;
    // Only thresholds strictly below count: with thresholds 500, 2000 and 5000, 2000 inhabitants
    // give class 1 and 2001 give class 2.
    for (const int32_t schwelle : spieldaten->stadtgroesse) g += schwelle < einwohner ? 1 : 0;
    return g;
}

std::string stadt_zeile(const Stadt& s) {
    return "stadt " + std::to_string(s.nummer) + " name \"" + std::string(BinaryWriter::text_of(s.name)) + "\" bei " +
           std::to_string(s.ursprung_x) + " " + std::to_string(s.ursprung_y) + " einw " + std::to_string(s.stadt_einw) +
           " attr " + std::to_string(s.attraktivitaet) + " warte " + std::to_string(s.wartezeit) + " groesse " +
           std::to_string(groessenklasse(s.stadt_einw));
}

std::vector<std::string> stadt_zeilen(const Stadt_liste& liste) {
    // The first line is reserved here and filled in once the cities have been counted.
    std::vector<std::string> z{""};
    int anzahl = 0;
    for (const auto& s : liste.staedte) {
        if (!s) continue;
        ++anzahl;
        z.push_back(stadt_zeile(*s));
    }
    z.front() = "stadt anzahl " + std::to_string(anzahl);
    return z;
}

std::vector<std::string> stadt_befund(const Stadt& s) {
    std::vector<std::string> b;
    const std::string wer = "stadt " + std::to_string(s.nummer) + ": ";
    int einwohner = 0;
    for (int dx = 0; dx < Stadt::seite; ++dx)
        for (int dy = 0; dy < Stadt::seite; ++dy) {
            const Feld* f = s.feld(dx, dy);
            // Only fields that carry this city's number are examined; area fields of another city
            // or of none are skipped.
            if (f == nullptr || f->stadtnum() != s.nummer) continue;
            const std::string wo = std::to_string(s.ursprung_x + dx) + " " + std::to_string(s.ursprung_y + dy);
            const int typ = Stadt::hausart(f);
            if (typ > Stadt::hausarten) b.push_back(wer + "house type " + std::to_string(typ) + " at " + wo);
            if (typ != 0 && f->hausstadt() != s.nummer) b.push_back(wer + "house of city " + std::to_string(f->hausstadt()) + " at " + wo);
            if (f->wegart() == Wegart::stadtstrasse && f->wegteil() == 0) b.push_back(wer + "street without a piece at " + wo);
            // The recount adds einwohner_von for every own field, type 0 included, and compares
            // the sum with stadt_einw.
            einwohner += Stadt::einwohner_von(typ);
        }
    if (einwohner != s.stadt_einw)
        b.push_back(wer + "inhabitants " + std::to_string(s.stadt_einw) + ", recount " + std::to_string(einwohner));
    for (const int32_t letzter : s.kandidaten_letzter)
        if (letzter >= Stadt::listenplaetze) b.push_back(wer + "candidate list past its room");
    // The over-class list is flagged one place earlier than the candidate lists.
    if (s.zu_gross_letzter >= Stadt::listenplaetze - 1) b.push_back(wer + "over-class list past its room");
    if (s.strassenprojekt >= Stadt::zellen) b.push_back(wer + "street list past its room");
    return b;
}

std::vector<int> haeuser_nach_klasse(const Stadt& s) {
    std::vector<int> n(Stadt::klassen + 2, 0);
    for (int dx = 0; dx < Stadt::seite; ++dx)
        for (int dy = 0; dy < Stadt::seite; ++dy) {
            const Feld* f = s.feld(dx, dy);
            if (f == nullptr || f->stadtnum() != s.nummer) continue;
            const int typ = Stadt::hausart(f);
            if (typ == 0) continue;
            // Construction sites are tested first and fillers next; every other type goes to its
            // klassenindex column.
            const size_t spalte = typ >= Stadt::erste_baustelle   ? Stadt::klassen + 1
                                  : typ >= Stadt::erster_fueller ? Stadt::klassen
                                                                 : static_cast<size_t>(Stadt::klassenindex(typ));
            ++n[spalte];
        }
    return n;
}
