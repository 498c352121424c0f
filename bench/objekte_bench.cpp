// The map view at 1024 x 768 over the fixture of everything that stands on the map (industries with
// their production plates, shops, a city of every house type, a forest of every tree, bridges, portals,
// two named cities): the full redraw at zoom 1 (terrain, bridges, objects, plates, composition and the
// copy to the window), the object layer alone at zoom 1 and 4, and the overview.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "buildings/gebaeude_errichten.h"
#include "cities/stadt_liste.h"
#include "land/kartenvorlage.h"
#include "support/kartenansicht_umgebung.h"

namespace {

kartenansicht_test::Umgebung& welt() {
    static kartenansicht_test::Umgebung u({1024, 768});
    static const bool fertig = [] {
        vorgaben->grafiksatz_laden();
        u.d().schrift_1.laden(u.d().pfad(0, "font_1.zbf"));
        std::ifstream datei(ZARNOVEK_BENCH_KARTEN "/objekte.karte", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
        const Vorlage ziel{u.d().felder, *vorgaben, vorlagengebaeude_setzen, vorlagenstadt_setzen, &u.d().monat};
        if (text.empty() || vorlage_lesen(text, ziel)) std::fprintf(stderr, "objekte.karte not read\n");
        return true;
    }();
    (void)fertig;
    return u;
}

void objekte_ganz_neu(benchmark::State& state) {
    kartenansicht_test::Umgebung& u = welt();
    u.zeigen(1, 0, -5.0, 110.0);
    for (auto _ : state) u.sicht().nach_sprung();
}
BENCHMARK(objekte_ganz_neu)->Unit(benchmark::kMillisecond);

void objektschicht(benchmark::State& state) {
    kartenansicht_test::Umgebung& u = welt();
    u.zeigen(static_cast<int>(state.range(0)), 0, -5.0, 110.0);
    for (auto _ : state) {
        u.d().objekte_neu = 1;
        u.sicht().objekte_zeichnen();
    }
}
BENCHMARK(objektschicht)->ArgName("zoom")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void uebersicht(benchmark::State& state) {
    kartenansicht_test::Umgebung& u = welt();
    u.zeigen(1, 0, -5.0, 110.0);
    for (auto _ : state) u.sicht().ansicht_1_16();
}
BENCHMARK(uebersicht)->Unit(benchmark::kMillisecond);

}  // namespace
