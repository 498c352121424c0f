// The building shop: its page (scr_gebk.zbf), its strip (scb_gebk.zbf: OK, cancel, the list bar) and the
// type pictures gks_N.zbf, each the building as the map shows it, drawn large from the model of its
// map sheets in company colour 0 (N from 34 on with the extension set in expand/).
#include <string>

#include "datagen.h"
#include "gfx/dib_writer.h"
#include "kaufbilder.h"
#include "screens/fs_gebaeude_kauf.h"
#include "seiten_kunst.h"
#include "seitenlayout.h"
#include "state/gebaeude_typ.h"

namespace {

namespace kunst = seiten_kunst;

constexpr int bild_breite = 320;
constexpr int bild_hoehe = 240;

platform::Surface seite_zeichnen(const kunst::Schrift& schrift) {
    seitenlayout::Seite s;
    s.titel = "Geb\x1d" "ude kaufen";
    s.rahmen = {{392, 48, 612, 350}, {392, 352, 612, 469}, {32, 48, 368, 323}};
    s.felder = {{40, 75, 360, 315}, {400, 74, 604, 142}, {400, 155, 604, 342}, {400, 376, 604, 461}};
    s.texte = {{"Kategorie", 400, 53}, {"Geb\x1d" "ude", 40, 53}, {"Angaben", 400, 356}};
    return seitenlayout::seite(schrift, s);
}

}  // namespace

DATAGEN_STEP("seite_gebaeudekauf") {
    const kunst::Schrift schrift = kunst::schrift_laden(out);
    out.write("scr_gebk.zbf", gfx::encode_dib(seite_zeichnen(schrift)));
    const seitenlayout::Zelle zellen[] = {{0, "OK"}, {108, "Abbruch"}};
    out.write("scb_gebk.zbf", gfx::encode_dib(seitenlayout::leiste(schrift, 216, zellen)));
    for (int code = 0; code < gebaude_typ_anzahl; ++code) {
        const int n = FS_GEBAUDE_KAUF::bildnummer(code);
        if (n < 0) continue;
        const std::string datei = "gks_" + std::to_string(n) + ".zbf";
        out.write(n < 34 ? datei : "expand/" + datei, gfx::encode_dib(kaufbilder::gebaeude(code, bild_breite, bild_hoehe)));
    }
}
