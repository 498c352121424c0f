// Prints the built-in catalogues as tables, one row per entry, to hold them against their description.
// Accented letters (codes 26..31) are shown as \xNN escapes.
#include <cstdio>
#include <string>
#include <string_view>

#include "state/katalog.h"

namespace {

// Wraps the string in double quotes, writes each byte below 32 as a \xNN escape (byte 27 becomes
// \x1b) and puts a backslash before each double quote, so every table cell keeps its text on one
// line.
std::string text(const char* s) {
    std::string out = "\"";
    for (; *s; ++s) {
        const auto c = static_cast<unsigned char>(*s);
        if (c < 32) {
            char esc[8];
            // The escape is always four characters plus the terminator, which fits the 8-byte
            // buffer.
            std::snprintf(esc, sizeof esc, "\\x%02x", c);
            out += esc;
        } else {
            if (c == '"') out += '\\';
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Thousands separated by commas.
std::string zahl(long long n) {
    // Groups the digits of the magnitude from the right: for 1234567, i starts at 4 ("1234,567"),
    // then 1 ("1,234,567"), then -2 ends the loop. Inserting right to left keeps the earlier
    // positions valid.
    std::string ziffern = std::to_string(n < 0 ? -n : n);
    for (int i = static_cast<int>(ziffern.size()) - 3; i > 0; i -= 3) ziffern.insert(static_cast<size_t>(i), ",");
    // The sign goes on after grouping, so it is never counted as a digit.
    return (n < 0 ? "-" : "") + ziffern;
}

// A dash for 0, as the tables show empty values.
std::string zahl_oder_strich(long long n) { return n == 0 ? "–" : zahl(n); }

// Fills a fresh array from the catalogue and prints one markdown row per product, with the columns
// in the header's order.
void produkte_drucken() {
    std::array<Produkt, produkt_anzahl> produkte;
    katalog::produkte_anlegen(produkte);
    std::puts("| # | name | short name | inputs | production cost | producer group | shop | inhabitants per unit | "
              "unit cost | price | year | later years | body |");
    for (int i = 0; i < produkt_anzahl; ++i) {
        const Produkt& p = produkte[i];
        std::string eingaenge;
        // At most three inputs, ending at the first kein_produkt slot; each one is shown as
        // "amount × product index".
        for (int s = 0; s < 3 && p.eingaenge[s] != kein_produkt; ++s)
            eingaenge += (s ? ", " : "") + std::to_string(p.eingangsmengen[s]) + " × " + std::to_string(p.eingaenge[s]);
        std::string abschlag = "–";
        // A first year of 0 means no price cut, shown as a dash; otherwise both stages are
        // printed.
        if (p.abschlag_jahr[0] != 0)
            abschlag = "from " + std::to_string(p.abschlag_jahr[0]) + ": " + std::to_string(p.abschlag_prozent[0]) +
                       " %; from " + std::to_string(p.abschlag_jahr[1]) + ": " +
                       std::to_string(p.abschlag_prozent[1]) + " %";
        std::printf("| %d | %s | %s | %s | %s | %d | %s | %s | %s | %s | %d | %s | %d |\n", i, text(p.name).c_str(),
                    text(p.kurzname).c_str(), eingaenge.empty() ? "–" : eingaenge.c_str(), zahl(p.herstellkosten).c_str(),
                    p.hersteller, zahl_oder_strich(p.laden_typ).c_str(), zahl_oder_strich(p.einwohner_je_einheit).c_str(),
                    zahl_oder_strich(p.stueckkosten).c_str(), zahl_oder_strich(p.preis).c_str(), p.jahr,
                    abschlag.c_str(), p.aufbau);
    }
}

// The row index is the building code the tables list.
void gebaeude_drucken() {
    std::array<Gebaude_typ, gebaude_typ_anzahl> typen;
    katalog::gebaeudetypen_anlegen(typen);
    std::puts("| code | name | size (w × h) | price | picture suffix | colour pictures | catchment | year |");
    for (int i = 0; i < gebaude_typ_anzahl; ++i) {
        const Gebaude_typ& t = typen[i];
        std::printf("| %d | %s | %d × %d | %s | %s | %s | %s | %d |\n", i, text(t.name).c_str(), t.breite, t.hoehe,
                    zahl(t.preis).c_str(), text(t.bild_suffix).c_str(), t.farbig ? "yes" : "no",
                    zahl_oder_strich(t.einzugsbereich).c_str(), t.jahr);
    }
}

// The speed the shops show for a code.
int km_h(int code) { return code == 1 ? 50 : code * 40; }

// The model index chooses the codes shown: below 10, tempo_2 and tempo_rampe; 10..18, tempo and
// tempo_2; 19..21 and from 22 up, fixed texts chosen by tempo_2. km_h maps code 1 to 50 and any
// other code to code × 40, so code 3 gives 120.
std::string gezeigtes_tempo(int modell, const Fahrzeug_typ& t) {
    if (modell < 10) return std::to_string(km_h(t.tempo_2)) + "/" + std::to_string(km_h(t.tempo_rampe)) + " km/h";
    if (modell < 19) return std::to_string(km_h(t.tempo)) + "/" + std::to_string(km_h(t.tempo_2)) + " km/h";
    if (modell < 22) return t.tempo_2 == 1 ? "50 km/h" : "120 km/h";
    return t.tempo_2 == 4 ? "660 km/h" : t.tempo_2 == 6 ? "820 km/h" : "980 km/h";
}

void fahrzeuge_drucken() {
    std::array<Fahrzeug_typ, fahrzeug_typ_anzahl> typen;
    katalog::fahrzeugtypen_anlegen(typen);
    std::puts("| # | name | kind text | price | running cost per field | year | speed codes | shown speed |");
    for (int i = 0; i < fahrzeug_typ_anzahl; ++i) {
        const Fahrzeug_typ& t = typen[i];
        // Only the first ten types show a ramp code, the same ones gezeigtes_tempo reads
        // tempo_rampe for.
        const std::string rampe = i < 10 ? std::to_string(t.tempo_rampe) : "–";
        std::printf("| %d | %s | %s | %s | %d | %d | %d / %d / %s | %s |\n", i, text(t.name).c_str(),
                    text(t.art).c_str(), zahl(t.preis).c_str(), t.kosten_je_feld, t.jahr, t.tempo, t.tempo_2,
                    rampe.c_str(), gezeigtes_tempo(i, t).c_str());
    }
}

void ereignisse_drucken() {
    std::array<Ereignis, ereignis_anzahl> ereignisse;
    katalog::ereignisse_anlegen(ereignisse);
    std::puts("| # | start year | months | products (number: price while running → price restored) |");
    for (int i = 0; i < ereignis_anzahl; ++i) {
        const Ereignis& e = ereignisse[i];
        std::string produkte;
        // At most ereignis_produkte entries, ending at the first kein_produkt.
        for (size_t k = 0; k < ereignis_produkte && e.produkte[k] != kein_produkt; ++k)
            produkte += (k ? "; " : "") + std::to_string(e.produkte[k]) + ": " + zahl(e.preise[k]) + " → " +
                        zahl(e.normalpreise[k]);
        std::printf("| %d | %d | %d | %s |\n", i, e.start_jahr, e.dauer, produkte.empty() ? "–" : produkte.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view wahl = argc > 1 ? argv[1] : "alle";
    const bool alle = wahl == "alle";
    bool gedruckt = false;
    // Prints a section only if it was named or all were asked for, with a blank line before every
    // section but the first.
    auto abschnitt = [&](std::string_view name, void (*drucken)()) {
        if (!alle && wahl != name) return;
        if (gedruckt) std::puts("");
        drucken();
        gedruckt = true;
    };
    abschnitt("produkte", produkte_drucken);
    abschnitt("gebaeude", gebaeude_drucken);
    abschnitt("fahrzeuge", fahrzeuge_drucken);
    abschnitt("ereignisse", ereignisse_drucken);
    // A name that matches no section prints nothing and ends with the usage text and exit code 2.
    if (!gedruckt) {
        std::fprintf(stderr, "usage: %s [alle|produkte|gebaeude|fahrzeuge|ereignisse]\n", argv[0]);
        return 2;
    }
    return 0;
}
