// The developer's operations on single mountain files: packing a folder of them into a library, and
// showing one on the map.
#include <memory>
#include <vector>

#include "land/karte.h"
#include "land/landschaft.h"
#include "platform/core/game_files.h"
#include "platform/platform.h"
#include "state/fenster_dienste.h"
#include "state/spieldaten.h"

namespace {

constexpr int brg_nummern = 100;

// A mountain file holds at most 253 x 253 cells after its two sizes.
static_assert(platform::read_limit(platform::FileKind::mountain) >= 8 + berg_hoechstmass * berg_hoechstmass);

}  // namespace

bool Landschaft::bergbibliothek_schreiben(std::string_view ordner) {
    std::vector<Berg> berge;
    for (int klasse = 1; klasse <= berg_hoechste_klasse; ++klasse)
        for (int nummer = 0; nummer < brg_nummern && berge.size() < static_cast<size_t>(berge_hoechstzahl); ++nummer) {
            const std::string name = std::to_string(klasse) + "_" + std::to_string(nummer) + ".brg";
            const auto bytes =
                platform::game_files().read_whole(platform::join_path(ordner, name), platform::FileKind::mountain);
            if (!bytes) continue;
            // A damaged file is left out.
            if (auto berg = brg_lesen(*bytes, klasse)) berge.push_back(std::move(*berg));
        }
    const std::vector<uint8_t> bibliothek = bergbibliothek_packen(berge);
    const auto datei = platform::game_files().open(platform::join_path(ordner, "berge"), platform::OpenMode::create);
    return datei && datei->write(bibliothek.data(), bibliothek.size()) == bibliothek.size();
}

bool Landschaft::berg_laden(std::string_view pfad) {
    const auto bytes = platform::game_files().read_whole(pfad, platform::FileKind::mountain);
    const auto berg = bytes ? brg_lesen(*bytes, 1) : std::nullopt;
    if (!berg) return false;
    karte_loeschen();
    for (int a = 0; a < berg->breite; ++a)
        for (int b = 0; b < berg->tiefe; ++b)
            if (Feld* f = karte_feld(a + 1, b + 1)) f->hoehe_setzen(berg->zelle(a, b));
    boden_generieren();
    fenster::ansicht_aktualisieren();
    return true;
}
