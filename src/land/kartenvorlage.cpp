/*
 * Reads a fixture text into a map and optional game targets. The Leser constructor splits the text
 * into lines, and lesen sends each line that is not blank or a comment to the handler named by its
 * first word in the befehle table. Field values are written at once through setzen. City and
 * building lines are only collected, and gebaeude_setzen places them after the optional derivation
 * of slope shape and ground. Any Fehler thrown on the way is caught in the file's own lesen
 * function, which reports the line count reached so far as the faulty line.
 */
#include "land/kartenvorlage.h"

#include <charconv>
#include <functional>
#include <utility>
#include <vector>

#include "land/feld_namen.h"
#include "land/gelaende_regeln.h"
#include "state/vorgabedaten.h"

namespace {

// A character's index is its value: '5' is 5, 'a' is 10, 'A' is 36. Layers also read '.' as 0, and
// vorlagen_zeichen writes 0 as '.'.
constexpr std::string_view ziffern = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view leerraum = " \t\r";

// A string of only spaces, tabs or carriage returns gives an empty view, so CRLF text trims like
// LF text.
std::string_view ohne_rand(std::string_view s) {
    const size_t a = s.find_first_not_of(leerraum);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(leerraum) - a + 1);
}

// Runs of blanks separate words, and no empty word is produced. An empty or blank line gives an
// empty vector.
std::vector<std::string_view> woerter(std::string_view zeile) {
    std::vector<std::string_view> w;
    for (size_t i = 0; i < zeile.size();) {
        const size_t a = zeile.find_first_not_of(leerraum, i);
        if (a == std::string_view::npos) break;
        const size_t e = std::min(zeile.find_first_of(leerraum, a), zeile.size());
        w.push_back(zeile.substr(a, e - a));
        i = e;
    }
    return w;
}

class Leser {
public:
    // Scanning to i == size keeps a last line without a newline. Text ending in '\n' yields one
    // extra empty line, which lesen skips. Both "given" vectors start all false.
    Leser(std::string_view text, const Vorlage& ziel) : ziel_(ziel), gegeben_form_(feld_anzahl), gegeben_boden_(feld_anzahl) {
        for (size_t i = 0; i <= text.size();) {
            const size_t e = std::min(text.find('\n', i), text.size());
            zeilen_.push_back(text.substr(i, e - i));
            i = e + 1;
        }
    }

    void lesen();
    void ableiten();

    // Faults are thrown as the text of the message and caught by vorlage_lesen with the line.
    struct Fehler {
        std::string meldung;
    };
    // naechste_ is advanced before a line is handled, so it equals that line's 1-based number. For
    // example, a fault on the first line reports 1.
    int zeile() const { return static_cast<int>(naechste_); }

    void alle(const std::vector<std::string_view>& w);
    void bereich(const std::vector<std::string_view>& w);
    void ebene(const std::vector<std::string_view>& w);
    void feld(const std::vector<std::string_view>& w);
    void stadt(const std::vector<std::string_view>& w);
    void gebaeude(const std::vector<std::string_view>& w);
    void monat(const std::vector<std::string_view>& w);
    void jahr(const std::vector<std::string_view>& w);
    // The cities, then the buildings of the lines read, in their order: buildings register with the
    // cities and stations are named after them.
    void gebaeude_setzen();

private:
    // The whole word must be a decimal int. An empty word, trailing characters or an out-of-range
    // value is refused.
    int zahl(std::string_view wort) const {
        int wert = 0;
        const auto [p, ec] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
        if (ec != std::errc{} || p != wort.data() + wort.size()) throw Fehler{"not a number: " + std::string(wort)};
        return wert;
    }
    const Feld_bitfeld& bitfeld(std::string_view name) const {
        const Feld_bitfeld* b = feld_bitfeld(name);
        if (b == nullptr) throw Fehler{"no field bit named " + std::string(name)};
        return *b;
    }
    // Fields are stored x-major, index x * karten_groesse + y. Setting the slope or ground bit
    // marks the field as given, so ableiten leaves it alone.
    void setzen(int x, int y, const Feld_bitfeld& b, int wert) {
        if (wert < 0 || wert > b.hoechstwert)
            throw Fehler{std::string(b.name) + " holds 0.." + std::to_string(b.hoechstwert) + ", not " + std::to_string(wert)};
        const size_t i = static_cast<size_t>(x * karten_groesse + y);
        (ziel_.karte[i].*b.setzen)(wert);
        if (b.name == "teile_diff") gegeben_form_[i] = true;
        if (b.name == "teile_art") gegeben_boden_[i] = true;
    }

    const Vorlage& ziel_;
    std::vector<std::string_view> zeilen_;
    size_t naechste_ = 0;
    // The area of the last 'bereich' line. A width of -1 means no area yet.
    int bx_ = 0, by_ = 0, bb_ = -1, bh_ = -1;
    std::vector<bool> gegeben_form_, gegeben_boden_;
    std::vector<std::pair<size_t, Vorlagengebaeude>> gebaeude_;  // with the number of the line's successor
    std::vector<std::pair<size_t, Vorlagenstadt>> staedte_;
};

