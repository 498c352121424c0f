// The timetable page: its two pages (scr_19 trucks, scr_20 trains, ships and aircraft) with the minimap
// frame and the panel's six stop rows, their button strips (scb_19, scb_20), the vehicle pictures per
// model column in each company colour (uefs0..3), and the product picker's sheets (scp_1..3) with the
// product pictures (ps.zbf) that later screens share.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "datagen.h"
#include "galerie.h"
#include "karte.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "gfx/schrift.h"
#include "panel_symbole.h"
#include "seiten_kunst.h"
#include "seitenlayout.h"
#include "state/katalog.h"
#include "state/produkt.h"
#include "state/vorgabedaten.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

constexpr uint8_t metall = farbe::chrome_first;
constexpr uint8_t feldgrund = farbe::grey_first + 2;
constexpr uint8_t ueberschrift = 255;
constexpr int zeilen = 6;
constexpr int zeilen_abstand = 66;

// The page of a timetable with `plaetze` load slots per row.
platform::Surface seite(const kunst::Schrift& schrift, int plaetze) {
    seitenlayout::Seite s;
    s.titel = "Fahrplan";
    s.rahmen = {{12, 78, 316, 404}, {332, 3, 636, 463}};
    s.felder = {{20, 86, 276, 342}, {336, 7, 400, 55}, {408, 6, 628, 60}};
    for (int k = 0; k < zeilen; ++k) {
        const int y = zeilen_abstand * k;
        s.felder.push_back({380, 70 + y, 628, 87 + y});
        for (int j = 0; j < plaetze; ++j) s.felder.push_back(platform::Rect::from_size(340 + 36 * j, 92 + y, 32, 32));
        s.felder.push_back({608, 100 + y, 624, 116 + y});
    }
    platform::Surface bild = seitenlayout::seite(schrift, s);
    for (int k = 0; k < zeilen; ++k) {
        const int y = zeilen_abstand * k;
        kunst::text(bild, schrift, std::to_string(k + 1) + ".", 346, 70 + y, ueberschrift);
        const int w = kunst::textbreite(schrift, "Warten");
        kunst::text(bild, schrift, "Warten", 616 - w / 2, 117 + y, ueberschrift);
    }
    kunst::text(bild, schrift, "Karte", 24, 58, ueberschrift);
    return bild;
}

platform::Surface leiste(const kunst::Schrift& schrift) {
    platform::Surface bild = seitenlayout::leiste(schrift, 736, {});
    for (int i = 0; i < 4; ++i) kunst::knopf(bild, schrift, 24 * i, 24, 24, "", i);
    platform::Surface kasten(16, 16);
    kunst::optionsbild(bild, 96, false);
    kunst::optionsbild(kasten, 0, true);
    bild.copy(kasten, {0, 0, 16, 16}, {96, 40});
    kunst::knopf(bild, schrift, 112, 104, 29, "Verschrotten");
    kunst::knopf(bild, schrift, 220, 104, 29, "Neues Fzg.");
    kunst::knopf(bild, schrift, 328, 104, 29, "Abbruch");
    kunst::knopf(bild, schrift, 436, 104, 29, "OK");
    kunst::knopf(bild, schrift, 544, 160, 20, "Halt l\x1eschen");
    // The frame of the chosen load slot: a red ring, its centre clear.
    kunst::fuellen(bild, {704, 0, 736, 32}, farbe::transparent);
    kunst::relief(bild, {704, 0, 736, 32}, farbe::red, farbe::red, 2, false);
    kunst::relief(bild, {706, 2, 734, 30}, farbe::yellow, farbe::yellow, 1, false);
    return bild;
}

// One row of pictures: column c is model 3c for c < 4, else model c + 6; the sheet row of each
// model's heading down-right, blown up to fit 64 x 48 on the dark field.
platform::Surface fahrzeugbilder(const datagen::Output& out, int firma) {
    platform::Surface bild(1216, 48);
    bild.colours = gfx::game_palette();
    kunst::fuellen(bild, {0, 0, 1216, 48}, feldgrund);
    const Vorgabedaten v;
    struct Blatt {
        const char* datei;
        int gruppe, erstes_modell, erste_spalte, spalten;
    };
    const std::string f = std::to_string(firma);
    const Blatt blaetter[] = {{"lk", 0, 0, 0, 4}, {"lo", 1, 10, 4, 9}, {"expand/sh", 2, 19, 13, 3}, {"expand/fl", 3, 22, 16, 3}};
    for (const Blatt& b : blaetter) {
        const platform::Surface blatt = galerie::lesen(out, std::string(b.datei) + f + ".zbf");
        const Fahrzeugbild r = karte::fahrzeugrahmen(v, b.gruppe, 3);
        for (int i = 0; i < b.spalten; ++i) {
            const int zeile = b.gruppe == 0 ? 3 * i : i;
            int x0 = r.breite, x1 = -1, y0 = r.hoehe, y1 = -1;
            for (int y = 0; y < r.hoehe; ++y)
                for (int x = 0; x < r.breite; ++x)
                    if (blatt.at(r.x + x, zeile * r.hoehe + y) != 0)
                        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            if (x1 < 0) continue;
            const int w = x1 - x0 + 1, h = y1 - y0 + 1;
            const int faktor = std::max(1, std::min(60 / w, 44 / h));
            const int zx = 64 * (b.erste_spalte + i) + (64 - w * faktor) / 2, zy = (48 - h * faktor) / 2;
            for (int y = 0; y < h * faktor; ++y)
                for (int x = 0; x < w * faktor; ++x) {
                    const uint8_t p = blatt.at(r.x + x0 + x / faktor, zeile * r.hoehe + y0 + y / faktor);
                    if (p != 0) bild.row(zy + y)[zx + x] = p;
                }
        }
    }
    return bild;
}

