/*
 * Turns a level description's text into a Levelbeschreibung, one statement a line. Each line loses
 * its `#` comment and is split into words, and its first word picks a reader. The readers check
 * each word's count, form and range, and they throw Baufehler carrying the line number. After the
 * last line, the lines that the level's kind requires are checked. The remaining functions derive
 * the game's file name and folder, read files, and format a refusal for printing.
 */
#include "beschreibung.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <utility>

#include "platform/core/game_files.h"

namespace {

struct Zeile {
    int nummer;
    std::vector<std::string> woerter;
    std::string rest_nach_wort;  // the line after its first word, for titles and lab commands

    // A word missing at index i is refused, and the message names it by was.
    const std::string& wort(size_t i, const char* was) const {
        if (i >= woerter.size()) throw Baufehler(nummer, std::string("missing ") + was);
        return woerter[i];
    }
    int32_t zahl(size_t i, const char* was) const {
        const std::string& w = wort(i, was);
        int32_t wert = 0;
        // The whole word must parse and fit in int32_t. "12x" stops early, and an out-of-range
        // value sets ec, so both are refused; from_chars also takes no leading '+'.
        const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), wert);
        if (ec != std::errc{} || p != w.data() + w.size())
            throw Baufehler(nummer, std::string(was) + " must be a number, not " + w);
        return wert;
    }
    void genau(size_t anzahl) const {
        // The message names the first word past the allowed count.
        if (woerter.size() > anzahl) throw Baufehler(nummer, "too many words from " + woerter[anzahl] + " on");
    }
};

// Both bounds are inclusive.
int32_t im_bereich(const Zeile& z, size_t i, const char* was, int32_t von, int32_t bis) {
    const int32_t w = z.zahl(i, was);
    if (w < von || w > bis)
        throw Baufehler(z.nummer, std::string(was) + " must lie in " + std::to_string(von) + ".." + std::to_string(bis));
    return w;
}

// `ANZAHL [ab JAHR]` from word 2 on.
Zielvorgabe zielvorgabe(const Zeile& z) {
    // Word 2 is the count in -1..99, and the optional `ab YEAR` takes words 3 and 4. For example,
    // `ziel holz 3 ab 1965` gives {3, 1965, line}.
    Zielvorgabe v{im_bereich(z, 2, "the count", -1, 99), 0, z.nummer};
    if (z.woerter.size() > 3) {
        if (z.woerter[3] != "ab") throw Baufehler(z.nummer, "expected ab YEAR, not " + z.woerter[3]);
        v.ab = im_bereich(z, 4, "the year", 1900, 2100);
        z.genau(5);
    }
    return v;
}

void art_lesen(Levelbeschreibung& b, const Zeile& z) {
    const std::string& art = z.wort(1, "the kind");
    if (art == "karriere") {
        b.art = Levelart::karriere;
        b.gruppe = z.zahl(2, "the career");
        // Careers are only 0, 2 or 4, with levels 0..9. Missions and scenarios take groups 0..3
        // and numbers 0..10, and the line has exactly four words.
        if (b.gruppe != 0 && b.gruppe != 2 && b.gruppe != 4) throw Baufehler(z.nummer, "careers are 0, 2 and 4");
        b.nummer = im_bereich(z, 3, "the level", 0, 9);
    } else if (art == "mission" || art == "szenario") {
        b.art = art == "mission" ? Levelart::mission : Levelart::szenario;
        b.gruppe = im_bereich(z, 2, "the group", 0, 3);
        b.nummer = im_bereich(z, 3, "the number", 0, 10);
    } else {
        throw Baufehler(z.nummer, "unknown kind " + art + " (karriere, mission, szenario)");
    }
    z.genau(4);
}

