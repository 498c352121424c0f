// Years of free play with three rivals and the player idle, on generated worlds, through the map lab's
// `jahre`: every rival finishes lines that deliver, keeps no rail or building apart from its lines, gives
// each train its three stops; the same world plays the same way twice; from 1985 lines move to the newer
// rail and locomotives are renewed; a rival saved mid-line and loaded ends the line as the game that went
// on. Minutes under the sanitizers, seconds optimised: the Release part of the suite runs them.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "buildings/gebaeude_liste.h"
#include "kartenlabor.h"
#include "land/generator_dienste.h"
#include "land/karte.h"
#include "platform/core/game_files.h"
#include "rivals/gegner.h"
#include "state/level_datei.h"
#include "support/testordner.h"
#include "vehicles/fahrzeug.h"

namespace {

// A map lab with the generated data set as its game CD, boxes collected as lab output.
struct Jahreslabor {
    testhilfe::Testordner ordner{"jahre"};
    Labor labor{{}, ordner.pfad(), ordner.pfad(), {}};

    explicit Jahreslabor(int saat) {
        platform::install_game_files(std::make_unique<platform::GameFiles>(
            platform::FileRoots{ordner.pfad(), ordner.pfad(), std::nullopt, ZARNOVEK_DATA_DIR}));
        Level_dienste dienste;
        dienste.meldung = [this](std::string_view text, platform::BoxButtons) {
            labor.drucken("box: " + std::string(text));
            return platform::BoxResult::ok;
        };
        level_dienste_setzen(std::move(dienste));
        Generator_dienste generator;
        generator.meldung = [this](std::string_view text) { labor.drucken("box: " + std::string(text)); };
        generator_dienste_setzen(std::move(generator));
        befehl("seed " + std::to_string(saat));
        befehl("generate 1");
    }
    ~Jahreslabor() {
        level_dienste_setzen({});
        generator_dienste_setzen({});
    }

