/*
 * Parses the storyboard text line by line into a fixed array of slide entries and throws a
 * Folienfehler at the first fault. Each `folie` line must carry the next expected number, so
 * entries fill the array strictly in order. `>` lines append paragraphs to the entry just filled,
 * which must be a text box. A text box only gets its paragraphs after its `folie` line, so its
 * check runs when the next slide starts, or after the loop for the last slide.
 */
#include "folien.h"

#include <charconv>

#include "platform/core/words.h"

namespace {

int zahl(std::string_view wort, int zeile, int von, int bis) {
    int z = 0;
    // Trailing characters are refused, so "12x" fails even though from_chars reads 12, and an
    // empty word fails with an error code. The range is inclusive: with von = 1, "0" throws.
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), z);
    if (fehler != std::errc{} || ende != wort.data() + wort.size() || z < von || z > bis)
        throw Folienfehler(zeile, "\"" + std::string(wort) + "\" is no number " + std::to_string(von) + ".." +
                                      std::to_string(bis));
    return z;
}

// State names become file names: plain lower-case words only.
bool einfacher_name(std::string_view name) {
    // Between 1 and 40 characters.
    if (name.empty() || name.size() > 40) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// The rest of the line after `n` words.
std::string_view rest_nach(std::string_view zeile, size_t n) {
    // Skips n runs of blanks plus word characters, then the blanks after them. For "folie 3 text
    // Hello  world" and n = 3 it returns "Hello  world", with the inner spacing kept.
    size_t i = 0;
    for (size_t k = 0; k < n; ++k) {
        while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
        while (i < zeile.size() && zeile[i] != ' ' && zeile[i] != '\t') ++i;
    }
    while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
    return zeile.substr(i);
}

void textbox_pruefen(const Folienangabe& f) {
    // zeile > 0 marks a slide that was read. A text box with a title but no `>` paragraphs is
    // still refused.
    if (f.zeile > 0 && f.zustand.empty() && f.absaetze.empty())
        throw Folienfehler(f.zeile, "a text box without text");
}

}  // namespace

Folienplan folien_lesen(std::string_view text) {
    Folienplan plan;
    // naechste is the number the next `folie` line must carry, so the slide read last sits at
    // index naechste - 2.
    int naechste = 1;
    int nummer = 0;
    size_t anfang = 0;
    while (anfang < text.size()) {
        size_t ende = text.find('\n', anfang);
        if (ende == std::string_view::npos) ende = text.size();
        std::string_view zeile = text.substr(anfang, ende - anfang);
        anfang = ende + 1;
        ++nummer;
        // Strips a trailing CR so that CRLF files parse the same.
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        // Checked before word splitting, so only a `>` in the first column starts a paragraph. One
        // space after it is dropped; any further indentation is kept.
        if (zeile.starts_with('>')) {
            if (naechste == 1 || !plan[static_cast<size_t>(naechste - 2)].zustand.empty())
                throw Folienfehler(nummer, "text outside a text box");
            zeile.remove_prefix(1);
            if (zeile.starts_with(' ')) zeile.remove_prefix(1);
            plan[static_cast<size_t>(naechste - 2)].absaetze.emplace_back(zeile);
            continue;
        }
        const std::vector<std::string_view> w = platform::split_words(zeile);
        if (w.empty() || w[0].starts_with('#')) continue;
        if (w[0] != "folie" || w.size() < 3) throw Folienfehler(nummer, "expected: folie N bild|text ...");
        // Checked before N is parsed, so an extra slide is reported as one too many rather than as
        // a bad number.
        if (naechste > FS_TUTORIAL::folienzahl) throw Folienfehler(nummer, "more slides than the show has");
        const int n = zahl(w[1], nummer, 1, FS_TUTORIAL::folienzahl);
        if (n != naechste) throw Folienfehler(nummer, "slide " + std::to_string(naechste) + " expected here");
        // The previous text box is complete once the next `folie` begins.
        if (naechste > 1) textbox_pruefen(plan[static_cast<size_t>(naechste - 2)]);
        Folienangabe& f = plan[static_cast<size_t>(n - 1)];
        f.zeile = nummer;
        if (w[2] == "bild") {
            // Exactly four words, or seven with `bei` as the fifth.
            if (w.size() != 4 && !(w.size() == 7 && w[4] == "bei"))
                throw Folienfehler(nummer, "expected: folie N bild NAME [bei X Y]");
            if (!einfacher_name(w[3])) throw Folienfehler(nummer, "a state name is a word of a..z, 0..9 and _");
            f.zustand = w[3];
            if (w.size() == 7) f.bei = platform::Point{zahl(w[5], nummer, 0, 4095), zahl(w[6], nummer, 0, 4095)};
        } else if (w[2] == "text") {
            f.titel = rest_nach(zeile, 3);
        } else {
            throw Folienfehler(nummer, "\"" + std::string(w[2]) + "\" is neither bild nor text");
        }
        ++naechste;
    }
    // Reported at zeile 0, the file as a whole, because a missing slide has no line of its own.
    if (naechste <= FS_TUTORIAL::folienzahl)
        throw Folienfehler(0, "slide " + std::to_string(naechste) + " is missing");
    textbox_pruefen(plan.back());
    return plan;
}
