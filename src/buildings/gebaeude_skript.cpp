/*
 * Serves the harness's "gebaeude" dump section and the halt, abriss and produkt commands, all
 * working on the global building list. gebaeude_zeilen walks slots 1..1023 and adds a stock line
 * for goods holders and line reports for shops. The dump then appends the answers of the last halt
 * and abriss. The commands parse their words with zahl and zahlen, reach a building through its
 * field's building number and call the building's own delivery, demolition-preview or product
 * methods. Registration resets the remembered answers.
 */
#include "buildings/gebaeude_skript.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "buildings/bestand.h"
#include "buildings/fabrik.h"
#include "buildings/gebaeude_liste.h"
#include "buildings/gebaeudeklassen.h"
#include "buildings/laden.h"
#include "land/karte.h"
#include "platform/headless/script.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"

namespace {

namespace skript = platform::script;

constexpr const char* abschnitt = "gebaeude";

// The answers of the last commands, for the harness's dump.
std::optional<int> letzte_haltantwort;
// Both stay empty until a command of that kind runs after registration, and the dump then leaves
// their line out.
std::optional<int> letzte_abrisskosten;

// A number only when from_chars consumes the whole word: "12" gives 12 and "-3" gives -3, but
// "12a", "", "+3" or a value beyond int give nothing.
std::optional<int> zahl(const std::string& wort) {
    int wert = 0;
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    if (fehler != std::errc{} || ende != wort.data() + wort.size()) return std::nullopt;
    return wert;
}

// Reads every word from `erstes` on as a number; empty when one is not.
std::optional<std::vector<int>> zahlen(const std::vector<std::string>& worte, size_t erstes) {
    std::vector<int> z;
    for (size_t i = erstes; i < worte.size(); ++i) {
        const std::optional<int> w = zahl(worte[i]);
        // All or nothing: one bad word discards the numbers already read.
        if (!w) return std::nullopt;
        z.push_back(*w);
    }
    return z;
}

// Raw producers 10..13, factories and the warehouse are the codes that get a stock line.
bool haelt_ware(int code) { return ist_rohstoff(code) || ist_fabrik(code) || code == code_lagerhalle; }

// "gebaeude N ware produkt P bestand p:z/n ... [foerder M ...]": a producer's, factory's or
// warehouse's product, every stock entry it answers for (reserved ones as p:0/1) and a raw producer's
// monthly outputs.
std::string warenzeile(int nummer, Gebaude_basis& g) {
    std::string z = "gebaeude " + std::to_string(nummer) + " ware produkt " + std::to_string(g.produkt()) + " bestand";
    for (int p = 0; p <= produkt_hoechstes; ++p) {
        // The pair starts at -1, and a product is printed only when bestand has overwritten the
        // numerator.
        int32_t zaehler = -1, nenner = -1;
        g.bestand(p, zaehler, nenner);
        if (zaehler != -1) z += " " + std::to_string(p) + ":" + std::to_string(zaehler) + "/" + std::to_string(nenner);
    }
    if (ist_rohstoff(g.typ)) {
        z += " foerder";
        // Code 13 reports three monthly outputs; every other raw producer reports one.
        for (int i = 0; i < (g.typ == 13 ? 3 : 1); ++i) z += " " + std::to_string(g.foerdermenge(i));
    }
    return z;
}

// "gebaeude N laden kunden K werbung W gewinn G monat M", then per product line with anything to show
// "gebaeude N linie P bedarf D verkauft V bestand z/n geliefert L erloes E gewinn G": this month's
// demand, sales, whole units delivered, revenue and profit of the line.
void ladenzeilen(std::vector<std::string>& z, int nummer, const Laden& v) {
    const std::string kopf = "gebaeude " + std::to_string(nummer);
    z.push_back(kopf + " laden kunden " + std::to_string(v.kunden) + " werbung " + std::to_string(v.werbestufe) +
                " gewinn " + std::to_string(v.gewinn_seit_bau) + " monat " + std::to_string(v.gewinn_monat));
    constexpr size_t jetzt = Laden::laufender_monat;
    for (size_t i = 0; i < static_cast<size_t>(v.art().linien); ++i) {
        const int p = v.art().erstes_produkt + static_cast<int>(i);
        const Bestand& b = v.lager[i];
        const int32_t bedarf = v.bedarfsverlauf[jetzt][i], verkauft = v.verkauft_monat[i];
        const int32_t geliefert = v.lieferverlauf[jetzt][i], gewinn = v.gewinnverlauf[jetzt][i];
        // A line whose five figures are all zero is left out.
        if (bedarf == 0 && verkauft == 0 && b.zaehler == 0 && geliefert == 0 && gewinn == 0) continue;
        // Revenue is rebuilt as profit plus units sold times unit cost, the reverse of verkaufen's
        // profit. For example, profit 300 with 10 sold at unit cost 50 gives 800, computed in 64
        // bits.
        const int64_t erloes = gewinn + int64_t{verkauft} * spieldaten->produkte[static_cast<size_t>(p)].stueckkosten;
        z.push_back(kopf + " linie " + std::to_string(p) + " bedarf " + std::to_string(bedarf) + " verkauft " +
                    std::to_string(verkauft) + " bestand " + std::to_string(b.zaehler) + "/" + std::to_string(b.nenner) +
                    " geliefert " + std::to_string(geliefert) + " erloes " + std::to_string(erloes) + " gewinn " +
                    std::to_string(gewinn));
    }
}

Gebaude_basis* gebaeude_auf(int x, int y) {
    // Null when no list exists or the field reports a negative code (no building). Otherwise it is
    // the slot of the field's building number, which may still be empty.
    if (gebaude_liste == nullptr || gebaeudecode_bei(x, y) < 0) return nullptr;
    return gebaude_liste->bei(feld_an(x, y).geb_num());
}

std::vector<std::string> dump() {
    std::vector<std::string> z;
    if (gebaude_liste != nullptr) z = gebaeude_zeilen(*gebaude_liste);
    if (letzte_haltantwort) z.push_back("halt antwort " + std::to_string(*letzte_haltantwort));
    if (letzte_abrisskosten) z.push_back("abriss kosten " + std::to_string(*letzte_abrisskosten));
    return z;
}

// A shared command as a game command of the harness: its fault, or nothing.
template <Befehlsergebnis (*befehl)(const std::vector<std::string>&)>
std::string spielbefehl(const std::vector<std::string>& worte, const std::filesystem::path&) {
    // The printed lines and the script path are dropped; only the fault reaches the harness, empty
    // on success.
    return befehl(worte).fehler;
}

}  // namespace

