// The company pop-ups: the balance sheet (jahr.zbf, its labels and ruling around the places where the
// program draws the figures), the board's vote (scr_24, the frames of both bars) and the market news
// (wisz_N, one per event of the built-in table), with their strips; and the vehicle overview's page.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "seiten_kunst.h"
#include "state/katalog.h"
#include "seitenlayout.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

constexpr uint8_t metall = farbe::chrome_first;
constexpr uint8_t hell = metall + 12;
constexpr uint8_t dunkel = metall;

void schreiben(const datagen::Output& out, std::string_view seite_name, const platform::Surface& seite,
               std::string_view leiste_name, const platform::Surface& leiste) {
    out.write(std::string(seite_name), gfx::encode_dib(seite));
    out.write(std::string(leiste_name), gfx::encode_dib(leiste));
}

platform::Surface leere_leiste(int breite, int hoehe) {
    platform::Surface s(breite, hoehe);
    s.colours = gfx::game_palette();
    return s;
}

// An engraved rule: a dark line with a light one under (or right of) it.
void rille(platform::Surface& s, platform::Rect r) {
    kunst::fuellen(s, r, dunkel);
    if (r.height() == 1) kunst::fuellen(s, r.offset(0, 1), hell);
    else kunst::fuellen(s, r.offset(1, 0), hell);
}

// --- balance sheet ---

// Lines at y 41 + 17 k; the figures stand between x 152 and 344, the loan from x 124.
constexpr std::array<std::string_view, 12> bilanz_zeilen{
    "Jahr",       "Fahrzeuge", "Geb\x1d" "ude",  "Strecken",    "Betrieb",      "Abriss, Gel\x1d" "nde",
    "Produktion", "Zinsen",    "Einnahmen",     "Jahresgewinn", "Gesamtgewinn", "Kredit",
};

void bilanz(const datagen::Output& out, const kunst::Schrift& schrift) {
    constexpr int breite = 364, hoehe = 320;
    platform::Surface s = seitenlayout::popup_seite(breite, hoehe, "Bilanz", schrift);
    for (int k = 0; k < 12; ++k) {
        const int y = 41 + 17 * k;
        const std::string_view t = bilanz_zeilen[static_cast<size_t>(k)];
        const int rechts = k == 11 ? 116 : 146;
        kunst::text(s, schrift, t, std::max(16, rechts - kunst::textbreite(schrift, t)), y, k == 0 ? 255 : farbe::text);
        if (k < 11) rille(s, {16, y + 16, 348, y + 17});
    }
    // The column rules, and a double rule over the sums.
    rille(s, {150, 41, 151, 228});
    rille(s, {251, 41, 252, 228});
    rille(s, {16, 191, 348, 192});
    // The loan in a sunken box; the buttons' places below stay plain.
    seitenlayout::feld(s, {122, 227, 322, 245}, metall + 2);
    platform::Surface leiste = leere_leiste(300, 80);
    kunst::knopf(leiste, schrift, 0, "OK");
    kunst::knopf_bei(leiste, schrift, 108, 0, 20, 192, 20, "Kredit aufnehmen");
    kunst::knopf_bei(leiste, schrift, 108, 40, 60, 192, 20, "Kredit tilgen");
    schreiben(out, "jahr.zbf", s, "scb_jahr.zbf", leiste);
}

// --- the board's vote ---

// Both bars stand on y 270 and reach at most y 70; the numbers go at (172, 277) and (264, 277).
void spielziel(const datagen::Output& out, const kunst::Schrift& schrift) {
    platform::Surface s = seitenlayout::popup_seite(364, 360, "Vorstand", schrift);
    struct Saeule {
        int x;
        std::string_view text;
    };
    constexpr Saeule saeulen[] = {{96, "Dagegen"}, {192, "Daf\x1f" "r"}};
    for (const Saeule& sa : saeulen) {
        seitenlayout::feld(s, {sa.x, 70, sa.x + 80, 270}, metall + 2);
        kunst::text(s, schrift, sa.text, sa.x + (80 - kunst::textbreite(schrift, sa.text)) / 2, 48, 255);
    }
    platform::Surface leiste = leere_leiste(108, 80);
    kunst::knopf(leiste, schrift, 0, "OK");
    schreiben(out, "scr_24.zbf", s, "scb_24.zbf", leiste);
}

// --- market news ---