// The words from `ab` on, joined by single spaces.
std::string rest(const std::vector<std::string_view>& w, size_t ab) {
    std::string text;
    for (size_t i = ab; i < w.size(); ++i) text += (i > ab ? " " : "") + std::string(w[i]);
    return text;
}

struct Befehl {
    std::string_view wort;
    // With 0, the handler checks the word count itself.
    size_t woerter;  // words after the first; 0: any number
    void (Leser::*ausfuehren)(const std::vector<std::string_view>&);
};

void Leser::alle(const std::vector<std::string_view>& w) {
    const Feld_bitfeld& b = bitfeld(w[1]);
    const int wert = zahl(w[2]);
    for (int x = 0; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y) setzen(x, y, b, wert);
}

// Both corners must be on the map. For example, 'bereich 10 20 3 2' covers x 10..12 and y 20..21.
void Leser::bereich(const std::vector<std::string_view>& w) {
    const int x = zahl(w[1]), y = zahl(w[2]), b = zahl(w[3]), h = zahl(w[4]);
    if (b < 1 || h < 1 || !auf_der_karte(x, y) || !auf_der_karte(x + b - 1, y + h - 1))
        throw Fehler{"the area must lie on the map and hold a field"};
    bx_ = x;
    by_ = y;
    bb_ = b;
    bh_ = h;
}

// The next H lines are taken raw, so blank or '#' lines there count as rows. Each row is one y,
// and its characters are successive x.
void Leser::ebene(const std::vector<std::string_view>& w) {
    if (bb_ < 0) throw Fehler{"a layer needs a 'bereich' line first"};
    const Feld_bitfeld& b = bitfeld(w[1]);
    for (int j = 0; j < bh_; ++j) {
        if (naechste_ >= zeilen_.size()) throw Fehler{"the layer ends after " + std::to_string(j) + " of " + std::to_string(bh_) + " lines"};
        const std::string_view reihe = ohne_rand(zeilen_[naechste_++]);
        if (static_cast<int>(reihe.size()) != bb_)
            throw Fehler{"a layer line holds " + std::to_string(bb_) + " characters, not " + std::to_string(reihe.size())};
        for (int i = 0; i < bb_; ++i) {
            const char c = reihe[static_cast<size_t>(i)];
            // With the area above, the row ".1a" sets (10,20)=0, (11,20)=1 and (12,20)=10.
            const size_t wert = c == '.' ? 0 : ziffern.find(c);
            if (wert == std::string_view::npos) throw Fehler{std::string("no value is written '") + c + "'"};
            setzen(bx_ + i, by_ + j, b, static_cast<int>(wert));
        }
    }
}

void Leser::feld(const std::vector<std::string_view>& w) {
    const int x = zahl(w[1]), y = zahl(w[2]);
    if (!auf_der_karte(x, y)) throw Fehler{"the field lies off the map"};
    if (w.size() < 4) throw Fehler{"'feld' needs X Y and at least one NAME=WERT"};
    // Each pair splits at its first '='. A later pair naming the same bit overwrites the earlier
    // one.
    for (size_t i = 3; i < w.size(); ++i) {
        const size_t gleich = w[i].find('=');
        if (gleich == std::string_view::npos) throw Fehler{"expected NAME=WERT, not " + std::string(w[i])};
        setzen(x, y, bitfeld(w[i].substr(0, gleich)), zahl(w[i].substr(gleich + 1)));
    }
}

void Leser::stadt(const std::vector<std::string_view>& w) {
    if (!ziel_.stadt) throw Fehler{"cities need the game's city list"};
    if (w.size() < 4) throw Fehler{"'stadt' needs INDEX X Y [NAME]"};
    // The stored line number is the one reported if placing the city fails later. A missing name
    // gives an empty string.
    staedte_.emplace_back(naechste_, Vorlagenstadt{zahl(w[1]), zahl(w[2]), zahl(w[3]), rest(w, 4)});
}

void Leser::gebaeude(const std::vector<std::string_view>& w) {
    if (!ziel_.gebaeude) throw Fehler{"buildings need the game's building list"};
    if (w.size() < 4) throw Fehler{"'gebaeude' needs CODE X Y"};
    Vorlagengebaeude g{zahl(w[1]), zahl(w[2]), zahl(w[3])};
    if (!auf_der_karte(g.x, g.y)) throw Fehler{"the field lies off the map"};
    // The options come as key-value pairs. 'name' takes the rest of the line, so it must come
    // last. A repeated key keeps its last value. For example, "gebaeude 5 10 12 spuren 2 name Nord
    // Bahnhof" gives 2 tracks and the name "Nord Bahnhof".
    for (size_t i = 4; i < w.size(); i += 2) {
        if (i + 1 >= w.size()) throw Fehler{"missing the value after " + std::string(w[i])};
        if (w[i] == "name") {
            g.name = rest(w, i + 1);
            break;
        }
        const int wert = zahl(w[i + 1]);
        if (w[i] == "stadt")
            g.stadt = wert;
        else if (w[i] == "spuren")
            g.spuren = wert;
        else if (w[i] == "besitzer")
            g.besitzer = wert;
        else if (w[i] == "produkt")
            g.produkt = wert;
        else
            throw Fehler{"expected stadt, spuren, besitzer, produkt or name, not " + std::string(w[i])};
    }
    gebaeude_.emplace_back(naechste_, g);
}

