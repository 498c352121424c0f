// The world generator: a whole world from the generated data set's mountain libraries, its stages one by
// one, forest patches, and a picture of the map to judge a world by eye.
#include <algorithm>

#include "kartenlabor.h"
#include "platform/headless/png_writer.h"

namespace {

// The generator's settings, each 2 unless the line names it, and the landscape set.
void einstellen(Labor& l, Argumente& a) {
    Spieldaten& d = l.welt.spiel();
    const int satz = a.zahl("the landscape set 1..4");
    if (satz < 1 || satz > 4) throw Laborfehler("the landscape set is 1..4");
    d.landschaftstyp = satz;
    for (auto [name, feld] : {std::pair{"berge", &Spieldaten::gen_berge}, {"hoehe", &Spieldaten::gen_hoehe},
                              {"wald", &Spieldaten::gen_wald}, {"staedte", &Spieldaten::gen_staedte},
                              {"industrie", &Spieldaten::gen_industrie}}) {
        const int wert = a.wert(name).value_or(2);
        if (wert < 0 || wert > 4) throw Laborfehler(std::string(name) + " is 0..4");
        d.*feld = wert;
    }
    a.fertig();
    l.welt.daten_von_cd();
}

void generate(Labor& l, Argumente& a) {
    einstellen(l, a);
    // A new world, as a new game starts one: the last world's producers go with its map.
    l.welt.gebaeude().alle_loeschen();
    l.welt.land().karte_loeschen();
    l.welt.staedte().alle_entfernen();
    l.welt.land().welt_generieren();
    l.drucken(karten_zeile());
}

// Colours of the picture: water, land by height, forest, city fields, buildings.
platform::Palette bildfarben() {
    platform::Palette p;
    p[0] = {40, 70, 160};
    const platform::Rgb stufen[] = {{90, 160, 70},  {110, 170, 80}, {130, 175, 85},  {150, 170, 90}, {165, 160, 95},
                                    {170, 150, 100}, {160, 135, 100}, {150, 125, 100}, {140, 120, 110}, {150, 140, 135},
                                    {170, 165, 160}, {195, 190, 185}, {220, 220, 220}, {245, 245, 245}};
    for (int h = 1; h <= 14; ++h) p[h] = stufen[h - 1];
    p[20] = {30, 90, 40};
    p[21] = {200, 50, 40};
    p[22] = {20, 20, 20};
    return p;
}

void overview(Labor& l, Argumente& a) {
    const std::string name = a.wort("the picture file");
    a.fertig();
    constexpr int massstab = 2;
    platform::Surface bild(karten_groesse * massstab, karten_groesse * massstab);
    for (int x = 0; x < karten_groesse; ++x)
        for (int y = 0; y < karten_groesse; ++y) {
            const Feld& f = l.feld(x, y);
            uint8_t farbe = f.teile_art() == 0 ? 0 : static_cast<uint8_t>(std::max(1, f.hoehe()));
            if (f.wald() != 0) farbe = 20;
            if (f.stadtnum() != 0) farbe = 21;
            if (f.gebaude() != 0) farbe = 22;
            bild.fill(platform::Rect::from_size(x * massstab, y * massstab, massstab, massstab), farbe);
        }
    if (!platform::write_png(l.ausgabeordner / name, bild, bildfarben())) throw Laborfehler("cannot write " + name);
}

constexpr Laborbefehl befehle[] = {
    {"generate", "SET [berge N] [hoehe N] [wald N] [staedte N] [industrie N]", generate},
    {"wald_entfernen", "", [](Labor& l, Argumente& a) { a.fertig(); l.welt.land().wald_entfernen(); }},
    {"wald_setzen", "X1 Y1 X2 Y2 [dichte N]",
     [](Labor& l, Argumente& a) {
         const int x1 = a.zahl("x1"), y1 = a.zahl("y1"), x2 = a.zahl("x2"), y2 = a.zahl("y2");
         l.welt.spiel().wald_dichte = a.wert("dichte").value_or(0);
         a.fertig();
         l.welt.land().wald_setzen(x1, y1, x2, y2);
     }},
    {"map-line", "", [](Labor& l, Argumente& a) { a.fertig(); l.drucken(karten_zeile()); }},
    {"overview", "FILE.png", overview},
};

}  // namespace

std::span<const Laborbefehl> weltbefehle() { return befehle; }
