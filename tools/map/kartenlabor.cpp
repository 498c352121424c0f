/*
 * Joins the theme tables into one command list, runs a script line by matching its first word
 * against it, and parses the remaining words for the command. Argumente reads positional words
 * from the front through a cursor, while schalter, wert and paar search only from the cursor on
 * and erase the named words they find, so words already read are never taken as names and fertig
 * sees only what nobody claimed.
 */
#include "kartenlabor.h"

#include <charconv>
#include <sstream>

const std::vector<Laborbefehl>& laborbefehle() {
    // Built once, on the first call, and kept for the process; a name in two tables resolves to
    // the earlier one, since befehl_ausfuehren takes the first match.
    static const std::vector<Laborbefehl> alle = [] {
        std::vector<Laborbefehl> v;
        for (std::span<const Laborbefehl> teil : {kartenbefehle(), gelaendebefehle(), gebaeudebefehle(), fahrzeugbefehle(),
                                                  wegenetzbefehle(), wegebaubefehle(), weltbefehle(), gebaeudelistenbefehle(),
                                                  staedtebefehle(), bauplatzbefehle(), ladenbefehle(),
                                                  gegnerbefehle(), gegnerroutenbefehle(), gegnerlinienbefehle(),
                                                  jahresbefehle()})
            v.insert(v.end(), teil.begin(), teil.end());
        return v;
    }();
    return alle;
}

void befehl_ausfuehren(Labor& l, const std::string& zeile) {
    std::istringstream ein(zeile);
    std::string name;
    ein >> name;
    std::vector<std::string> woerter;
    // Words are split on whitespace only, so a word can never hold a space.
    for (std::string s; ein >> s;) woerter.push_back(s);
    for (const Laborbefehl& b : laborbefehle())
        if (b.name == name) {
            Argumente a(std::move(woerter));
            b.ausfuehren(l, a);
            return;
        }
    throw Laborfehler("unknown command " + name);
}

Feld& Labor::feld(int x, int y) {
    auf_karte(x, y);
    // Fields are stored column by column: with a map size of 64, field (2, 5) sits at index 2 * 64
    // + 5 = 133.
    return welt.spiel().felder[static_cast<size_t>(x * karten_groesse + y)];
}

void auf_karte(int x, int y) {
    if (!auf_der_karte(x, y)) throw Laborfehler("field " + std::to_string(x) + " " + std::to_string(y) + " lies off the map");
}

int Argumente::zahl(std::string_view was) {
    if (naechstes_ >= woerter_.size()) throw Laborfehler("missing " + std::string(was));
    const std::string& w = woerter_[naechstes_++];
    int wert = 0;
    // Rejects a leading plus, trailing text such as "12a" and values outside int range.
    const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), wert);
    if (ec != std::errc{} || p != w.data() + w.size()) throw Laborfehler(std::string(was) + " must be a number, not " + w);
    return wert;
}

std::string Argumente::wort(std::string_view was) {
    if (naechstes_ >= woerter_.size()) throw Laborfehler("missing " + std::string(was));
    return woerter_[naechstes_++];
}

bool Argumente::schalter(std::string_view name) {
    for (size_t i = naechstes_; i < woerter_.size(); ++i)
        if (woerter_[i] == name) {
            // Only the first copy is taken out; a second one left past the cursor makes fertig
            // fault.
            woerter_.erase(woerter_.begin() + static_cast<ptrdiff_t>(i));
            return true;
        }
    return false;
}

std::vector<int> Argumente::nach_name(std::string_view name, size_t anzahl) {
    for (size_t i = naechstes_; i < woerter_.size(); ++i) {
        if (woerter_[i] != name) continue;
        // The name at i needs its numbers at i + 1 up to i + anzahl: with 3 words, a name at 1 and
        // anzahl 2, only one number follows, so this faults.
        if (i + anzahl >= woerter_.size()) throw Laborfehler("missing the numbers after " + std::string(name));
        // Reuses zahl's checks, so a word that is not a number faults with the name in the
        // message.
        Argumente zahlen(std::vector<std::string>(woerter_.begin() + static_cast<ptrdiff_t>(i + 1),
                                                  woerter_.begin() + static_cast<ptrdiff_t>(i + 1 + anzahl)));
        std::vector<int> werte;
        for (size_t k = 0; k < anzahl; ++k) werte.push_back(zahlen.zahl("the numbers after " + std::string(name)));
        // The name and its numbers are erased only after all of them parsed, so a fault leaves the
        // words untouched.
        woerter_.erase(woerter_.begin() + static_cast<ptrdiff_t>(i), woerter_.begin() + static_cast<ptrdiff_t>(i + 1 + anzahl));
        return werte;
    }
    return {};
}

std::optional<int> Argumente::wert(std::string_view name) {
    const std::vector<int> w = nach_name(name, 1);
    return w.empty() ? std::nullopt : std::optional<int>(w[0]);
}

std::optional<std::pair<int, int>> Argumente::paar(std::string_view name) {
    const std::vector<int> w = nach_name(name, 2);
    return w.empty() ? std::nullopt : std::optional<std::pair<int, int>>({w[0], w[1]});
}

std::vector<std::string> Argumente::rest() {
    std::vector<std::string> r(woerter_.begin() + static_cast<ptrdiff_t>(naechstes_), woerter_.end());
    // Moves the cursor to the end, so a following fertig passes.
    naechstes_ = woerter_.size();
    return r;
}

void Argumente::fertig() const {
    if (naechstes_ < woerter_.size()) throw Laborfehler("too many words from " + woerter_[naechstes_] + " on");
}