void gebaeude_skript_anmelden() {
    letzte_haltantwort.reset();
    letzte_abrisskosten.reset();
    skript::set_dump_section(abschnitt, dump);
    skript::set_game_command("halt", spielbefehl<halt_befehl>);
    skript::set_game_command("abriss", spielbefehl<abriss_befehl>);
}

void gebaeude_skript_abmelden() {
    skript::remove_dump_section(abschnitt);
    skript::remove_game_command("halt");
    skript::remove_game_command("abriss");
}

std::vector<std::string> gebaeude_zeilen(const Gebaude_liste& liste) {
    // The first line is a placeholder, overwritten with the count once the walk ends.
    std::vector<std::string> z{""};
    int anzahl = 0;
    for (int nummer = 1; nummer <= Gebaude_liste::hoechste_nummer; ++nummer) {
        Gebaude_basis* g = liste.bei(nummer);
        if (g == nullptr) continue;
        ++anzahl;
        std::string zeile = "gebaeude " + std::to_string(nummer) + " code " + std::to_string(g->typ) + " besitzer " +
                            std::to_string(g->besitzer) + " bei " + std::to_string(g->x) + " " + std::to_string(g->y);
        if (ist_bahnterminal(g->typ)) zeile += " spuren " + std::to_string(g->anzahl());
        if (const char* name = g->name()) zeile += " name \"" + std::string(name) + "\"";
        z.push_back(zeile);
        if (haelt_ware(g->typ)) z.push_back(warenzeile(nummer, *g));
        // A shop is found by its class, not its code, so every object derived from Laden adds line
        // reports.
        if (const auto* v = dynamic_cast<const Laden*>(g)) ladenzeilen(z, nummer, *v);
    }
    z.front() = "gebaeude anzahl " + std::to_string(anzahl);
    return z;
}

Befehlsergebnis halt_befehl(const std::vector<std::string>& worte) {
    constexpr const char* form = "expected: halt X Y entladen P N | halt X Y laden P N [FIRMA]";
    // worte holds the arguments without the command name: worte[2] is the kind, and every other
    // word must be a number.
    if (worte.size() < 5 || (worte[2] != "entladen" && worte[2] != "laden")) return {form, {}};
    const bool entladen = worte[2] == "entladen";
    std::vector<std::string> ohne_art = worte;
    ohne_art.erase(ohne_art.begin() + 2);
    const std::optional<std::vector<int>> z = zahlen(ohne_art, 0);
    // Unloading takes exactly four numbers, loading four or five. For example, "3 4 laden 7 2 1"
    // becomes 3 4 7 2 1 with company 1, while the same words with entladen are refused.
    if (!z || (z->size() != 4 && (entladen || z->size() != 5))) return {form, {}};
    const int x = (*z)[0], y = (*z)[1], produkt = (*z)[2], menge = (*z)[3];
    const int firma = z->size() == 5 ? (*z)[4] : 0;
    Gebaude_basis* station = gebaeude_auf(x, y);
    if (station == nullptr || !ist_station(station->typ))
        return {"no station on field " + std::to_string(x) + " " + std::to_string(y), {}};
    // The catchment is rebuilt before every delivery or load, so the station acts on the map as it
    // stands.
    station->einzugsgebiet_aufbauen();
    int antwort = 0;
    if (entladen) {
        // The goods are delivered as one part, then the station's own turn runs on the new stock.
        antwort = station->ware_annehmen(produkt, menge, 1);
        station->takt();
    } else {
        // Loading passes zero parts, with the company as the fourth argument.
        antwort = station->ware_abgeben(produkt, menge, 0, firma);
    }
    letzte_haltantwort = antwort;
    return {{}, {std::to_string(antwort)}};
}