void Leser::monat(const std::vector<std::string_view>& w) {
    if (ziel_.monat == nullptr) throw Fehler{"the month needs the game state"};
    const int m = zahl(w[1]);
    if (m < 0 || m > 11) throw Fehler{"months are 0..11"};
    *ziel_.monat = m;
}

void Leser::jahr(const std::vector<std::string_view>& w) {
    if (ziel_.jahr == nullptr) throw Fehler{"the year needs the game state"};
    const int j = zahl(w[1]);
    if (j < 1900 || j > 2100) throw Fehler{"years are 1900..2100"};
    *ziel_.jahr = j;
}

// Cities go first because buildings register with them. Resetting naechste_ makes a refusal report
// its source line. The first non-empty message stops the placing.
void Leser::gebaeude_setzen() {
    for (const auto& [zeile, s] : staedte_) {
        naechste_ = zeile;
        if (std::string fehler = ziel_.stadt(s); !fehler.empty()) throw Fehler{std::move(fehler)};
    }
    for (const auto& [zeile, g] : gebaeude_) {
        naechste_ = zeile;
        if (std::string fehler = ziel_.gebaeude(g); !fehler.empty()) throw Fehler{std::move(fehler)};
    }
}

constexpr Befehl befehle[] = {
    {"alle", 2, &Leser::alle},
    {"bereich", 4, &Leser::bereich},
    {"ebene", 1, &Leser::ebene},
    {"feld", 0, &Leser::feld},
    {"stadt", 0, &Leser::stadt},
    {"gebaeude", 0, &Leser::gebaeude},
    {"monat", 1, &Leser::monat},
    {"jahr", 1, &Leser::jahr},
};

void Leser::lesen() {
    while (naechste_ < zeilen_.size()) {
        const std::string_view zeile = ohne_rand(zeilen_[naechste_++]);
        if (zeile.empty() || zeile.front() == '#') continue;
        const std::vector<std::string_view> w = woerter(zeile);
        const Befehl* befehl = nullptr;
        // The scan keeps the last entry whose word matches.
        for (const Befehl& b : befehle)
            if (b.wort == w[0]) befehl = &b;
        if (befehl == nullptr) throw Fehler{"unknown line: " + std::string(w[0])};
        // Fixed counts are exact: 'alle NAME' and 'monat 3 4' are both refused.
        if (befehl->woerter != 0 && w.size() != befehl->woerter + 1)
            throw Fehler{"'" + std::string(befehl->wort) + "' takes " + std::to_string(befehl->woerter) + " values"};
        (this->*befehl->ausfuehren)(w);
    }
}

// The shape is computed from the heights before the ground, because the ground band depends on the
// shape. Every ground choice takes the band's first variant, so the result is the same on every
// run.
void Leser::ableiten() {
    for (int x = 0; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y) {
            const size_t i = static_cast<size_t>(x * karten_groesse + y);
            Feld& f = ziel_.karte[i];
            if (!gegeben_form_[i]) f.teile_diff_setzen(karten_form(ziel_.karte, ziel_.vorgaben, x, y));
            constexpr int hoechste_hoehe = 14;
            if (!gegeben_boden_[i] && f.hoehe() <= hoechste_hoehe) f.teile_art_setzen(boden_band(f.hoehe(), f.teile_diff()).erster);
        }
}

}  // namespace

namespace {

// The order is: lines, then derivation, then cities and buildings. On a fault, whatever was
// written before it stays.
std::optional<Vorlagenfehler> lesen(std::string_view text, const Vorlage& ziel, bool ableiten) {
    Leser leser(text, ziel);
    try {
        leser.lesen();
        // Buildings join the ways and the slopes around them, so they come on the finished terrain.
        if (ableiten) leser.ableiten();
        leser.gebaeude_setzen();
    } catch (const Leser::Fehler& f) {
        return Vorlagenfehler{leser.zeile(), f.meldung};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vorlagenfehler> vorlage_lesen(std::string_view text, const Vorlage& ziel) {
    // Every field is reset before reading, so only the fixture's lines and the derivation shape
    // the map.
    for (Feld& f : ziel.karte) f = Feld{};
    return lesen(text, ziel, true);
}

// Cities and buildings are still placed here.
std::optional<Vorlagenfehler> vorlage_zeilen(std::string_view text, const Vorlage& ziel) { return lesen(text, ziel, false); }

// This is the inverse of the layer mapping. For example, 36 gives 'A', and negative values or
// values of 62 and above give '?'.
char vorlagen_zeichen(int wert) {
    if (wert == 0) return '.';
    return wert > 0 && wert < static_cast<int>(ziffern.size()) ? ziffern[static_cast<size_t>(wert)] : '?';
}