void welt_lesen(Levelbeschreibung& b, const Zeile& z) {
    const std::string& quelle = z.wort(1, "generator or karte");
    if (quelle == "karte") {
        // A map line has exactly three words: welt karte FILE.
        b.karte = z.wort(2, "the map file");
        z.genau(3);
        return;
    }
    if (quelle != "generator") throw Baufehler(z.nummer, "unknown world " + quelle + " (generator, karte)");
    // generator SET saat N [namen N] [berge N] ...: the seed and the names are ours, the rest the lab's.
    const int satz = im_bereich(z, 2, "the landscape set", 1, 4);
    // The name set follows the landscape set unless a namen pair overrides it. For example, `welt
    // generator 2 saat 7 berge 3` gives generator "2 berge 3", namen 2 and saat 7.
    b.generator = std::to_string(satz);
    b.namen = satz;
    bool saat = false;
    // The settings come in name/value pairs from word 3 on. A name without its value fails in zahl
    // as missing.
    for (size_t i = 3; i < z.woerter.size(); i += 2) {
        const std::string& name = z.woerter[i];
        if (name == "saat") {
            b.saat = static_cast<uint32_t>(z.zahl(i + 1, "the seed"));
            saat = true;
        } else if (name == "namen") {
            b.namen = im_bereich(z, i + 1, "the name set", 1, 5);
        } else if (name == "berge" || name == "hoehe" || name == "wald" || name == "staedte" || name == "industrie") {
            b.generator += " " + name + " " + std::to_string(im_bereich(z, i + 1, name.c_str(), 0, 4));
        } else {
            throw Baufehler(z.nummer, "unknown generator setting " + name);
        }
    }
    // The seed has no default here: a generated world without saat is refused.
    if (!saat) throw Baufehler(z.nummer, "a generated world needs its fixed saat");
}

}  // namespace

std::string Levelbeschreibung::name() const {
    const char* zeichen = art == Levelart::karriere ? "k" : art == Levelart::mission ? "m" : "s";
    // For example, a mission of group 1 and number 2 is "m1_2".
    return zeichen + std::to_string(gruppe) + "_" + std::to_string(nummer);
}

std::string Levelbeschreibung::ordner() const {
    return art == Levelart::karriere ? "karriere" : art == Levelart::mission ? "mission" : "scenario";
}

std::string datei_lesen(const std::filesystem::path& pfad) {
    std::string fehler;
    auto inhalt = platform::read_tool_input(pfad, fehler);
    if (!inhalt) throw Baufehler(0, fehler, pfad);
    return std::move(*inhalt);
}

std::string fehlertext(const std::filesystem::path& beschreibung, const Baufehler& e) {
    const std::filesystem::path& datei = e.datei.empty() ? beschreibung : e.datei;
    return datei.string() + (e.zeile > 0 ? ":" + std::to_string(e.zeile) : "") + ": " + e.what();
}