// The product picker's sheet: the list field on the left, the 3 x 3 grid, and, where the host allows
// it, the field that chooses no product.
platform::Surface produktblatt(const kunst::Schrift& schrift, bool ohne_produkt) {
    platform::Surface bild(304, 350);
    bild.colours = gfx::game_palette();
    kunst::verlauf(bild, {0, 0, 304, 350}, metall + 1, 6);
    kunst::relief(bild, {0, 0, 304, 350}, metall + 14, metall, 2, false);
    const platform::Rect felder[] = {{8, 133, 104, 133 + 17 * 9}, {108, 42, 300, 312}};
    for (const platform::Rect& r : felder) {
        kunst::fuellen(bild, r, feldgrund);
        kunst::relief(bild, {r.left - 2, r.top - 2, r.right + 2, r.bottom + 2}, metall + 12, metall, 2, true);
    }
    kunst::text(bild, schrift, "Produktwahl", 12, 10, ueberschrift);
    kunst::text(bild, schrift, "Gruppe", 12, 113, ueberschrift);
    // Without the field (the shops' sheet) a plain panel fills its place.
    const platform::Rect r{36, 42, 100, 108};
    kunst::fuellen(bild, r, ohne_produkt ? feldgrund : static_cast<uint8_t>(metall + 4));
    kunst::relief(bild, r, metall + 14, metall, 2, false);
    if (ohne_produkt) {
        kunst::ring(bild, 67.5, 59.5, 14, 11, farbe::red);
        kunst::linie(bild, 58, 69, 77, 50, 3, farbe::red);
        for (const auto& [zeile, y] : {std::pair{"Kein", 74}, std::pair{"Produkt", 89}})
            kunst::text(bild, schrift, zeile, 68 - kunst::textbreite(schrift, zeile) / 2, y, farbe::text);
    }
    return bild;
}

// Product p at x 64p: its picture blown up to 64 x 64 on a dark field, its name below in the small font.
platform::Surface produktbilder(const datagen::Output& out) {
    constexpr int anzahl = 58;
    platform::Surface bild(64 * anzahl, 90);
    bild.colours = gfx::game_palette();
    kunst::fuellen(bild, {0, 0, 64 * anzahl, 90}, feldgrund);
    const platform::Surface schrift2 = galerie::lesen(out, "font_2.zbf");
    const Vorgabedaten v;
    std::array<Produkt, produkt_anzahl> produkte{};
    katalog::produkte_anlegen(produkte);
    for (int p = 0; p < anzahl; ++p) {
        platform::Surface zelle(32, 32);
        panel_symbole::Stift s(zelle, 0, 0);
        panel_symbole::produkt_zeichnen(s, p);
        s.umranden();
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (const uint8_t c = zelle.at(x / 2, y / 2); c != 0) bild.row(y)[64 * p + x] = c;
        kunst::relief(bild, platform::Rect::from_size(64 * p, 0, 64, 90), metall + 10, metall, 1, false);
        // Capitals in up to two lines of the 8 x 8 font.
        const std::string name = gfx::grossbuchstaben(produkte[static_cast<size_t>(p)].name);
        std::string zeile1 = name, zeile2;
        const auto breite = [&](const std::string& t) {
            int w = 0;
            for (unsigned char c : t) w += c >= 26 && c < 96 ? v.breiten_schrift_2[c - 26] : 0;
            return w;
        };
        if (breite(name) > 60) {
            // At the space, else after the most letters that fit with a hyphen.
            if (const size_t leer = name.find(' '); leer != std::string::npos) {
                zeile1 = name.substr(0, leer);
                zeile2 = name.substr(leer + 1);
            } else {
                size_t teil = name.size() - 1;
                while (teil > 1 && breite(name.substr(0, teil) + "-") > 60) --teil;
                zeile1 = name.substr(0, teil) + "-";
                zeile2 = name.substr(teil);
            }
        }
        gfx::text_zeichnen(bild, zeile1, v.breiten_schrift_2, 64 * p + (64 - breite(zeile1)) / 2, 68, schrift2, 8, 8,
                           ueberschrift);
        if (!zeile2.empty())
            gfx::text_zeichnen(bild, zeile2, v.breiten_schrift_2, 64 * p + (64 - breite(zeile2)) / 2, 78, schrift2, 8,
                               8, ueberschrift);
    }
    return bild;
}

}  // namespace

DATAGEN_STEP("seite_fahrplan") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    out.write("expand/scr_19.zbf", gfx::encode_dib(seite(schrift, 1)));
    out.write("expand/scr_20.zbf", gfx::encode_dib(seite(schrift, 6)));
    const platform::Surface l = leiste(schrift);
    out.write("expand/scb_19.zbf", gfx::encode_dib(l));
    out.write("expand/scb_20.zbf", gfx::encode_dib(l));
    for (int f = 0; f < 4; ++f)
        out.write("expand/uefs" + std::to_string(f) + ".zbf", gfx::encode_dib(fahrzeugbilder(out, f)));
    // Sheet 1 the timetable's, 2 the factories', 3 the shops' (no field for no product).
    out.write("scp_1.zbf", gfx::encode_dib(produktblatt(schrift, true)));
    out.write("scp_2.zbf", gfx::encode_dib(produktblatt(schrift, true)));
    out.write("scp_3.zbf", gfx::encode_dib(produktblatt(schrift, false)));
    out.write("expand/ps.zbf", gfx::encode_dib(produktbilder(out)));
}
