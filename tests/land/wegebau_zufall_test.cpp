// Long random sequences of drags, layer calls by all four companies, bridges, tunnels, demolitions,
// removals and building footprints on hilly land with water, forest and houses: after every step the
// heights are untouched, the junction numbers on the fields and the junction records correspond one to
// one, and each company's money has fallen by exactly its way-construction and demolition rows.
#include <algorithm>
#include <array>
#include <utility>
#include <memory>
#include <vector>

#include "buildings/gebaeude_liste.h"
#include "karten_umgebung.h"
#include "land/karte.h"
#include "land/wegenetz.h"
#include "sites/bauregeln.h"

namespace {

// Each step picks its fields from lo to hi inclusive, so irgendwo yields 40..120.
constexpr int lo = 40, hi = 120;             // the steps work on fields lo..hi
// The per-step checks scan two fields beyond the step square on each side, and after the loop
// every field outside this wider square must match its starting copy.
constexpr int rand_lo = lo - 2, rand_hi = hi + 2;  // and may change fields up to here
constexpr int schritte = 1500;

class WegebauZufall : public MitKarte {
protected:
    // Gives 0..n-1 from platform::zufall modulo n, so n must be positive.
    int zufall(int n) { return platform::zufall() % n; }
    int irgendwo() { return lo + zufall(hi - lo + 1); }
    // Picks within weite of k, then clamps into lo..hi; with k = 118 and weite 8 the raw range
    // 110..126 becomes 110..120, so hi is drawn more often near the edge.
    int nahe(int k, int weite) { return std::clamp(k - weite + zufall(2 * weite + 1), lo, hi); }

    void gelaende_aufbauen() {
        vorlage("alle hoehe 4\n");
        spiel().spielart = Spielart::editor;
        // Heights are raised only in editor mode, and play mode is restored before the ways are
        // built.
        for (int i = 0; i < 700; ++i) land().anheben(irgendwo(), irgendwo(), 0);
        spiel().spielart = Spielart::frei;
        // The loop cycles by i % 3: pass 0 sets the part kind to 0 on level fields only, pass 1
        // plants forest with tree 1..30, and pass 2 places a town building 1..40 where no forest
        // stands.
        for (int i = 0; i < 150; ++i) {
            Feld& f = feld(irgendwo(), irgendwo());
            if (f.teile_diff() == 0 && i % 3 == 0) f.teile_art_setzen(0);
            if (i % 3 == 1) {
                f.wald_setzen(1);
                f.baum1_setzen(1 + i % 30);
            }
            if (i % 3 == 2 && !f.wald()) {
                f.stadtnum_setzen(2);
                f.stadtb_setzen(1 + i % 40);
            }
        }
    }

    // Tries at most 40 random fields and gives nullptr when none passes, so callers must skip
    // their step then.
    Feld* zufallsfeld(bool (*passt)(const Feld&)) {
        for (int versuch = 0; versuch < 40; ++versuch) {
            Feld& f = feld(irgendwo(), irgendwo());
            if (passt(f)) return &f;
        }
        return nullptr;
    }
    std::pair<int, int> lage(const Feld* f) const {
        // The field's index in the array becomes its coordinates: i / karten_groesse is taken as x
        // and i % karten_groesse as y.
        const auto i = static_cast<int>(f - spieldaten->felder.data());
        return {i / karten_groesse, i % karten_groesse};
    }

    void ziehen() {
        netz().bauart_setzen(1 + zufall(5));
        // The drag ends within 8 fields of its start on each axis, clamped into the step square.
        const int x1 = irgendwo(), y1 = irgendwo(), x2 = nahe(x1, 8), y2 = nahe(y1, 8);
        const bool schiene = netz().bauart >= Wegart::schiene;
        // A failed route search skips the build; building only follows a successful search, as in
        // the level test.
        if (schiene ? netz().schienenweg_suchen(x1, y1, x2, y2) == 0 : netz().strassenweg_suchen(x1, y1, x2, y2) == 0) return;
        if (schiene)
            netz().schiene_bauen(x1, y1, x2, y2);
        else
            netz().strasse_bauen(x1, y1, x2, y2);
    }

    void legen() {
        netz().bauart_setzen(1 + zufall(5));
        // The span von..bis may run downwards; quer is the other coordinate, and firma 0..3 is
        // passed only to the rail layers.
        const int von = irgendwo(), bis = nahe(von, 5), quer = irgendwo(), firma = zufall(4);
        switch (zufall(4)) {
        case 0: netz().strasse_legen_x(von, bis, quer); break;
        case 1: netz().strasse_legen_y(von, bis, quer); break;
        case 2: netz().schiene_legen_x(von, bis, quer, firma); break;
        default: netz().schiene_legen_y(von, bis, quer, firma); break;
        }
    }