Levelbeschreibung beschreibung_lesen(const std::string& text, const std::filesystem::path& datei) {
    Levelbeschreibung b;
    b.datei = datei;
    const std::filesystem::path ordner = datei.parent_path();
    bool art = false, welt = false;
    std::istringstream ein(text);
    std::string zeile_text;
    // Lines are counted from 1, and blank or comment-only lines still count, so numbers match the
    // file.
    for (int nummer = 1; std::getline(ein, zeile_text); ++nummer) {
        // The comment is cut before splitting, so a `#` inside a title also ends it.
        if (const size_t kommentar = zeile_text.find('#'); kommentar != std::string::npos) zeile_text.erase(kommentar);
        Zeile z{nummer, {}, {}};
        std::istringstream w(zeile_text);
        for (std::string s; w >> s;) z.woerter.push_back(s);
        if (z.woerter.empty()) continue;
        const std::string& wort = z.woerter[0];
        // The first word is preceded only by whitespace, so its first occurrence is its own
        // position.
        const size_t nach = zeile_text.find(wort) + wort.size();
        // When nothing follows the word, find_first_not_of gives npos, and min clamps it to an
        // empty rest.
        z.rest_nach_wort = zeile_text.substr(std::min(zeile_text.size(), zeile_text.find_first_not_of(" \t", nach)));
        // Trailing spaces and a CR left by CRLF line ends are dropped from the rest.
        while (!z.rest_nach_wort.empty() && (z.rest_nach_wort.back() == ' ' || z.rest_nach_wort.back() == '\r'))
            z.rest_nach_wort.pop_back();

        if (wort == "art") {
            art_lesen(b, z);
            art = true;
        } else if (wort == "welt") {
            // A repeated welt line is refused rather than overriding the first.
            if (welt) throw Baufehler(z.nummer, "a level has one world: a second line welt");
            welt_lesen(b, z);
            welt = true;
        } else if (wort == "startjahr") {
            b.startjahr = im_bereich(z, 1, "the start year", 1900, 2100);
            z.genau(2);
        } else if (wort == "startkapital" || wort == "startkredit" || wort == "gewinn") {
            // The reference picks which of the three amounts this line sets. All three share the
            // range 0..2'000'000'000, which fits int32_t.
            int32_t& ziel = wort == "startkapital" ? b.startkapital : wort == "startkredit" ? b.startkredit : b.gewinn;
            ziel = im_bereich(z, 1, "the amount", 0, 2'000'000'000);
            z.genau(2);
        } else if (wort == "endjahr") {
            b.endjahr = im_bereich(z, 1, "the end year", 1900, 2100);
            z.genau(2);
        } else if (wort == "stimmen") {
            b.stimmen = z.zahl(1, "the votes");
            z.genau(2);
        } else if (wort == "ereignis") {
            b.ereignis = z.zahl(1, "the market event slot");
            z.genau(2);
        } else if (wort == "erweitert") {
            b.erweitert = true;
            z.genau(1);
        } else if (wort == "ziel" || wort == "zusatz") {
            const std::string& kind = z.wort(1, "the industry");
            if (wort == "ziel") {
                const auto it = std::find(zielnamen.begin(), zielnamen.end(), kind);
                if (it == zielnamen.end()) throw Baufehler(nummer, "unknown industry " + kind);
                // The slot is the keyword's index in zielnamen; for example, auto goes to slot 5.
                b.ziele[static_cast<size_t>(it - zielnamen.begin())] = zielvorgabe(z);
            } else if (kind == "baubedarf" || kind == "papier") {
                // Building materials take slot 0 and paper slot 1, matching the order of zusatz.
                b.zusatz[kind == "papier" ? 1 : 0] = zielvorgabe(z);
            } else {
                throw Baufehler(nummer, "unknown extra industry " + kind + " (baubedarf, papier)");
            }
        } else if (wort == "ansicht") {
            // Any zoom number parses here and is then limited to 1, 2, 4 or 16.
            b.ansicht = std::array<int, 3>{im_bereich(z, 1, "x", 0, 255), im_bereich(z, 2, "y", 0, 255), z.zahl(3, "the zoom")};
            if ((*b.ansicht)[2] != 1 && (*b.ansicht)[2] != 2 && (*b.ansicht)[2] != 4 && (*b.ansicht)[2] != 16)
                throw Baufehler(nummer, "the zoom is 1, 2, 4 or 16");
            z.genau(4);
        } else if (wort == "briefing") {
            // The briefing path is resolved beside the description file.
            b.briefing = ordner / z.wort(1, "the briefing file");
            z.genau(2);
        } else if (wort == "titel") {
            if (z.rest_nach_wort.empty()) throw Baufehler(nummer, "missing the title");
            // The title is the rest of the line as written, inner spacing kept, and a later titel
            // line replaces an earlier one.
            b.titel = z.rest_nach_wort;
            b.titelzeile = nummer;
        } else if (wort == "bau" || wort == "loesung") {
            if (z.woerter.size() < 2) throw Baufehler(nummer, "missing the command");
            (wort == "bau" ? b.anweisungen : b.loesung).push_back({nummer, z.rest_nach_wort});
        } else {
            throw Baufehler(nummer, "unknown word " + wort);
        }
    }
    if (!art) throw Baufehler(0, "missing the line art");
    if (!welt) throw Baufehler(0, "missing the line welt");
    // endjahr starts at 0 and its range begins at 1900, so 0 means the line never came.
    if (b.endjahr == 0) throw Baufehler(0, "missing the line endjahr");
    // Every kind but scenarios needs a briefing, and every kind but careers needs a title.
    if (b.art != Levelart::szenario && !b.briefing) throw Baufehler(0, "missing the line briefing");
    if (b.art != Levelart::karriere && b.titel.empty()) throw Baufehler(0, "missing the line titel");
    if (b.art == Levelart::szenario && !b.loesung.empty())
        throw Baufehler(b.loesung.front().zeile, "a scenario has no goal to prove");
    return b;
}
