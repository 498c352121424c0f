// The five city-name lists Names1.txt .. Names5.txt in the data root: 128 invented names each, one per
// line, at most 19 bytes, no backquote (the reader ends a line there), none twice in a list. Each list
// joins stems and endings of its own flavour: hills, rivers, plains, coast, and mixed.
// The game shows a name's bytes as they stand, so umlauts are written as the font's codes (\x1f is
// "ü"); the fonts have no "ß", so "ss" stays.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "datagen.h"
#include "sound_synth.h"

namespace {

using datagen::synth::Dice;

constexpr int namen_je_liste = 128;
constexpr size_t laengster_name = 19;

struct Liste {
    std::vector<std::string_view> staemme;
    std::vector<std::string_view> endungen;
    std::vector<std::string_view> vorsaetze;  // an optional first word ("Ober", "Bad", ...)
};

const std::vector<Liste>& listen() {
    static const std::vector<Liste> l = {
        {{"Zarn", "Quell", "Brem", "Holl", "Kirn", "Velt", "Mor", "Ansel", "Trud", "Wiel", "Gosen", "Farn",
          "Eld", "Ruden", "Sassen", "Tork"},
         {"berg", "stein", "eck", "fels", "kamm", "hang", "kopf", "burg"},
         {"Ober", "Unter", "Hohen"}},
        {{"Lind", "Erl", "Wass", "Brunn", "Aul", "Fless", "Murn", "Riet", "Schill", "Teich", "Quirn", "Wend",
          "Ilm", "Osel", "Ratz", "Nebel"},
         {"bach", "au", "furt", "wasser", "br\x1f" "ck", "m\x1f" "hl", "quell", "werth"},
         {"Alt", "Neu", "Bad"}},
        {{"Feld", "Kress", "Harl", "Dorn", "Ginster", "Hafer", "Roggen", "Heid", "Lerchen", "Wick", "Brach", "Moor",
          "Ried", "Sand", "Korn", "Wies"},
         {"dorf", "hausen", "heim", "feld", "hofen", "stedt", "ingen", "weiler"},
         {"Gross", "Klein", "Nieder"}},
        {{"Mewen", "Sund", "Strand", "D\x1f" "nen", "Kliff", "Reede", "Tang", "Brand", "Fahr", "Lotsen", "Krabben",
          "Watt", "Flut", "Salz", "Bojen", "Haven"},
         {"hafen", "kamp", "wik", "siel", "ort", "holm", "sand", "deich"},
         {"Nord", "S\x1f" "d", "Ost"}},
        {{"Zell", "Arn", "Bell", "Korven", "Dillen", "Fenn", "Gart", "Hamel", "Jost", "Kleve", "Lorn", "Marl",
          "Nort", "Pell", "Rast", "Solm"},
         {"ingen", "stadt", "roda", "leben", "wald", "tal", "witz", "zell"},
         {"Sankt", "Markt", "Burg"}},
    };
    return l;
}

std::string name_bilden(Dice& w, const Liste& l) {
    std::string name;
    if (w.below(5) == 0) name = std::string(l.vorsaetze[static_cast<size_t>(w.below(static_cast<int>(l.vorsaetze.size())))]) + " ";
    name += l.staemme[static_cast<size_t>(w.below(static_cast<int>(l.staemme.size())))];
    name += l.endungen[static_cast<size_t>(w.below(static_cast<int>(l.endungen.size())))];
    return name;
}

}  // namespace

DATAGEN_STEP("stadtnamen") {
    for (size_t n = 0; n < listen().size(); ++n) {
        Dice w(static_cast<uint32_t>(500 + n));
        std::set<std::string> vergeben;
        std::string datei;
        while (vergeben.size() < namen_je_liste) {
            const std::string name = name_bilden(w, listen()[n]);
            if (name.size() > laengster_name || !vergeben.insert(name).second) continue;
            datei += name + "\n";
        }
        out.write_text("Names" + std::to_string(n + 1) + ".txt", datei);
    }
}
