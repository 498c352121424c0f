#pragma once
// The map lab: runs a script of commands on a game's map objects without a window (README.md in this
// folder describes the script). Each command is a row of one table; the rows live in the befehle_*.cpp
// files by theme, and laborbefehle() joins them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "kartenwelt.h"

// A line that cannot be run: a wrong word, a missing number, a file that is not there.
class Laborfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words of a command line after the command's name, taken one by one.
class Argumente {
public:
    explicit Argumente(std::vector<std::string> woerter) : woerter_(std::move(woerter)) {}

    int zahl(std::string_view was);
    std::string wort(std::string_view was);
    // Whether the word stands among the remaining ones; takes it out.
    bool schalter(std::string_view name);
    // "NAME A" among the remaining words: the number, taken out with the name.
    std::optional<int> wert(std::string_view name);
    // "NAME A B" among the remaining words: the two numbers, taken out with the name.
    std::optional<std::pair<int, int>> paar(std::string_view name);
    // The remaining words, each with its own checks by the caller.
    std::vector<std::string> rest();
    // Faults when words are left over.
    void fertig() const;

private:
    // The `anzahl` numbers after the word `name`, taken out with it; empty when the word is not there.
    std::vector<int> nach_name(std::string_view name, size_t anzahl);

    std::vector<std::string> woerter_;
    size_t naechstes_ = 0;
};

struct Labor {
    Kartenwelt welt;
    std::filesystem::path skriptordner;  // fixtures are read from here
    std::filesystem::path ausgabeordner;  // saved files go here; level files are read from here first
    std::vector<std::string> ausgabe;    // what the running command printed, line by line

    void drucken(std::string zeile) { ausgabe.push_back(std::move(zeile)); }
    Feld& feld(int x, int y);
};

struct Laborbefehl {
    std::string_view name;
    std::string_view argumente;  // as the README writes them
    void (*ausfuehren)(Labor&, Argumente&);
};

std::span<const Laborbefehl> kartenbefehle();
std::span<const Laborbefehl> gelaendebefehle();
std::span<const Laborbefehl> gebaeudebefehle();
std::span<const Laborbefehl> fahrzeugbefehle();
std::span<const Laborbefehl> wegenetzbefehle();
std::span<const Laborbefehl> wegebaubefehle();
std::span<const Laborbefehl> weltbefehle();
std::span<const Laborbefehl> gebaeudelistenbefehle();
std::span<const Laborbefehl> staedtebefehle();
std::span<const Laborbefehl> bauplatzbefehle();
std::span<const Laborbefehl> ladenbefehle();
std::span<const Laborbefehl> gegnerbefehle();
std::span<const Laborbefehl> gegnerroutenbefehle();
std::span<const Laborbefehl> gegnerlinienbefehle();
std::span<const Laborbefehl> jahresbefehle();
// Every command, in the order of the lists above.
const std::vector<Laborbefehl>& laborbefehle();
// Runs one command line (the command's name, then its words); an unknown name is a fault.
void befehl_ausfuehren(Labor& l, const std::string& zeile);

// The running game pass by pass, one game millisecond each, as the main loop runs it (befehle_jahre.cpp),
// until `weiter` answers false after a pass; a rival holding the turn for more than 500,000 steps is a
// fault.
void spiel_laufen(Labor& l, const std::function<bool()>& weiter);

// The game as the level writer writes it.
std::vector<uint8_t> level_bytes(Labor& l);
// A level file in the level fuzzer's seed form (fuzz/level_datei_fuzz.cpp), written to the output
// folder: the mode byte, the file's first 32 bytes, the record most fields of the game's map hold, the
// count of the other fields and each as its index and 12 bytes, then the file from behind the map.
void saat_schreiben(Labor& l, const std::string& name, int art, std::span<const uint8_t> level);

// A field coordinate of the map, or a fault naming it.
void auf_karte(int x, int y);

// A command on one field or corner X Y: runs `frage` on it and prints its answer when it has one.
template <typename Frage>
void an_feld(Labor& l, Argumente& a, Frage&& frage) {
    const int x = a.zahl("x"), y = a.zahl("y");
    a.fertig();
    if constexpr (std::is_void_v<std::invoke_result_t<Frage, int, int>>)
        frage(x, y);
    else
        l.drucken(std::to_string(static_cast<int>(frage(x, y))));
}

// A command on a region X Y WIDTH HEIGHT: one line per row, `zelle` giving each field's text.
template <typename Zelle>
void ueber_bereich(Labor& l, Argumente& a, Zelle&& zelle) {
    const int x = a.zahl("x"), y = a.zahl("y"), b = a.zahl("width"), h = a.zahl("height");
    a.fertig();
    auf_karte(x, y);
    auf_karte(x + b - 1, y + h - 1);
    for (int j = 0; j < h; ++j) {
        std::string reihe;
        for (int i = 0; i < b; ++i) reihe += zelle(x + i, y + j);
        l.drucken(reihe);
    }
}
