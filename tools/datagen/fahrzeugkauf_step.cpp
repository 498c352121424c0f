// The vehicle shops: the truck and locomotive pages and strips (scr_lkwk, scr_lokk), the ship and
// aircraft ones with the extension set (expand/scr_73, expand/scr_72), and the model pictures
// fks_NC.zbf of 320 x 240: each model as its map sprites are built, drawn large and three quarters from
// the front, in company colour C (ships only in 0), on its element. Trucks of types 0..2 come with each of
// their three bodies (N = model + body).
#include <string>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "kaufbilder.h"
#include "screens/fs_fahrzeug_kauf.h"
#include "seiten_kunst.h"
#include "seitenlayout.h"

namespace {

namespace kunst = seiten_kunst;

constexpr int bild_breite = 320;
constexpr int bild_hoehe = 240;

struct Laden {
    const char* seite;
    const char* leiste;
    const char* titel;
    int listen_unten;  // the model list's bottom edge
};
constexpr Laden laeden[] = {
    {"scr_lkwk.zbf", "scb_lkwk.zbf", "LKW kaufen", 216},
    {"scr_lokk.zbf", "scb_lokk.zbf", "Lokomotive kaufen", 227},
    {"expand/scr_73.zbf", "expand/scb_73.zbf", "Schiff kaufen", 227},
    {"expand/scr_72.zbf", "expand/scb_72.zbf", "Flugzeug kaufen", 227},
};

platform::Surface seite_zeichnen(const kunst::Schrift& schrift, const Laden& l) {
    seitenlayout::Seite s;
    s.titel = l.titel;
    s.rahmen = {{32, 48, 368, 323}, {392, 48, 612, l.listen_unten + 8}, {384, 262, 612, 466}};
    s.felder = {{40, 75, 360, 315}, {400, 74, 604, l.listen_unten}, {392, 288, 604, 458}};
    s.texte = {{"Modell", 400, 53}, {"Angaben", 392, 267}};
    return seitenlayout::seite(schrift, s);
}

void bild_schreiben(const datagen::Output& out, const char* ordner, int nummer, int modell, int aufbau, int f) {
    out.write(std::string(ordner) + Fahrzeugkauf_seite::bildname(nummer, f),
              gfx::encode_dib(kaufbilder::fahrzeug(modell, aufbau, f, bild_breite, bild_hoehe)));
}

}  // namespace

DATAGEN_STEP("seite_fahrzeugkauf") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    const seitenlayout::Zelle zellen[] = {{0, "Kaufen"}, {108, "Abbruch"}};
    for (const Laden& l : laeden) {
        out.write(l.seite, gfx::encode_dib(seite_zeichnen(schrift, l)));
        out.write(l.leiste, gfx::encode_dib(seitenlayout::leiste(schrift, 216, zellen)));
    }
    for (int f = 0; f < 4; ++f) {
        for (int n = 0; n < 10; ++n) bild_schreiben(out, "", n, n / 3 * 3, n % 3, f);
        for (int m = 10; m <= 18; ++m) bild_schreiben(out, "", m, m, 0, f);
        for (int m = 22; m <= 24; ++m) bild_schreiben(out, "expand/", m, m, 0, f);
    }
    for (int m = 19; m <= 21; ++m) bild_schreiben(out, "expand/", m, m, 0, 0);
}
