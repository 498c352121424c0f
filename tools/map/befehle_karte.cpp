// The map itself: fixtures, level files, field bits, grids, the terrain check, the kind of play, the
// brush, money, statistics and the rivals' states.
#include <algorithm>
#include <array>
#include <fstream>
#include <map>

#include "app/id_befehle.h"
#include "buildings/gebaeude_errichten.h"
#include "kartenlabor.h"
#include "land/feld_namen.h"
#include "land/gelaende_pruefung.h"
#include "land/kartenvorlage.h"
#include "platform/core/game_files.h"
#include "platform/core/game_random.h"
#include "state/binary_stream.h"
#include "state/level_datei.h"
#include "state/level_laden_speichern.h"
#include "state/levelparameter.h"
#include "state/spielstand_slots.h"
#include "state/statistik.h"

namespace {

std::string datei_lesen(const std::filesystem::path& pfad) {
    std::string fehler;
    // read_tool_input fills `fehler` when it yields nothing; the message goes out with the path in
    // front.
    auto inhalt = platform::read_tool_input(pfad, fehler);
    if (!inhalt) throw Laborfehler(pfad.string() + ": " + fehler);
    return std::move(*inhalt);
}

// A whole fixture file, or one of its lines on the map as it is.
void vorlage_anwenden(Labor& l, std::string_view text, bool ganz) {
    // The fixture writes into the game's fields and defaults through two callbacks for buildings
    // and cities, and may set the month and year through the two pointers.
    const Vorlage ziel{l.welt.spiel().felder, l.welt.vorgaben(), vorlagengebaeude_setzen, vorlagenstadt_setzen,
                       &l.welt.spiel().monat, &l.welt.spiel().jahr};
    // A whole file goes through vorlage_lesen and its error carries the file's line number; a
    // single line goes through vorlage_zeilen and its error is the message alone.
    const auto fehler = ganz ? vorlage_lesen(text, ziel) : vorlage_zeilen(text, ziel);
    if (fehler) throw Laborfehler((ganz ? "fixture line " + std::to_string(fehler->zeile) + ": " : "") + fehler->meldung);
}

// Level files live in the game's program folder: the output folder over the script's folder.
std::string spielpfad(const std::string& name) {
    // Slashes become backslashes under a fixed folder: "maps/a.lvl" ends as that folder followed
    // by "maps\a.lvl".
    std::string pfad = "C:\\ZARNOVEK\\" + name;
    for (char& c : pfad)
        if (c == '/') c = '\\';
    return pfad;
}

std::string zeilen(const std::vector<std::string>& woerter) {
    std::string s;
    // Words joined by single spaces; no words give the empty string.
    for (const std::string& w : woerter) s += (s.empty() ? "" : " ") + w;
    return s;
}

void fixture(Labor& l, Argumente& a) {
    const std::string name = a.wort("the fixture file");
    a.fertig();
    // A new map holds no building or city of the old one.
    l.welt.gebaeude().alle_loeschen();
    l.welt.staedte().alle_loeschen();
    // The file is looked up relative to the script's folder.
    vorlage_anwenden(l, datei_lesen(l.skriptordner / name), true);
}

void set(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y");
    // No fertig here: rest() takes every word left and turns them into one fixture line "feld X Y
    // NAME=VALUE ...".
    vorlage_anwenden(l, "feld " + std::to_string(x) + " " + std::to_string(y) + " " + zeilen(a.rest()), false);
}

void set_all(Labor& l, Argumente& a) {
    const std::string name = a.wort("the bit field");
    const int wert = a.zahl("the value");
    a.fertig();
    // One fixture line "alle NAME VALUE" setting that bit field on every field.
    vorlage_anwenden(l, "alle " + name + " " + std::to_string(wert), false);
}

void field(Labor& l, Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y");
    a.fertig();
    const Feld& f = l.feld(x, y);
    std::string zeile;
    const auto dazu = [&](std::span<const Feld_bitfeld> bits) {
        // Only nonzero values are listed, as "name=value", from the basic bits and then the
        // reading of word 8 that fits this field.
        for (const Feld_bitfeld& b : bits)
            if (const int wert = (f.*b.lesen)(); wert != 0) zeile += " " + std::string(b.name) + "=" + std::to_string(wert);
    };
    dazu(feld_grundbits());
    dazu(wort8_lesart(f));
    // substr(1) drops the leading space; a field with every listed value zero prints "-".
    l.drucken(zeile.empty() ? "-" : zeile.substr(1));
}

void grid(Labor& l, Argumente& a) {
    const std::string name = a.wort("the bit field");
    const Feld_bitfeld* bit = feld_bitfeld(name);
    if (bit == nullptr) throw Laborfehler("no field bit named " + name);
    // ueber_bereich reads the area and prints one character per field, chosen by vorlagen_zeichen
    // from that bit's value.
    ueber_bereich(l, a, [&](int x, int y) { return std::string(1, vorlagen_zeichen((l.feld(x, y).*bit->lesen)())); });
}

void check(Labor& l, Argumente& a) {
    Pruefbereich bereich;
    if (const auto ecke = a.paar("area")) {
        const int b = a.zahl("width"), h = a.zahl("height");
        // The corners are inclusive: "area 10 20 3 2" checks 10,20 through 12,21; without "area"
        // the default Pruefbereich is used.
        bereich = {ecke->first, ecke->second, ecke->first + b - 1, ecke->second + h - 1};
    }
    a.fertig();
    const std::vector<std::string> befunde = gelaende_pruefen(l.welt.spiel().felder, l.welt.vorgaben(), bereich);
    // "check ok" only when there are no findings; otherwise each finding gets its own line.
    if (befunde.empty()) l.drucken("check ok");
    for (const std::string& b : befunde) l.drucken(b);
}

void load(Labor& l, Argumente& a) {
    const std::string name = a.wort("the level file");
    Ladeart art = Ladeart::spielstand;
    if (a.schalter("level")) art = Ladeart::level;
    // Both switches are read; if a script gives both, "mission" is tested last and wins.
    if (a.schalter("mission")) art = Ladeart::mission;
    a.fertig();
    const Ladeergebnis e = level_laden(spielpfad(name), art);
    l.drucken(e == Ladeergebnis::geladen ? "geladen" : e == Ladeergebnis::beschaedigt ? "beschaedigt" : "abgebrochen");
    // Only a damaged file is read again, and level_pruefen gives the reason; if that read yields
    // nothing, no reason line follows.
    if (e != Ladeergebnis::beschaedigt) return;
    if (const auto bytes = platform::game_files().read_whole(spielpfad(name), platform::FileKind::level))
        l.drucken("grund: " + level_pruefen(*bytes, art, false).grund);
}

void save(Labor& l, Argumente& a) {
    const std::string name = a.wort("the level file");
    a.fertig();
    // Silent on success; only a failed save prints.
    if (level_speichern(spielpfad(name)) != Speicherergebnis::gespeichert) l.drucken("nicht gespeichert");
}


// The goal and kind of the level about to be saved: a mission or career level for the result scripts.
void level(Labor& l, Argumente& a) {
    Spieldaten& d = l.welt.spiel();
    // Each key is optional and an absent one leaves its value as it was; values land in the game
    // data, the global levelparameter or the statistics.
    if (const auto w = a.wert("spielart")) d.spielart = *w;
    if (const auto w = a.wert("karriere")) levelparameter.karriere = static_cast<uint16_t>(*w);
    if (const auto w = a.wert("endjahr")) levelparameter.endjahr = *w;
    if (const auto w = a.wert("endkapital")) levelparameter.endkapital = *w;
    if (const auto w = a.wert("stimmen")) levelparameter.vorstandsstimmen = *w;
    if (const auto w = a.wert("gesamtstimmen")) d.vorstandsstimmen = *w;
    if (const auto w = a.wert("jahr")) d.jahr = *w;
    // One value fills every entry of the goal counts.
    if (const auto w = a.wert("ziele")) levelparameter.anzahl.fill(*w);
    if (const auto w = a.wert("vorjahresgewinn")) statistik.gewinn_summe[0].letztes_jahr = *w;
    if (const auto w = a.wert("ereignis")) levelparameter.scenarionummer = *w;
    a.fertig();
}

// A text file (a title or a briefing) in the program folder: the words joined by spaces, "\n" a line
// end and "\xNN" any byte, so that umlauts in the Windows code page and long lines can be written.
void text(Labor&, Argumente& a) {
    const std::string name = a.wort("the text file");
    std::string roh;
    for (const std::string& w : a.rest()) roh += (roh.empty() ? "" : " ") + w;
    std::string inhalt;
    for (size_t i = 0; i < roh.size(); ++i) {
        // "\n" becomes a CR LF pair and skips the n.
        if (roh[i] == '\\' && i + 1 < roh.size() && roh[i + 1] == 'n') {
            inhalt += "\r\n";
            ++i;
        } else if (roh[i] == '\\' && i + 3 < roh.size() && roh[i + 1] == 'x') {
            // The two characters after "x" are read as hex and become one byte; i moves past the x
            // and both digits.
            inhalt += static_cast<char>(std::stoi(roh.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            inhalt += roh[i];
        }
    }
    // The joined and decoded text goes to the program folder through spielpfad.
    if (beschreibung_schreiben(spielpfad(name), inhalt) != Speicherergebnis::gespeichert)
        throw Laborfehler("cannot write " + name);
}

void save_seed(Labor& l, Argumente& a) {
    const std::string name = a.wort("the seed file");
    const int art = a.zahl("the mode byte");
    a.fertig();
    // The level is serialized in memory first and saat_schreiben packs it.
    saat_schreiben(l, name, art, level_bytes(l));
}

}  // namespace

// The game data written by level_schreiben into a memory file, returned as its bytes.
std::vector<uint8_t> level_bytes(Labor& l) {
    MemoryFile datei;
    BinaryWriter aus(datei);
    level_schreiben(aus, l.welt.spiel());
    return datei.bytes();
}

void saat_schreiben(Labor& l, const std::string& name, int art, std::span<const uint8_t> level) {
    // The level is taken as a 32-byte head, then feld_anzahl fields of feld_groesse bytes, then
    // the rest.
    constexpr size_t kopf = 32, karte = static_cast<size_t>(feld_anzahl) * feld_groesse;
    const auto& felder = l.welt.spiel().felder;
    std::map<std::array<uint8_t, feld_groesse>, int> haeufigkeit;
    // Counts each distinct field byte pattern; the most frequent becomes the background written
    // once.
    for (const Feld& f : felder) ++haeufigkeit[f.bytes];
    // max_element keeps the first maximum, so on a tie the pattern that sorts lowest in the map
    // wins.
    const auto grund = std::max_element(haeufigkeit.begin(), haeufigkeit.end(),
                                        [](const auto& x, const auto& y) { return x.second < y.second; })->first;

    MemoryFile saat;
    BinaryWriter s(saat);
    // Layout: mode byte, level head, background pattern, count of other fields, then index and
    // bytes for each, then the level's tail.
    s.write_u8(static_cast<uint8_t>(art));
    s.write_bytes(std::span(level).first(kopf));
    s.write_bytes(grund);
    // The count equals the entries the loop writes: if all but 96 fields match the background, 96
    // index-and-bytes pairs follow.
    s.write_u32(static_cast<uint32_t>(feld_anzahl - haeufigkeit[grund]));
    for (size_t i = 0; i < felder.size(); ++i) {
        if (felder[i].bytes == grund) continue;
        s.write_u32(static_cast<uint32_t>(i));
        s.write_bytes(felder[i].bytes);
    }
    s.write_bytes(std::span(level).subspan(kopf + karte));
    // Written to the output folder; the stream's state after the write tells whether it succeeded.
    std::ofstream raus(l.ausgabeordner / name, std::ios::binary);
    raus.write(reinterpret_cast<const char*>(saat.bytes().data()), static_cast<std::streamsize>(saat.bytes().size()));
    if (!raus) throw Laborfehler("cannot write " + (l.ausgabeordner / name).string());
}

namespace {

void editor(Labor& l, Argumente& a) {
    const std::string an = a.wort("on or off");
    a.fertig();
    if (an != "on" && an != "off") throw Laborfehler("editor takes on or off, not " + an);
    // "on" selects the editor kind of play, "off" free play.
    l.welt.spiel().spielart = an == "on" ? Spielart::editor : Spielart::frei;
}

// The panel's city-traffic command, switching to the state asked for.
void stadtverkehr(Labor& l, Argumente& a) {
    const std::string an = a.wort("on or off");
    a.fertig();
    if (an != "on" && an != "off") throw Laborfehler("stadtverkehr takes on or off, not " + an);
    // The panel command is only issued when the current state differs, so asking for the state
    // already set changes nothing.
    if ((l.welt.spiel().opt_stadtverkehr == 1) != (an == "on")) l.welt.panel().befehl_ausfuehren(ID_STADTVERKEHR);
}

void brush(Labor& l, Argumente& a) {
    const int n = a.zahl("the brush size");
    a.fertig();
    // Sizes 1 and 3 through 6 are taken; 2 and anything else are refused.
    if (n != 1 && (n < 3 || n > 6)) throw Laborfehler("the brush size is 1 or 3..6");
    l.welt.panel().pinsel = n;
}

void money(Labor& l, Argumente& a) {
    auto& geld = l.welt.spiel().geld;
    // "set COMPANY AMOUNT" overwrites that company's money first; all four accounts are printed
    // either way.
    if (const auto konto = a.paar("set")) {
        if (konto->first < 0 || konto->first > 3) throw Laborfehler("companies are 0..3");
        geld[static_cast<size_t>(konto->first)] = konto->second;
    }
    a.fertig();
    l.drucken("geld " + std::to_string(geld[0]) + " " + std::to_string(geld[1]) + " " + std::to_string(geld[2]) + " " +
              std::to_string(geld[3]));
}

int firma_lesen(Argumente& a) {
    const int firma = a.zahl("the company");
    // Bounded by firmen_anzahl; the message names 0..3.
    if (firma < 0 || firma >= firmen_anzahl) throw Laborfehler("companies are 0..3");
    return firma;
}

int bilanzzeile_lesen(Argumente& a) {
    const int zeile = a.zahl("the balance row");
    // Bounded by Bilanzzeile::anzahl; the message names 0..7.
    if (zeile < 0 || zeile >= Bilanzzeile::anzahl) throw Laborfehler("balance rows are 0..7");
    return zeile;
}

// The statistics the terrain, house and way bookings touch, by the names the screens give them.
void stats(Labor& l, Argumente& a) {
    const int firma = firma_lesen(a);
    a.fertig();
    const auto f = static_cast<size_t>(firma);
    const auto zahl = [](int64_t v) { return std::to_string(v); };
    // The first line holds the year's totals and the running month's costs, value and network.
    l.drucken("jahresgewinn " + zahl(statistik.gewinn_summe[f].dieses_jahr) + " gesamtgewinn " +
              zahl(statistik.kasse_summe[f].dieses_jahr) + " gesamtkosten " + zahl(statistik.ausgaben_monat[f][laufend]) +
              " firmenwert " + zahl(statistik.wert_monat[f][laufend]) + " streckennetz " +
              zahl(statistik.wege_monat[f][laufend]));
    // The second line holds this year's way-building, demolition and terrain rows.
    l.drucken("bilanz wegebau " + zahl(statistik.bilanz[Bilanzzeile::wege][f].dieses_jahr) + " abriss " +
              zahl(statistik.bilanz[Bilanzzeile::abriss][f].dieses_jahr) + " gelaende " +
              zahl(statistik.bilanz[Bilanzzeile::gelaende][f].dieses_jahr));
}

// The bookings of the statistics by their own names, so a script can write a company's years the way
// play would leave them; the rivals' own building books nothing yet.
void ausgabe(Labor&, Argumente& a) {
    // Arguments come in the order COMPANY AMOUNT ROW and go straight to ausgabe_buchen.
    const int firma = firma_lesen(a), betrag = a.zahl("the amount"), zeile = bilanzzeile_lesen(a);
    a.fertig();
    ausgabe_buchen(firma, betrag, zeile);
}

void kauf(Labor&, Argumente& a) {
    const int firma = firma_lesen(a), preis = a.zahl("the price"), zeile = bilanzzeile_lesen(a);
    // The count comes last, after the row, matching "COMPANY PRICE ROW COUNT".
    const int stueck = a.zahl("the count");
    a.fertig();
    kauf_buchen(firma, preis, zeile, stueck);
}

void einnahme(Labor&, Argumente& a) {
    const int firma = firma_lesen(a), betrag = a.zahl("the amount"), laden = a.zahl("the shop type");
    // The shop type is passed on as read; only the company is range-checked.
    a.fertig();
    einnahme_buchen(firma, betrag, laden);
}

void seed(Labor&, Argumente& a) {
    const int s = a.zahl("the seed");
    a.fertig();
    // The seed is cast to uint32_t, so a negative number gives its wrapped unsigned value.
    platform::zufall_start(static_cast<uint32_t>(s));
}

// Map commands by name with their argument patterns; kartenbefehle hands the table out as a span.
constexpr Laborbefehl befehle[] = {
    {"fixture", "FILE", fixture},
    {"load", "FILE [level|mission]", load},
    {"save", "FILE", save},
    {"save-seed", "FILE MODE", save_seed},
    {"level", "[spielart N] [karriere W] [endjahr Y] [endkapital K] [stimmen V] [gesamtstimmen V] [jahr Y] [ziele N] [vorjahresgewinn G] [ereignis K]", level},
    {"text", "FILE TEXT", text},
    {"set", "X Y NAME=VALUE ...", set},
    {"set-all", "NAME VALUE", set_all},
    {"field", "X Y", field},
    {"grid", "NAME X Y WIDTH HEIGHT", grid},
    {"check", "[area X Y WIDTH HEIGHT]", check},
    {"editor", "on|off", editor},
    {"stadtverkehr", "on|off", stadtverkehr},
    {"brush", "N", brush},
    {"money", "[set COMPANY AMOUNT]", money},
    {"stats", "COMPANY", stats},
    {"ausgabe_buchen", "COMPANY AMOUNT ROW", ausgabe},
    {"kauf_buchen", "COMPANY PRICE ROW COUNT", kauf},
    {"einnahme_buchen", "COMPANY AMOUNT SHOP_TYPE", einnahme},
    {"seed", "N", seed},
};

}  // namespace

std::span<const Laborbefehl> kartenbefehle() { return befehle; }