    void bruecke() {
        netz().bauart_setzen(1 + zufall(5));
        const int x = irgendwo(), y = irgendwo(), n = 1 + zufall(11);
        const bool entlang_x = zufall(2) == 0;
        // The far end is capped at hi, so a bridge starting near hi comes out shorter, and one
        // starting at hi has both ends on the same field.
        netz().bruecke_bauen(x, y, entlang_x ? std::min(x + n, hi) : x, entlang_x ? y : std::min(y + n, hi), zufall(4));
    }

    void tunnel() {
        netz().bauart_setzen(1 + zufall(5));
        // Tunnels are tried only on fields with slope values 1 to 4.
        if (const Feld* f = zufallsfeld([](const Feld& g) { return g.teile_diff() >= 1 && g.teile_diff() <= 4; })) {
            const auto [x, y] = lage(f);
            netz().tunnel_bauen(x, y);
        }
    }

    // As the demolish tool does: tunnels and bridges whole, platform rows whole, other ways field by
    // field; for a random company.
    void abreissen() {
        // Only fields that carry both a way kind and a nonzero piece are demolished.
        const Feld* f = zufallsfeld([](const Feld& g) { return g.wegart() != 0 && g.wegteil() != 0; });
        if (f == nullptr) return;
        const auto [x, y] = lage(f);
        // The tunnel mouth is tested before the bridge end, and terminal kind 4 goes through the
        // terminal removal; everything else loses one field.
        if (f->tportal())
            netz().tunnel_abreissen(x, y);
        else if (f->brueckenende())
            netz().bruecke_abreissen(x, y);
        else if (netz().terminal_art(x, y) == 4)
            netz().weg_entfernen_terminal(x, y, zufall(4));
        else
            netz().weg_entfernen(x, y, zufall(4));
    }

    // A truck terminal, a rail terminal, a sawmill or a factory where no bridge, tunnel mouth or other
    // building stands, as the site check would allow; or an existing one taken off again.
    void gebaeude() {
        auto& liste = gebaude_liste->gebaeude;
        // One call in four removes a building from a random slot 1..plaetze-1; an empty slot makes
        // the step do nothing.
        if (zufall(4) == 0) {
            const auto slot = static_cast<size_t>(1 + zufall(Gebaude_liste::plaetze - 1));
            if (!liste[slot]) return;
            const Gebaude_typ& typ = spiel().gebaeudetypen[static_cast<size_t>(liste[slot]->typ)];
            // The footprint is removed from the origin kept in ursprung_, because a type 6 entry
            // records y + 1 instead.
            land().gebaude_entfernen(ursprung_[slot].first, ursprung_[slot].second, typ.breite, typ.hoehe);
            liste[slot].reset();
            return;
        }
        constexpr std::array<int, 8> typen = {0, 1, 2, 3, 6, 7, 11, 14};
        const int t = typen[static_cast<size_t>(zufall(typen.size()))];
        const Gebaude_typ& typ = spiel().gebaeudetypen[static_cast<size_t>(t)];
        const int x = irgendwo(), y = irgendwo();
        // Every footprint field must lie at or below hi and be free of bridges, tunnel mouths and
        // buildings, or no building is placed.
        for (int fx = x; fx < x + typ.breite; ++fx)
            for (int fy = y; fy < y + typ.hoehe; ++fy) {
                const Feld& f = feld(fx, fy);
                if (fx > hi || fy > hi || f.bridge() || f.tportal() || f.gebaude() || f.geb_num() != 0) return;
            }
        // Slot 0 is never used; the first empty slot from 1 upward takes the building.
        int slot = 1;
        while (liste[static_cast<size_t>(slot)]) ++slot;
        ursprung_[static_cast<size_t>(slot)] = {x, y};
        auto g = std::make_unique<Gebaude_basis>(x, t == 6 ? y + 1 : y);
        g->typ = t;
        liste[static_cast<size_t>(slot)] = std::move(g);
        // Codes 0..3 build as type 0 with turn t, codes 6 and 7 as type 6 with turn 0 and 1, and
        // 11 and 14 as themselves with turn 0.
        spiel().bau_typ = t <= 3 ? 0 : t <= 9 ? 6 : t;
        spiel().bau_drehung = t - spiel().bau_typ;
        spiel().stadt_am_bauplatz = -1;
        land().gebaude_setzen(x, y, slot, typ.breite, typ.hoehe);
    }

    Wegenetz& netz() { return *wegenetz; }

