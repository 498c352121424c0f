// The news of something new to buy: a product (newp_1..45, expand/newp_46..58), a vehicle model
// (newf_0..19, expand/newf_20..24) and a factory (newg_N by the building shop's picture number), each
// the item's large picture with its name and figures from the built-in catalogues, and their OK strips.
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datagen.h"
#include "frontend/fenster_muster.h"
#include "frontend/popup_neues_fahrzeug.h"
#include "frontend/popup_neues_gebaeude.h"
#include "frontend/popup_neues_produkt.h"
#include "gfx/dib_writer.h"
#include "gfx/palette_entries.h"
#include "kaufbilder.h"
#include "screens/fs_fahrzeug_kauf.h"
#include "screens/fs_gebaeude_kauf.h"
#include "seiten_kunst.h"
#include "seitenlayout.h"
#include "state/katalog.h"

namespace {

namespace kunst = seiten_kunst;
namespace farbe = gfx::palette_index;

constexpr int breite = 364;
constexpr int ok_hoehe = 40;  // the OK button's place at the bottom stays plain
constexpr int zeilenabstand = 17;

template <size_t N>
std::string_view text_von(const char (&feld)[N]) {
    return {feld, strnlen(feld, N)};
}

// Where the pop-up reads a picture: the expansion directory's files lie in expand/.
void schreiben(const datagen::Output& out, const Neuheit_popup::Bild& b, const platform::Surface& s) {
    out.write(b.ordner == Neuheit_popup::ordner_erweiterung ? "expand/" + b.datei : b.datei, gfx::encode_dib(s));
}

void mittig(platform::Surface& s, const kunst::Schrift& schrift, std::string_view t, int y, uint8_t f) {
    kunst::text(s, schrift, t, (s.width() - kunst::textbreite(schrift, t)) / 2, y, f);
}

// The picture in a sunken frame at (x, y).
void einsetzen(platform::Surface& s, const platform::Surface& bild, int x, int y) {
    seitenlayout::feld(s, platform::Rect::from_size(x, y, bild.width(), bild.height()), farbe::grey_first);
    for (int r = 0; r < bild.height(); ++r) std::memcpy(s.row(y + r) + x, bild.row(r), static_cast<size_t>(bild.width()));
}

// Name and facts beside a 160 x 120 picture; rows too wide for the column go across below it.
platform::Surface seite_mit_angaben(const kunst::Schrift& schrift, std::string_view titel, const platform::Surface& bild,
                                    std::string_view name, std::span<const std::string> angaben) {
    constexpr int hoehe = 270, spalte = 192, unten = 176;
    platform::Surface s = seitenlayout::popup_seite(breite, hoehe, titel, schrift);
    einsetzen(s, bild, 18, 48);
    kunst::text(s, schrift, name, spalte, 48, farbe::white);
    int y = 48 + zeilenabstand + 4;
    int y_unten = unten;
    for (const std::string& z : angaben) {
        if (z.empty()) continue;
        if (spalte + kunst::textbreite(schrift, z) <= breite - 14) {
            kunst::text(s, schrift, z, spalte, y, farbe::text);
            y += zeilenabstand;
        } else {
            kunst::text(s, schrift, z, 18, y_unten, farbe::text);
            y_unten += zeilenabstand;
        }
    }
    mittig(s, schrift, "Ab sofort im Angebot!", hoehe - ok_hoehe - 30 - 6, 255);
    return s;
}

void produkte(const datagen::Output& out, const kunst::Schrift& schrift) {
    std::array<Produkt, produkt_anzahl> produkte{};
    katalog::produkte_anlegen(produkte);
    constexpr int hoehe = 400;
    for (int n = 0; n < produkt_anzahl; ++n) {
        const Produkt& p = produkte[static_cast<size_t>(n)];
        platform::Surface s = seitenlayout::popup_seite(breite, hoehe, "Neues Produkt", schrift);
        einsetzen(s, kaufbilder::produkt(n), (breite - 200) / 2, 50);
        mittig(s, schrift, text_von(p.name), 262, farbe::white);
        if (p.preis > 0)  // goods the shops sell; a raw material or part has no shop price
            mittig(s, schrift, zahl_text(p.preis, Zahlart::geld, "Verkaufspreis: "), 262 + zeilenabstand + 4, farbe::text);
        mittig(s, schrift, "Ab sofort lieferbar!", 318, 255);
        schreiben(out, POPUP_NEUES_PRODUKT::bild(n), s);
    }
}

void fahrzeuge(const datagen::Output& out, const kunst::Schrift& schrift) {
    std::array<Fahrzeug_typ, fahrzeug_typ_anzahl> typen{};
    katalog::fahrzeugtypen_anlegen(typen);
    for (int m = 0; m < fahrzeug_typ_anzahl; ++m) {
        const Fahrzeug_typ& t = typen[static_cast<size_t>(m)];
        const Kaufart art = kaufart(m);
        // A truck model's picture is its type's with the model's body, as the shop shows it.
        const int modell = art == Kaufart::lkw ? m / 3 * 3 : m;
        const int aufbau = art == Kaufart::lkw ? m % 3 : 0;
        std::vector<std::string> angaben = Fahrzeugkauf_seite::angaben(art, m, t);
        if (art != Kaufart::lkw) angaben.erase(angaben.begin());  // the name stands above them all
        const platform::Surface bild = kaufbilder::fahrzeug(modell, aufbau, 0, 160, 120);
        const platform::Surface s = seite_mit_angaben(schrift, "Neues Fahrzeug", bild, text_von(t.name), angaben);
        schreiben(out, POPUP_NEUES_FAHRZEUG::bild(m), s);
    }
}

// Every target industry's factory: the main loop announces those that come later than the start.
void fabriken(const datagen::Output& out, const kunst::Schrift& schrift) {
    std::array<Gebaude_typ, gebaude_typ_anzahl> typen{};
    katalog::gebaeudetypen_anlegen(typen);
    for (const katalog::Zielindustrie& z : katalog::zielindustrien) {
        const Gebaude_typ& t = typen[static_cast<size_t>(z.fabrik)];
        const platform::Surface s = seite_mit_angaben(schrift, "Neue Fabrik", kaufbilder::gebaeude(z.fabrik, 160, 120),
                                                      text_von(t.name), FS_GEBAUDE_KAUF::angabenzeilen(z.fabrik, t));
        schreiben(out, POPUP_NEUES_GEBAUDE::bild(FS_GEBAUDE_KAUF::bildnummer(z.fabrik)), s);
    }
}

}  // namespace

DATAGEN_STEP("popups_news") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    produkte(out, schrift);
    fahrzeuge(out, schrift);
    fabriken(out, schrift);
    const platform::Surface ok = kunst::ok_leiste(schrift);
    for (const char* leiste : {"scb_newp.zbf", "scb_newf.zbf", "scb_newg.zbf"}) out.write(leiste, gfx::encode_dib(ok));
}
