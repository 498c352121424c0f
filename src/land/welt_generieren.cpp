// The world generator: mountains from the landscape set's library, merged by their maximum, then the
// ground, the cities, the forest and the industries.
#include <algorithm>
#include <array>

#include "land/generator_dienste.h"
#include "land/karte.h"
#include "land/landschaft.h"
#include "platform/core/game_random.h"
#include "platform/core/message_box.h"
#include "platform/platform.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

constexpr int klassen = Vorgabedaten::bergarten;
constexpr std::array<int, klassen> klassen_hoehe = {1, 2, 3, 5, 8, 11, 14};
// The class of each slot: autumn puts its highest mountains before the middle ones.
constexpr std::array<int, klassen> reihenfolge = {0, 1, 2, 3, 4, 5, 6};
constexpr std::array<int, klassen> reihenfolge_herbst = {0, 1, 2, 6, 3, 4, 5};
// Percentage of a mountain's cells that may lie on unsuitable fields, per landscape set.
constexpr std::array<int, 4> ungeeignet_grenze = {10, 30, 10, 30};
constexpr int erster_sonderslot = 4;
constexpr int versuche_je_durchgang = 50;
// Slot 0 draws until a site fits; a mountain that cannot fit gives up after this many.
constexpr int versuche_slot_0 = 10000;
constexpr int letzte_zeile = karten_groesse - 2;  // 254: the far corners stay at their height
constexpr std::string_view box_titel = "Der Zarnovek";

enum Landschaftstyp { fruehling = 1, sommer = 2, herbst = 3, sueden = 4 };

// Which fields a mountain of the slot should avoid, and how much of it may lie there.
struct Standortregel {
    int grenze;
    int art;  // 0: height 0; 1: above height 3; 2: below height 4
    bool ungeeignet(int h) const { return art == 0 ? h == 0 : art == 1 ? h > 3 : h < 4; }
};

Standortregel standortregel(int typ, int slot) {
    if (slot >= erster_sonderslot && typ == fruehling) return {70, 1};
    if (slot >= erster_sonderslot && typ == herbst) return {80, 2};
    return {ungeeignet_grenze[static_cast<size_t>(typ - 1)], 0};
}

}  // namespace

bool Landschaft::berg_platzieren(const Bergeintrag& berg, int slot, int typ) {
    const Bergbibliothek& bib = *berge_daten;
    const Standortregel regel = standortregel(typ, slot);
    const int zellen = berg.breite * berg.tiefe;
    const int hoechstens = slot == 0 ? versuche_slot_0 : versuche_je_durchgang;
    for (int versuch = 0; versuch < hoechstens; ++versuch) {
        const int x = platform::zufall() % 255, y = platform::zufall() % 255;
        const Berglage lage{x, y, berg.breite, berg.tiefe, platform::zufall() % 4};
        if (!lage.auf_karte()) continue;
        // A cell's height keeps it as many corners from every map edge; slot 0 looks at nothing else.
        bool passt = true;
        int ungeeignet = 0;
        for (int a = 0; a < berg.breite && passt; ++a)
            for (int b = 0; b < berg.tiefe; ++b) {
                const platform::Point p = lage.ecke(a, b);
                const int h = bib.zelle(berg, a, b);
                if (h > std::min({p.x, p.y, letzte_zeile - p.x, letzte_zeile - p.y})) {
                    passt = false;
                    break;
                }
                if (slot > 0 && regel.ungeeignet(feld_an(p.x, p.y).hoehe())) ++ungeeignet;
            }
        if (!passt || ungeeignet * 100 / zellen > regel.grenze) continue;
        berg_aufsetzen(spieldaten->felder, bib, berg, lage);
        return true;
    }
    return false;
}

void Landschaft::berge_setzen(int typ) {
    const Spieldaten& d = *spieldaten;
    const auto& bergzahlen = vorgaben->bergzahlen[static_cast<size_t>(typ - 1)];
    const size_t menge = static_cast<size_t>(std::clamp(d.gen_berge, 0, 4));
    const size_t hoehe = static_cast<size_t>(std::clamp(d.gen_hoehe, 0, 4));
    const auto durchgaenge = [&](int klasse) { return bergzahlen[static_cast<size_t>(klasse)][menge][hoehe]; };

    // The library's records come in class order: those of height H start after all lower ones.
    std::array<int, berg_hoechste_klasse + 1> anzahl{};
    for (const Bergeintrag& e : berge_daten->eintraege) ++anzahl[static_cast<size_t>(e.klasse)];
    int gesamt = 0;
    for (int c = 0; c < klassen; ++c) gesamt += durchgaenge(c);
    fenster::fortschritt_beginnen(-1, gesamt);

    const auto& slots = typ == herbst ? reihenfolge_herbst : reihenfolge;
    for (int slot = 0; slot < klassen; ++slot) {
        const int c = slots[static_cast<size_t>(slot)];
        const int h = klassen_hoehe[static_cast<size_t>(c)];
        const int vorhanden = anzahl[static_cast<size_t>(h)];
        int erster = 0;
        for (int k = 1; k < h; ++k) erster += anzahl[static_cast<size_t>(k)];
        const int r = durchgaenge(c);
        for (int durchgang = 0; vorhanden > 0 && durchgang < r; ++durchgang) {
            const Bergeintrag& berg = berge_daten->eintraege[static_cast<size_t>(erster + durchgang % vorhanden)];
            if (berg_platzieren(berg, slot, typ)) fenster::fortschritt_schritt();
        }
    }
}

void Landschaft::welt_generieren() {
    if (spieldaten == nullptr || vorgaben == nullptr) return;
    const int typ = std::clamp(spieldaten->landschaftstyp, 1, 4);
    const std::string pfad = bergbibliothek_pfad(typ);
    auto bib = bergbibliothek_laden(pfad);
    if (!bib) {
        // The map stays as cleared: flat water.
        const std::string text = bergbibliothek_fehlt_text(pfad);
        if (generator_dienste().meldung) generator_dienste().meldung(text);
        else if (platform::has_platform()) platform::message_box(box_titel, text, platform::BoxButtons::ok);
        return;
    }
    berge_daten = std::make_unique<Bergbibliothek>(std::move(*bib));
    berge_setzen(typ);
    alles_neu_zeichnen();
    fenster::fortschritt_fertig(0);
    boden_generieren();
    staedte_generieren();
    wald_generieren();
    industrien_generieren();
    spieldaten->landschaft_neu = 1;
    spieldaten->objekte_neu = 1;
    fenster::ansicht_aktualisieren();
    berge_daten.reset();
}

void Landschaft::boden_generieren() {
    // A field's shape depends on the heights alone: shape and ground field by field is the same as all
    // shapes first.
    for (int x = 0; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y) feld_auffrischen(x, y);
}