    // The most junctions, tunnel mouths, bridge ends and level crossings seen at once.
    std::array<int, 4> gesehen_{};
    // The footprint's first field per building slot.
    std::array<std::pair<int, int>, Gebaude_liste::plaetze> ursprung_{};
};

TEST_F(WegebauZufall, HeightsJunctionsAndMoneyHoldAfterEveryStep) {
    gelaende_aufbauen();
    std::vector<int> hoehen;
    for (const Feld& f : spiel().felder) hoehen.push_back(f.hoehe());
    const std::array<int64_t, 4> geld_vorher = {spiel().geld[0], spiel().geld[1], spiel().geld[2], spiel().geld[3]};
    // A full copy of every field, kept for the check after the loop.
    const std::vector<Feld> aussen(spiel().felder.begin(), spiel().felder.end());

    for (int schritt = 0; schritt < schritte; ++schritt) {
        // Out of 20 draws: 6 drags, 4 layer calls, 2 bridges, 2 tunnels, 4 demolitions and 2
        // building steps.
        switch (zufall(20)) {
        case 0: case 1: case 2: case 3: case 4: case 5: ziehen(); break;
        case 6: case 7: case 8: case 9: legen(); break;
        case 10: case 11: bruecke(); break;
        case 12: case 13: tunnel(); break;
        case 14: case 15: case 16: case 17: abreissen(); break;
        default: gebaeude(); break;
        }

        // Counts how many fields carry each junction number; a number must lie in
        // 1..knoten_hoechstzahl and its field must be flagged as a junction.
        std::vector<int> felder_je_nummer(knoten_tabelle, 0);
        for (int x = rand_lo; x <= rand_hi; ++x)
            for (int y = rand_lo; y <= rand_hi; ++y) {
                const Feld& f = feld(x, y);
                ASSERT_EQ(f.hoehe(), hoehen[feld_index(x, y)]) << "step " << schritt << " field " << x << " " << y;
                if (f.knotennummer() == 0) continue;
                ASSERT_LE(f.knotennummer(), knoten_hoechstzahl);
                ASSERT_TRUE(f.knoten()) << "step " << schritt << " field " << x << " " << y;
                ++felder_je_nummer[static_cast<size_t>(f.knotennummer())];
            }
        // Slots: junction records, tunnel mouths, bridge ends, and pieces of 16 or more, which are
        // the crossing pieces.
        std::array<int, 4> jetzt{wegenetz->knoten_anzahl(), 0, 0, 0};
        for (int x = rand_lo; x <= rand_hi; ++x)
            for (int y = rand_lo; y <= rand_hi; ++y) {
                jetzt[1] += feld(x, y).tportal();
                jetzt[2] += feld(x, y).brueckenende();
                jetzt[3] += feld(x, y).wegteil() >= 16 ? 1 : 0;
            }
        // Keeping the maximum lets the final checks prove that the run built each kind of
        // structure at least once.
        for (size_t i = 0; i < jetzt.size(); ++i) gesehen_[i] = std::max(gesehen_[i], jetzt[i]);
        // Each existing junction record appears on exactly one field, and a number without a
        // record on none.
        for (int n = 1; n <= knoten_hoechstzahl; ++n)
            ASSERT_EQ(felder_je_nummer[static_cast<size_t>(n)], wegenetz->knoten_bei(n) != nullptr ? 1 : 0)
                << "step " << schritt << " junction " << n;
        // Any spending outside the way-construction and demolition rows of this year breaks the
        // equality.
        for (size_t c = 0; c < 4; ++c)
            ASSERT_EQ(spiel().geld[c], geld_vorher[c] - statistik.bilanz[Bilanzzeile::wege][c].dieses_jahr -
                                           statistik.bilanz[Bilanzzeile::abriss][c].dieses_jahr)
                << "step " << schritt << " company " << c;
    }
    // Nothing outside the fields the steps may reach has changed but the route searches' wave numbers.
    const auto ohne_wellen = [](Feld f) {
        // Zeroing the wave number before comparing the raw bytes ignores only what the route
        // searches write.
        f.laenge_setzen(0);
        return f.bytes;
    };
    for (int x = 0; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y)
            if (x < rand_lo || x > rand_hi || y < rand_lo || y > rand_hi)
                ASSERT_EQ(ohne_wellen(feld(x, y)), ohne_wellen(aussen[feld_index(x, y)])) << x << " " << y;
    // Low maxima mean the random run never exercised that structure, which would make the
    // invariant checks hollow.
    EXPECT_GT(gesehen_[0], 20) << "junctions";
    EXPECT_GT(gesehen_[1], 0) << "tunnel mouths";
    EXPECT_GT(gesehen_[2], 0) << "bridge ends";
    EXPECT_GT(gesehen_[3], 0) << "level crossings";
}

}  // namespace
