/*
 * Lets a test drive the rival and read back what it asked for. Each override that receives the
 * Gegner goes through tun, which appends the operation name followed by its integer arguments,
 * space separated, and then runs the effect registered under that name. The five calls without a
 * Gegner (the two connection calls, ansicht, melden, klang) are only appended. gelaende, bauplatz,
 * raeumen and errichtet are returned as they stand when their check is called, so a test sets them
 * beforehand, while flaeche_pruefen always answers 0.
 */
#pragma once
// A recording double for everything the rival's state machine hands on: every call is written down
// with its arguments, the answers are set by the test, and an operation may be given an effect.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rivals/gegner.h"
#include "rivals/gegner_aufrufe.h"

class Gegner_aufzeichnung : public Gegner_aufrufe {
public:
    using Wirkung = std::function<void(Gegner&)>;

    // Kept in call order; for example gelaende_pruefen(g, 3, 4, 2, 2, 0) is stored as
    // "gelaende_pruefen 3 4 2 2 0".
    std::vector<std::string> protokoll;
    // Looked up by the text before the first space, so one effect answers every call of that
    // operation whatever its arguments; the five calls without a Gegner never reach it.
    std::map<std::string, Wirkung> wirkungen;  // by operation name
    // Start at 1 and true until a test changes them.
    int gelaende = 1;
    int bauplatz = 1;
    int raeumen = 1;
    bool errichtet = true;

    void stadt_pruefen(Gegner& g) override { tun("stadt_pruefen", g); }
    void bauplaetze_erzeugen(Gegner& g) override { tun("bauplaetze_erzeugen", g); }
    void bauplaetze_bewerten(Gegner& g) override { tun("bauplaetze_bewerten", g); }
    void bebauung_zaehlen(Gegner& g) override { tun("bebauung_zaehlen", g); }
    void bauplatz_einordnen(Gegner& g) override { tun("bauplatz_einordnen", g); }
    void raeumkosten_pruefen(Gegner& g) override { tun("raeumkosten_pruefen", g); }
    void gelaende_erproben(Gegner& g) override { tun("gelaende_erproben", g); }
    void rohstoffe_suchen(Gegner& g) override { tun("rohstoffe_suchen", g); }
    void besten_auftrag_waehlen(Gegner& g) override { tun("besten_auftrag_waehlen", g); }
    void produkt_waehlen(Gegner& g) override { tun("produkt_waehlen", g); }
    void ladenterminal_planen(Gegner& g) override { tun("ladenterminal_planen", g); }
    void fabrik_planen(Gegner& g) override { tun("fabrik_planen", g); }
    void fabrikterminal_planen(Gegner& g) override { tun("fabrikterminal_planen", g); }
    void quellterminal_planen(Gegner& g) override { tun("quellterminal_planen", g); }
    int gelaende_pruefen(Gegner& g, int x, int y, int w, int h, int modus) override {
        tun("gelaende_pruefen " + zahlen({x, y, w, h, modus}), g);
        return gelaende;
    }
    int bauplatz_pruefen(Gegner& g, int x, int y, int w, int h) override {
        tun("bauplatz_pruefen " + zahlen({x, y, w, h}), g);
        return bauplatz;
    }
    int bauplatz_raeumen(Gegner& g, int x, int y, int w, int h) override {
        tun("bauplatz_raeumen " + zahlen({x, y, w, h}), g);
        return raeumen;
    }
    void abreissen(Gegner& g, int x, int y) override { tun("abreissen " + zahlen({x, y}), g); }
    bool gebaude_errichten(Gegner& g, int typ) override {
        tun("gebaude_errichten " + zahlen({typ}), g);
        return errichtet;
    }
    void route_vorbereiten(Gegner& g, int route) override { tun("route_vorbereiten " + zahlen({route}), g); }
    void route_suchen(Gegner& g, int x, int y, int zx, int zy, int route) override {
        tun("route_suchen " + zahlen({x, y, zx, zy, route}), g);
    }
    int flaeche_pruefen(Gegner& g, int x, int y, int rx, int ry) override {
        tun("flaeche_pruefen " + zahlen({x, y, rx, ry}), g);
        return 0;
    }
    void zuege_kaufen(Gegner& g) override { tun("zuege_kaufen", g); }
    void linie_erweitern(Gegner& g) override { tun("linie_erweitern", g); }
    void modernisieren(Gegner& g) override { tun("modernisieren", g); }
    void verbinden(Gegner& g) override { tun("verbinden", g); }
    void fahrzeuge_kaufen(Gegner& g) override { tun("fahrzeuge_kaufen", g); }
    void von_feld_verbinden(int x, int y, int richtung) override {
        protokoll.push_back("von_feld_verbinden " + zahlen({x, y, richtung}));
    }
    void verfolgen_und_verbinden(int x, int y, int richtung) override {
        protokoll.push_back("verfolgen_und_verbinden " + zahlen({x, y, richtung}));
    }
    void ansicht_aktualisieren() override { protokoll.push_back("ansicht"); }
    void linie_melden(int slot) override { protokoll.push_back("melden " + zahlen({slot})); }
    void klang(int effekt, int kanal, int pan) override { protokoll.push_back("klang " + zahlen({effekt, kanal, pan})); }

    // The calls whose text begins with `anfang`.
    std::vector<std::string> nur(const std::string& anfang) const {
        std::vector<std::string> r;
        for (const auto& p : protokoll)
            if (p.rfind(anfang, 0) == 0) r.push_back(p);
        return r;
    }

private:
    void tun(const std::string& aufruf, Gegner& g) {
        protokoll.push_back(aufruf);
        // For a call without arguments find gives npos and substr keeps the whole text. The effect
        // runs after the entry is written, so anything it makes the rival call is recorded after
        // it.
        const auto it = wirkungen.find(aufruf.substr(0, aufruf.find(' ')));
        if (it != wirkungen.end()) it->second(g);
    }
    static std::string zahlen(std::initializer_list<int> werte) {
        std::string s;
        // The separator is added only once s is non-empty, so {5} gives "5" and an empty list
        // gives "".
        for (int w : werte) s += (s.empty() ? "" : " ") + std::to_string(w);
        return s;
    }
};