Befehlsergebnis abriss_befehl(const std::vector<std::string>& worte) {
    const std::optional<std::vector<int>> z = zahlen(worte, 0);
    if (!z || (z->size() != 2 && z->size() != 4)) return {"expected: abriss X1 Y1 [X2 Y2]", {}};
    const int x1 = (*z)[0], y1 = (*z)[1];
    const int x2 = z->size() == 4 ? (*z)[2] : x1, y2 = z->size() == 4 ? (*z)[3] : y1;
    if (!auf_der_karte(x1, y1) || !auf_der_karte(x2, y2)) return {"the rectangle must lie on the map", {}};
    // The corners may come in any order and are sorted into xa..xb and ya..yb.
    const int xa = std::min(x1, x2), xb = std::max(x1, x2), ya = std::min(y1, y2), yb = std::max(y1, y2);
    if (gebaude_liste == nullptr) return {"no building list", {}};

    // The preview: every mark cleared, then each field not yet counted asks its building.
    for (Feld& f : spieldaten->felder) f.laenge_setzen(0);
    for (auto& g : gebaude_liste->gebaeude)
        if (g) g->abriss_zuruecksetzen();
    int64_t kosten = 0;
    // kosten turns -1 at the first refusing building, and both loops then stop. For example, two
    // harbours give 9500 + 9500 = 19000, but a busy one ends the sum at -1. A field whose mark is
    // no longer 0 is skipped, so a building whose preview marks its footprint is counted once.
    for (int x = xa; x <= xb && kosten >= 0; ++x)
        for (int y = ya; y <= yb && kosten >= 0; ++y) {
            if (feld_an(x, y).laenge() != 0) continue;
            Gebaude_basis* g = gebaeude_auf(x, y);
            if (g == nullptr) continue;
            const int k = g->abrisskosten(x, y);
            kosten = k < 0 ? -1 : kosten + k;
        }
    // The 64-bit sum is kept as int for the dump.
    letzte_abrisskosten = static_cast<int>(kosten);
    // A refusal prints -1 and demolishes nothing.
    if (kosten < 0) return {{}, {std::to_string(kosten)}};
    // Each field whose building still stands passes that building's number to the list, so a
    // building across several fields is reached from each of them.
    for (int x = xa; x <= xb; ++x)
        for (int y = ya; y <= yb; ++y)
            if (gebaeude_auf(x, y) != nullptr) gebaude_liste->abreissen(feld_an(x, y).geb_num());
    // As after the tool's release, the view shows the cleared fields.
    spieldaten->landschaft_neu = 1;
    spieldaten->objekte_neu = 1;
    fenster::ansicht_aktualisieren();
    return {{}, {std::to_string(kosten)}};
}

Befehlsergebnis produkt_befehl(const std::vector<std::string>& worte) {
    const std::optional<std::vector<int>> z = zahlen(worte, 0);
    if (!z || z->size() != 3) return {"expected: produkt X Y P", {}};
    const int x = (*z)[0], y = (*z)[1], produkt = (*z)[2];
    Gebaude_basis* g = gebaeude_auf(x, y);
    // Both the object and the field's code must be a factory; the code also selects the product
    // range.
    if (g == nullptr || !ist_fabrik(gebaeudecode_bei(x, y))) return {"no factory on field " + std::to_string(x) + " " + std::to_string(y), {}};
    const Fabrikart& art = *fabrikart(gebaeudecode_bei(x, y));
    if (produkt < art.erstes_produkt || produkt > art.letztes_produkt) return {"the factory makes none of product " + std::to_string(produkt), {}};
    // The owner is checked after the range, so an out-of-range product is reported first.
    if (g->besitzer != besitzer_spieler) return {"only the player's own factories", {}};
    if (g->produkt() == produkt) return {};
    g->produkt_setzen(produkt);
    // The map shows each factory's product.
    spieldaten->objekte_neu = 1;
    fenster::ansicht_aktualisieren();
    return {};
}