// The news page: the event's products with the change of their price, and above the place at (40, 225)
// where the program writes the end month, its label. wisz_0 tells that the prices are back.
constexpr int news_breite = 364, news_hoehe = 320;

void marktnews(const datagen::Output& out, const kunst::Schrift& schrift) {
    std::array<Produkt, produkt_anzahl> produkte{};
    katalog::produkte_anlegen(produkte);
    std::array<Ereignis, ereignis_anzahl> ereignisse{};
    katalog::ereignisse_anlegen(ereignisse);
    platform::Surface ende = seitenlayout::popup_seite(news_breite, news_hoehe, "Wirtschaftsnachrichten", schrift);
    const std::string_view ende_text[] = {"Die Lage auf den M\x1drkten", "hat sich beruhigt.", "",
                                          "Alle Preise sind wieder", "auf ihrem alten Stand."};
    for (size_t i = 0; i < std::size(ende_text); ++i)
        kunst::text(ende, schrift, ende_text[i], 40, 70 + 20 * static_cast<int>(i), farbe::text);
    out.write("wisz_0.zbf", gfx::encode_dib(ende));
    for (size_t k = 0; k < ereignisse.size(); ++k) {
        const Ereignis& e = ereignisse[k];
        if (e.leer()) continue;
        platform::Surface s = seitenlayout::popup_seite(news_breite, news_hoehe, "Wirtschaftsnachrichten", schrift);
        int y = 46;
        for (size_t i = 0; i < ereignis_produkte; ++i) {
            const uint8_t p = e.produkte[i];
            if (p == kein_produkt || p >= produkt_anzahl || e.normalpreise[i] == 0) continue;
            const std::string_view name = produkte[p].name;
            kunst::text(s, schrift, name, 40, y, farbe::text);
            const int64_t prozent = (int64_t{e.preise[i]} - e.normalpreise[i]) * 100 / e.normalpreise[i];
            const std::string wechsel = (prozent >= 0 ? "steigt +" : "f\x1fllt ") + std::to_string(prozent) + " %";
            kunst::text(s, schrift, wechsel, 324 - kunst::textbreite(schrift, wechsel), y, prozent >= 0 ? 255 : farbe::text);
            y += 17;
        }
        kunst::text(s, schrift, "Die Preise gelten bis", 40, 205, 255);
        out.write("wisz_" + std::to_string(k + 1) + ".zbf", gfx::encode_dib(s));
    }
    platform::Surface leiste = leere_leiste(108, 80);
    kunst::knopf(leiste, schrift, 0, "OK");
    out.write("scb_wisz.zbf", gfx::encode_dib(leiste));
}

// --- vehicle overview ---

// The entries area (116, 50)-(624, 440) holds two columns the program draws; the kind list at
// (12, 78)-(100, 146); the arrows, OK and each column's two buttons come from the strip.
void fahrzeuguebersicht(const datagen::Output& out, const kunst::Schrift& schrift) {
    seitenlayout::Seite s;
    s.titel = "Fahrzeuge";
    s.rahmen = {{4, 52, 108, 156}, {4, 236, 108, 292}};
    s.felder = {{116, 50, 624, 440}, {12, 78, 100, 146}};
    s.texte = {{"Art", 12, 56}};
    platform::Surface bild = seitenlayout::seite(schrift, s);
    kunst::fuellen(bild, {116 + 257, 54, 116 + 258, 436}, farbe::grey_first + 6);
    out.write("expand/scr_uefz.zbf", gfx::encode_dib(bild));
    platform::Surface leiste = leere_leiste(308, 74 + seitenlayout::balken_hoehe);
    kunst::knopf_bei(leiste, schrift, 0, 0, 37, 40, 37, "", 2);
    kunst::knopf_bei(leiste, schrift, 40, 0, 37, 40, 37, "", 3);
    kunst::knopf_bei(leiste, schrift, 80, 0, 37, 92, 37, "OK");
    kunst::knopf_bei(leiste, schrift, 172, 0, 37, 68, 20, "Fahrplan");
    kunst::knopf_bei(leiste, schrift, 240, 0, 37, 68, 20, "Karte");
    seitenlayout::listenbalken(leiste, 74);
    out.write("expand/scb_uefz.zbf", gfx::encode_dib(leiste));
}

}  // namespace

DATAGEN_STEP("popups_firma") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    bilanz(out, schrift);
    spielziel(out, schrift);
    marktnews(out, schrift);
    fahrzeuguebersicht(out, schrift);
}
