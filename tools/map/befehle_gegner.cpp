// The rivals: created as the rival selection creates them, their scheduler run step by step, their
// fields and jobs set by hand, their site operations called one by one, and a rival printed whole.
#include <array>
#include <memory>
#include <string>

#include "kartenlabor.h"
#include "rivals/gegner.h"
#include "rivals/gegner_aufrufe.h"
#include "rivals/gegner_zug.h"

namespace {

// Forwards everything, and prints the news of a finished line as the panel would receive it.
class Laboraufrufe : public Gegner_aufrufe {
public:
    // The lab that reports go to; linie_melden prints nothing while this is still null.
    Labor* labor = nullptr;
    void linie_melden(int slot) override {
        if (labor != nullptr) labor->drucken("meldung UM_GEGNER_LINIE_FERTIG " + std::to_string(slot));
    }
};

// One static callback object is shared by every rival and every command, and each call points it
// at the lab given, so reports always reach the lab of the latest command.
Laboraufrufe& laboraufrufe(Labor& l) {
    static Laboraufrufe a;
    a.labor = &l;
    return a;
}

// Reads the slot word, keeps it within 0..gegner_anzahl-1, and gives the slot's rival the lab's
// callbacks before it is used.
Gegner& rivale(Labor& l, Argumente& a) {
    const int slot = a.zahl("the rival slot");
    if (slot < 0 || slot >= gegner_anzahl) throw Laborfehler("rival slots are 0..2");
    std::unique_ptr<Gegner>& g = l.welt.spiel().gegner[static_cast<size_t>(slot)];
    g->aufrufe = &laboraufrufe(l);
    return *g;
}

// The record fields a script may set, by name.
int32_t* feld_von(Gegner& g, const std::string& name) {
    // Each call builds the 22 name/pointer pairs afresh, so the pointers belong to this rival
    // only; the search is linear and an unknown name throws.
    const std::array<std::pair<const char*, int32_t*>, 22> felder{{
        {"zustand", &g.zustand},       {"stadt", &g.stadt},           {"ladencode", &g.ladencode},
        {"fehlversuche", &g.fehlversuche}, {"wartezaehler", &g.wartezaehler}, {"denkpause", &g.denkpause},
        {"schritt", &g.schritt},       {"stadt_index", &g.stadt_index}, {"terminal_nr", &g.terminal_nr},
        {"plan0", &g.plan[0]},         {"plan1", &g.plan[1]},         {"plan2", &g.plan[2]},
        {"plan3", &g.plan[3]},         {"such_x", &g.such_x},         {"such_y", &g.such_y},
        {"ziel_x", &g.ziel_x},         {"ziel_y", &g.ziel_y},         {"streckenlaenge", &g.streckenlaenge},
        {"kandidaten_anzahl", &g.kandidaten_anzahl}, {"generation", &g.generation},
        {"uebernahme_jahr", &g.uebernahme_jahr}, {"uebernahme_prozent", &g.uebernahme_prozent},
    }};
    for (const auto& [n, f] : felder)
        if (name == n) return f;
    throw Laborfehler("no rival field " + name);
}

// The whole word must parse: stoi's exceptions become a Laborfehler, and a word like "12x" stops
// with ende 2 against size 3, so it throws too.
int zahl_aus(const std::string& wort) {
    try {
        size_t ende = 0;
        const int z = std::stoi(wort, &ende);
        if (ende == wort.size()) return z;
    } catch (const std::exception&) {
    }
    throw Laborfehler("not a number: " + wort);
}

// gegner SLOT [PROFILE] [zustand N]: a new rival of the profile for the slot, as the rival selection
// makes one; then the state; prints the slot's dump line.
void gegner(Labor& l, Argumente& a) {
    // The named zustand value is read first; the leftover words are taken as the optional profile.
    const int slot = a.zahl("the rival slot");
    const std::optional<int> zustand = a.wert("zustand");
    const std::vector<std::string> rest = a.rest();
    if (slot < 0 || slot >= gegner_anzahl) throw Laborfehler("rival slots are 0..2");
    // A second leftover word is rejected, and the message names it.
    if (rest.size() > 1) throw Laborfehler("too many words from " + rest[1] + " on");
    std::unique_ptr<Gegner>& g = l.welt.spiel().gegner[static_cast<size_t>(slot)];
    // Without a profile the slot keeps its present rival, and only its state can change.
    if (!rest.empty()) {
        const int profil = zahl_aus(rest[0]);
        if (profil < 0 || profil >= gegner_profil_anzahl) throw Laborfehler("profiles are 0..4");
        g = std::make_unique<Gegner>(slot, profil);
    }
    if (zustand) g->zustand = *zustand;
    // The dump lines are offset by one, so slot 0 prints the dump's second line.
    l.drucken(gegner_dump_zeilen()[static_cast<size_t>(slot) + 1]);
}

// gegner_setzen SLOT NAME VALUE ...
void gegner_setzen(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const std::vector<std::string> rest = a.rest();
    // An odd count is refused before anything is set.
    if (rest.size() % 2 != 0) throw Laborfehler("names and values go in pairs");
    // Pairs are applied in order, so a name given twice ends with its last value, and a bad name
    // or value partway through leaves the earlier pairs set.
    for (size_t i = 0; i < rest.size(); i += 2) *feld_von(g, rest[i]) = zahl_aus(rest[i + 1]);
}

// gegnerschritte N [bis SLOT STATE]: N considered steps of the main loop's rival scheduler, fewer when
// the rival reaches the state; prints the steps taken.
void gegnerschritte(Labor& l, Argumente& a) {
    const int n = a.zahl("the number of steps");
    const std::optional<std::pair<int, int>> bis = a.paar("bis");
    a.fertig();
    // Every slot gets the lab's callbacks, since a scheduler step may work on any rival.
    for (auto& g : l.welt.spiel().gegner) g->aufrufe = &laboraufrufe(l);
    int schritte = 0;
    // False without bis or with a slot out of range, and the loop then runs exactly N steps.
    auto erreicht = [&] {
        return bis && bis->first >= 0 && bis->first < gegner_anzahl &&
               l.welt.spiel().gegner[static_cast<size_t>(bis->first)]->zustand == bis->second;
    };
    // The state is checked before each step, so a rival already in it gives "schritte 0"; with N
    // 10 and the state reached after the third step, it prints "schritte 3".
    while (schritte < n && !erreicht()) {
        gegner_schritt();
        ++schritte;
    }
    l.drucken("schritte " + std::to_string(schritte));
}

// auftrag SLOT X Y [art N] [wert N] [quelle K] [produkt P] [fabrikcode C] [fabrik X Y]
// [terminalI X Y R] [quelleK X Y]: the job with that shop site (added when missing) made current.
void auftrag(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const int x = a.zahl("the shop x"), y = a.zahl("the shop y");
    Gegner_linie* j = nullptr;
    // Takes the first job whose shop lies at X Y.
    for (Gegner_linie* s = g.auftraege.erster; s != nullptr && j == nullptr; s = s->naechste)
        if (s->laden_x == x && s->laden_y == y) j = s;
    // Otherwise a new job is appended, with its coordinates narrowed to int16_t.
    if (j == nullptr) j = g.auftraege.hinzufuegen(static_cast<int16_t>(x), static_cast<int16_t>(y));
    // Each option sets only its own field, and the values are narrowed by cast, so produkt 300 is
    // stored as 44.
    if (auto v = a.wert("art")) j->art = static_cast<int16_t>(*v);
    if (auto v = a.wert("wert")) j->wert = static_cast<int16_t>(*v);
    if (auto v = a.wert("quelle")) j->quelle = static_cast<uint8_t>(*v);
    if (auto v = a.wert("produkt")) j->produkt = static_cast<uint8_t>(*v);
    if (auto v = a.wert("fabrikcode")) j->fabrikcode = static_cast<uint8_t>(*v);
    if (auto v = a.paar("fabrik")) std::tie(j->fabrik_x, j->fabrik_y) = *v;
    // quelle0..quelle3, each followed by an X Y pair.
    for (size_t i = 0; i < 4; ++i)
        if (auto v = a.paar("quelle" + std::to_string(i))) j->quellen[i] = {v->first, v->second};
    const std::vector<std::string> rest = a.rest();
    // What remains is read in groups of four: terminal0..terminal2, then X Y R; for example
    // "terminal1 5 6 2" sets index 1.
    for (size_t k = 0; k < rest.size(); k += 4) {
        const std::string& n = rest[k];
        // The length and digit checks bound the index to 0..2, and k + 3 >= size rejects a short
        // last group.
        if (n.size() != 9 || !n.starts_with("terminal") || n[8] < '0' || n[8] > '2' || k + 3 >= rest.size())
            throw Laborfehler("unknown job field " + n);
        const size_t i = static_cast<size_t>(n[8] - '0');
        j->terminal_x[i] = zahl_aus(rest[k + 1]);
        j->terminal_y[i] = zahl_aus(rest[k + 2]);
        j->terminal_richtung[i] = static_cast<uint8_t>(zahl_aus(rest[k + 3]));
    }
    // The job becomes current whether it was found or newly added.
    g.auftrag = j;
}

// One line per job with its fields in a fixed order, used for both jobs and finished lines.
std::string satz(const Gegner_linie& j) {
    std::string z = "bei " + std::to_string(j.laden_x) + " " + std::to_string(j.laden_y) + " nummer " +
                    std::to_string(j.nummer) + " art " + std::to_string(j.art) + " wert " + std::to_string(j.wert) +
                    " ladencode " + std::to_string(j.ladencode) + " quellen";
    for (const auto& q : j.quellen) z += " " + std::to_string(q[0]) + "," + std::to_string(q[1]);
    z += " produkt " + std::to_string(j.produkt) + " quelle " + std::to_string(j.quelle) + " fabrik " +
         std::to_string(j.fabrikcode) + " " + std::to_string(j.fabrik_x) + " " + std::to_string(j.fabrik_y);
    for (size_t i = 0; i < 3; ++i)
        z += " t" + std::to_string(i) + " " + std::to_string(j.terminal_x[i]) + " " + std::to_string(j.terminal_y[i]) +
             " " + std::to_string(j.terminal_richtung[i]);
    z += " gelaende " + std::to_string(j.gelaende[0]) + " " + std::to_string(j.gelaende[1]) + " " +
         std::to_string(j.gelaende[2]);
    return z;
}

// gegner_zeigen SLOT: the rival whole.
void gegner_zeigen(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    a.fertig();
    // Money is indexed by the rival's player number, while the plan line is given that number less
    // one.
    l.drucken("zustand " + std::to_string(g.zustand) + " geld " +
              std::to_string(l.welt.spiel().geld[static_cast<size_t>(g.spieler)]) + " ladencode " +
              std::to_string(g.ladencode) + " stadt " + std::to_string(g.stadt) + " fehlversuche " +
              std::to_string(g.fehlversuche));
    l.drucken(gegner_planzeile(g.spieler - 1, g));
    std::string k = "kandidaten " + std::to_string(g.kandidaten_anzahl) + ":";
    // Prints as many candidates as the count says, but never more than 63.
    for (int i = 0; i < g.kandidaten_anzahl && i < 63; ++i) k += " " + std::to_string(g.kandidaten[static_cast<size_t>(i)]);
    l.drucken(k);
    l.drucken("plan " + std::to_string(g.plan[0]) + " " + std::to_string(g.plan[1]) + " " + std::to_string(g.plan[2]) +
              " " + std::to_string(g.plan[3]));
    l.drucken("auftraege " + std::to_string(g.auftraege.anzahl));
    // Jobs and then lines, each list walked through naechste to its end.
    for (const Gegner_linie* j = g.auftraege.erster; j != nullptr; j = j->naechste) l.drucken("auftrag " + satz(*j));
    l.drucken("linien " + std::to_string(g.linien.anzahl));
    for (const Gegner_linie* j = g.linien.erster; j != nullptr; j = j->naechste) l.drucken("linie " + satz(*j));
}

struct Flaeche {
    int x, y, w, h;
};
// Reads x, y, width and height in that order, with no range check.
Flaeche flaeche(Argumente& a) {
    const int x = a.zahl("x"), y = a.zahl("y"), w = a.zahl("the width"), h = a.zahl("the height");
    return {x, y, w, h};
}

void gegner_gelaende(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const Flaeche f = flaeche(a);
    const int modus = a.zahl("the mode");
    a.fertig();
    // Prints the result of gelaende_pruefen for the area in the given mode.
    l.drucken(std::to_string(g.gelaende_pruefen(f.x, f.y, f.w, f.h, modus)));
}

void gegner_ebnen(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const Flaeche f = flaeche(a);
    a.fertig();
    l.drucken(std::to_string(g.bauplatz_pruefen(f.x, f.y, f.w, f.h)));
}

void gegner_raeumen(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const Flaeche f = flaeche(a);
    a.fertig();
    l.drucken(std::to_string(g.bauplatz_raeumen(f.x, f.y, f.w, f.h)));
}

void gegner_einpassen(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const Flaeche f = flaeche(a);
    const int seite = a.zahl("the side"), richtung = a.zahl("the orientation");
    const int gx = a.zahl("the target x"), gy = a.zahl("the target y");
    a.fertig();
    // The out fields start at 0, so they print as 0 if the call leaves them unset.
    int ex = 0, ey = 0;
    // Side and orientation come before the out pair, and the target after it.
    const int r = g.bauplatz_einpassen(f.x, f.y, f.w, f.h, seite, richtung, ex, ey, gx, gy);
    l.drucken(std::to_string(r) + " " + std::to_string(ex) + " " + std::to_string(ey));
}

void gegner_abreissen(Labor& l, Argumente& a) {
    Gegner& g = rivale(l, a);
    const int x = a.zahl("x"), y = a.zahl("y");
    a.fertig();
    // Prints nothing; only the rival's own effects remain.
    g.abreissen(x, y);
}

// Each entry gives the command word, its usage text and its handler.
constexpr Laborbefehl befehle[] = {
    {"gegner", "SLOT [PROFILE] [zustand N]", gegner},
    {"gegner_setzen", "SLOT NAME VALUE ...", gegner_setzen},
    {"gegnerschritte", "N [bis SLOT STATE]", gegnerschritte},
    {"auftrag", "SLOT X Y [art N] [wert N] [quelle K] [produkt P] [fabrikcode C] [fabrik X Y] [quelleK X Y] [terminalI X Y R]", auftrag},
    {"gegner_zeigen", "SLOT", gegner_zeigen},
    {"gegner_gelaende", "SLOT X Y W H MODE", gegner_gelaende},
    {"gegner_ebnen", "SLOT X Y W H", gegner_ebnen},
    {"gegner_raeumen", "SLOT X Y W H", gegner_raeumen},
    {"gegner_einpassen", "SLOT X Y W H SIDE ORIENTATION TX TY", gegner_einpassen},
    {"gegner_abreissen", "SLOT X Y", gegner_abreissen},
};

}  // namespace

// Makes the table available outside this file's anonymous namespace.
std::span<const Laborbefehl> gegnerbefehle() { return befehle; }