    std::vector<std::string> befehl(const std::string& zeile) {
        labor.ausgabe.clear();
        befehl_ausfuehren(labor, zeile);
        return labor.ausgabe;
    }
    // From January of `jahr`, rivals of profiles 0, 1 and 2.
    void spiel_ab(int jahr) {
        befehl("datum " + std::to_string(jahr) + " 0");
        for (int slot = 0; slot < gegner_anzahl; ++slot) befehl("gegner " + std::to_string(slot) + " " + std::to_string(slot));
    }
};

// A report line's values by the word before each.
std::map<std::string, std::string> felder(const std::string& zeile) {
    std::istringstream ein(zeile);
    std::vector<std::string> w;
    for (std::string s; ein >> s;) w.push_back(s);
    std::map<std::string, std::string> f;
    for (size_t i = 0; i + 1 < w.size(); ++i)
        if (!w[i].empty() && std::isalpha(static_cast<unsigned char>(w[i][0])) != 0) f[w[i]] = w[i + 1];
    return f;
}

// One report line of a line: which rival, which shop, and the year's figures.
struct Linienzeile {
    std::string schluessel;  // "SLOT X Y"
    int modell = -1, wegart = -1, bewegt = 0, geliefert = 0, umsatz = 0;
    bool zug = false;
};

std::vector<Linienzeile> linienzeilen(const std::vector<std::string>& bericht) {
    std::vector<Linienzeile> zeilen;
    for (const std::string& z : bericht) {
        if (!z.starts_with("linie ")) continue;
        std::istringstream ein(z);
        std::string wort, slot, x, y;
        ein >> wort >> slot >> wort >> x >> y;
        auto f = felder(z);
        Linienzeile l;
        l.schluessel = slot + " " + x + " " + y;
        l.zug = f["zug"] != "-";
        if (l.zug) {
            l.modell = std::stoi(f["modell"]);
            l.wegart = std::stoi(f["wegart"]);
            l.bewegt = std::stoi(f["bewegt"]);
        }
        l.geliefert = std::stoi(f["geliefert"]);
        l.umsatz = std::stoi(f["umsatz"]);
        zeilen.push_back(l);
    }
    return zeilen;
}

bool eigene_schiene(const Feld& f, int spieler) {
    return f.wegart() >= Wegart::schiene && f.wegteil() != 0 && f.spieler() == spieler;
}

bool eigenes_gebaeude(Labor& l, const Feld& f, int spieler) {
    if (f.gebaude() == 0) return false;
    const Gebaude_basis* b = l.welt.gebaeude().bei(f.geb_num());
    return b != nullptr && b->besitzer == spieler;
}

// The faults of a rival's holdings: rail or buildings of its own not joined (over its own rail and
// buildings, side by side) to a finished line or the job being built, and trains without three stops.
std::vector<std::string> streuner(Labor& l, int slot) {
    const Gegner& g = *l.welt.spiel().gegner[static_cast<size_t>(slot)];
    std::vector<std::string> fehler;
    const auto eigen = [&](int x, int y) {
        const Feld* f = karte_feld(x, y);
        return f != nullptr && (eigene_schiene(*f, g.spieler) || eigenes_gebaeude(l, *f, g.spieler));
    };
    // The fields the lines stand on: shops, factories, terminal entrances and their neighbours.
    std::vector<std::pair<int, int>> offen;
    std::set<std::pair<int, int>> erreicht;
    const auto anker = [&](int x, int y) {
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (eigen(x + dx, y + dy) && erreicht.insert({x + dx, y + dy}).second) offen.push_back({x + dx, y + dy});
    };
    const auto linie_verankern = [&](const Gegner_linie& li) {
        anker(li.laden_x, li.laden_y);
        anker(li.fabrik_x, li.fabrik_y);
        for (size_t i = 0; i < li.terminal_x.size(); ++i) anker(li.terminal_x[i], li.terminal_y[i]);
    };
    for (const Gegner_linie* li = g.linien.erster; li != nullptr; li = li->naechste) {
        linie_verankern(*li);
        if (li->zug != nullptr && li->zug->halteanzahl != 3)
            fehler.push_back("line at " + std::to_string(li->laden_x) + " " + std::to_string(li->laden_y) + ": train with " +
                             std::to_string(li->zug->halteanzahl) + " stops");
    }
    if (g.auftrag != nullptr) linie_verankern(*g.auftrag);
    while (!offen.empty()) {
        const auto [x, y] = offen.back();
        offen.pop_back();
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (eigen(x + dx, y + dy) && erreicht.insert({x + dx, y + dy}).second) offen.push_back({x + dx, y + dy});
    }
    for (int y = 0; y < karten_groesse; ++y)
        for (int x = 0; x < karten_groesse; ++x)
            if (eigen(x, y) && !erreicht.contains({x, y}))
                fehler.push_back("stray " + std::string(eigene_schiene(*karte_feld(x, y), g.spieler) ? "rail" : "building") +
                                 " at " + std::to_string(x) + " " + std::to_string(y) + " in state " + std::to_string(g.zustand));
    return fehler;
}

struct Lauf {
    std::vector<std::string> bericht;                  // every year's report
    std::vector<std::vector<Linienzeile>> linien;      // per year
    std::vector<std::string> fehler;                   // holdings' faults, with their year
};

// `jahre` years from January of `ab`, one report per year, the holdings checked at each year's end.
Lauf spielen(int saat, int ab, int jahre) {
    Jahreslabor j(saat);
    j.spiel_ab(ab);
    Lauf lauf;
    for (int i = 0; i < jahre; ++i) {
        const auto bericht = j.befehl("jahre 1");
        lauf.bericht.insert(lauf.bericht.end(), bericht.begin(), bericht.end());
        lauf.linien.push_back(linienzeilen(bericht));
        for (int slot = 0; slot < gegner_anzahl; ++slot)
            for (const std::string& f : streuner(j.labor, slot))
                lauf.fehler.push_back(std::to_string(ab + i) + " rival " + std::to_string(slot) + ": " + f);
    }
    return lauf;
}

std::string alles(const std::vector<std::string>& zeilen) {
    std::string s;
    for (const std::string& z : zeilen) s += z + "\n";
    return s;
}

struct Welt {
    int saat;
    size_t rivalen_mit_linie;
};

class GegnerZehnJahre : public ::testing::TestWithParam<Welt> {};

TEST_P(GegnerZehnJahre, JederRivaleLiefertUndHaeltSeineLinienBeisammen) {
    const Lauf lauf = spielen(GetParam().saat, 1960, 10);
    EXPECT_TRUE(lauf.fehler.empty()) << alles(lauf.fehler);
    std::set<std::string> rivalen;
    for (const Linienzeile& l : lauf.linien.back()) rivalen.insert(l.schluessel.substr(0, 1));
    EXPECT_EQ(rivalen.size(), GetParam().rivalen_mit_linie) << alles(lauf.bericht);
    // A line in last year's report is over a year old by this year's end: its train moved and its shop
    // got and sold the goods.
    for (size_t jahr = 1; jahr < lauf.linien.size(); ++jahr) {
        std::set<std::string> alt;
        for (const Linienzeile& l : lauf.linien[jahr - 1]) alt.insert(l.schluessel);
        for (const Linienzeile& l : lauf.linien[jahr]) {
            if (!alt.contains(l.schluessel)) continue;
            SCOPED_TRACE("year " + std::to_string(1960 + jahr) + ", line " + l.schluessel);
            if (l.zug) EXPECT_GT(l.bewegt, 0);  // none: its new train is on order

            EXPECT_GT(l.geliefert, 0);
            EXPECT_GT(l.umsatz, 0);
        }
    }
}

// Every rival finishes a line on worlds 1, 2 and 4. On world 3 only rival 0, which starts with more than
// 1,000,000, does: the two poorer ones take no plot that costs anything to clear, and the only two free
// plots of that world's cities find no room for the factory; rival 0's two lines about break even.
INSTANTIATE_TEST_SUITE_P(Welten, GegnerZehnJahre,
                         ::testing::Values(Welt{1, 3}, Welt{2, 3}, Welt{3, 1}, Welt{4, 3}),
                         [](const auto& info) { return "Welt" + std::to_string(info.param.saat); });

// From 1985 over fifteen years: from July 1990 new lines and modernised ones run on monorail, so some
// line's train changes to the newer rail kind, and some train gets a newer locomotive of its own kind.
TEST(GegnerFuenfzehnJahre, LinienZiehenAufNeueSchienenUndLokomotivenWerdenErneuert) {
    const Lauf lauf = spielen(1, 1985, 15);
    EXPECT_TRUE(lauf.fehler.empty()) << alles(lauf.fehler);
    std::map<std::string, Linienzeile> zuletzt;
    bool umgestellt = false, erneuert = false;
    for (const auto& jahr : lauf.linien)
        for (const Linienzeile& l : jahr) {
            if (!l.zug) continue;
            if (const auto alt = zuletzt.find(l.schluessel); alt != zuletzt.end()) {
                umgestellt = umgestellt || l.wegart > alt->second.wegart;
                erneuert = erneuert || (l.wegart == alt->second.wegart && l.modell != alt->second.modell);
            }
            zuletzt[l.schluessel] = l;
        }
    EXPECT_TRUE(umgestellt) << alles(lauf.bericht);
    EXPECT_TRUE(erneuert) << alles(lauf.bericht);
}

TEST(GegnerJahreGleich, DieselbeWeltSpieltZweimalGleich) {
    const Lauf eins = spielen(2, 1960, 10);
    const Lauf zwei = spielen(2, 1960, 10);
    EXPECT_EQ(alles(eins.bericht), alles(zwei.bericht));
}

std::set<std::pair<int, int>> schienen(int spieler) {
    std::set<std::pair<int, int>> felder;
    for (int y = 0; y < karten_groesse; ++y)
        for (int x = 0; x < karten_groesse; ++x)
            if (eigene_schiene(*karte_feld(x, y), spieler)) felder.insert({x, y});
    return felder;
}

// The rival's line as `gegner_zeigen` prints it, without the failed city count, which the level file
// does not hold (a loaded rival starts it again at 0).
std::vector<std::string> ohne_fehlversuche(std::vector<std::string> zeilen) {
    for (std::string& z : zeilen)
        if (const size_t i = z.find(" fehlversuche "); i != std::string::npos) z.erase(i);
    return zeilen;
}

// A rival saved between its two routes and loaded into a new world ends that line's work (here: the
// second route fails and the rails are taken up again) on the same fields, with the same money and
// plans, as the game that went on.
TEST(GegnerJahreLaden, ZwischenDenStreckenGespeichertEndetAufDenselbenFeldern) {
    std::vector<char> datei;
    std::vector<std::string> danach;
    std::set<std::pair<int, int>> felder;
    {
        Jahreslabor j(1);
        j.spiel_ab(1960);
        j.befehl("bis_zustand 0 190");
        j.befehl("save mitte.lvl");
        std::ifstream ein(j.ordner.pfad() / "mitte.lvl", std::ios::binary);
        datei.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
        danach = j.befehl("bis_zustand 0 1000");
        felder = schienen(1);
        const auto zeigen = j.befehl("gegner_zeigen 0");
        danach.insert(danach.end(), zeigen.begin(), zeigen.end());
    }
    ASSERT_FALSE(datei.empty());
    Jahreslabor j(1);
    std::ofstream(j.ordner.pfad() / "mitte.lvl", std::ios::binary).write(datei.data(), static_cast<std::streamsize>(datei.size()));
    EXPECT_EQ(j.befehl("load mitte.lvl"), std::vector<std::string>{"geladen"});
    auto geladen = j.befehl("bis_zustand 0 1000");
    EXPECT_EQ(schienen(1), felder);
    const auto zeigen = j.befehl("gegner_zeigen 0");
    geladen.insert(geladen.end(), zeigen.begin(), zeigen.end());
    EXPECT_EQ(ohne_fehlversuche(geladen), ohne_fehlversuche(danach));
}

}  // namespace
