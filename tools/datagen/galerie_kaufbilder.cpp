// The gallery's page of the vehicle shops' model pictures: every model of the four shops at 1:1 as the
// shop shows it (fks_NC.zbf in company colour 0; trucks with the body of their file number), labelled
// with its file and its catalogue name.
#include <array>
#include <string>

#include "galerie.h"
#include "screens/fs_fahrzeug_kauf.h"
#include "state/katalog.h"

namespace galerie {

void kaufbilder_bogen(const datagen::Output& out) {
    constexpr int breite = 320, hoehe = 240, spalten = 5, rand = 12, kopf = 20;
    constexpr int bilder = 25;
    std::array<Fahrzeug_typ, fahrzeug_typ_anzahl> typen{};
    katalog::fahrzeugtypen_anlegen(typen);
    Bogen b(out, rand + spalten * (breite + rand), 24 + (bilder + spalten - 1) / spalten * (hoehe + kopf + rand),
            pi::grey_first + 8);
    b.text("Fahrzeugkauf: die Bilder der Modelle (fks_NC.zbf, Firmenfarbe 0)", 4, 2, pi::white);
    for (int n = 0; n < bilder; ++n) {
        const std::string datei = std::string(n >= 19 ? "expand/" : "") + Fahrzeugkauf_seite::bildname(n, 0);
        const platform::Surface s = lesen(out, datei);
        const int x = rand + n % spalten * (breite + rand), y = 24 + n / spalten * (hoehe + kopf + rand);
        b.text(datei + "  " + typen[static_cast<size_t>(n)].name, x, y, pi::white);
        blit(b.bild(), s, x, y + kopf, 0, 0, s.width(), s.height(), 1);
    }
    b.schreiben("fahrzeugkauf");
}

}  // namespace galerie
