// City houses g<r>_34 .. g<r>_86 in each landscape set's folder: house type k (1..53) in file 33 + k, four
// rotations, a 64 px wide picture with its 1 x 1 diamond at the bottom. Types 1..41 are the six house
// classes from cottages to towers, 42..47 the fillers park, garden, pond, kiosk, playground and yard,
// 48..53 building sites of the classes 0..5.
#include <string>

#include "datagen.h"
#include "gebaeude_modelle.h"
#include "gfx/dib_writer.h"
#include "gfx/grafiksatz.h"
#include "iso.h"
#include "karte.h"

namespace karte {

platform::Surface hausbild(int art, int satz, int drehung) {
    const int oben = modelle::haus_oben(art);
    platform::Surface blatt = iso::blatt(64, oben + 32);
    iso::Szene s(blatt, iso::Blick::teil(drehung, 1, 1, oben));
    modelle::haus(s, art, satz);
    s.umriss(0.2);
    return blatt;
}

void haeuser_schreiben(const datagen::Output& out, Auftraege& auftraege) {
    for (int satz = 0; satz < 4; ++satz)
        for (int r = 0; r < 4; ++r)
            auftraege.push_back([&out, satz, r] {
                const std::string ordner = std::string(satz_ordner[static_cast<size_t>(satz)]) + "/";
                for (int art = 1; art <= grafiksatz::haus_arten; ++art)
                    out.write(ordner + grafiksatz::haus_datei(r, art), gfx::encode_dib(hausbild(art, satz, r)));
            });
}

}  // namespace karte
