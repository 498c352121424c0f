/*
 * Chooses an ambient sound in stages using the game's generator. A rare first draw comes first,
 * then a counter that lets only every 100th passing chance through, then a draw among season,
 * building and city sounds. Building and city sounds need a visible building or city and take
 * their pan from the map view's stereo balance; season sounds are centred. Choosing a city sound
 * also rewrites the scanned cities' visibility flags.
 */
#include "simulation/umgebungsgeraeusche.h"

#include <array>
#include <vector>

#include "buildings/gebaeude_liste.h"
#include "cities/stadt_liste.h"
#include "controls/kartenansicht_dienste.h"
#include "platform/core/game_random.h"
#include "state/spieldaten.h"

int32_t geraeusch_zaehler = 0;

namespace {

constexpr int erste_huerde = 50;      // of 32768: about one pass in 655 is counted
constexpr int gezaehlte_chancen = 100;
constexpr int jahreszeit_grenze = 40;
constexpr int stadt_grenze = 70;
constexpr int jahreszeit_basis = 28;  // set n: effects 28 + 3n .. 30 + 3n

struct Gebaeudeklang {
    int typ;
    int effekt;
};
// Sawmill, steelworks, and the building-material works of the extended set.
constexpr std::array<Gebaeudeklang, 3> gebaeudeklaenge{{{11, 22}, {13, 24}, {43, 25}}};

constexpr int stadtklang_arten = 5;
constexpr int stadtklang_klein = 17;   // kinds 0 and 1
constexpr int stadtklang_mittel = 18;  // kind 2
constexpr int stadtklang_gross = 19;   // kinds 3 and 4: 19..21

int pan_von(int x, int y) {
    const Kartenansicht_dienste* ansicht = kartenansicht();
    // Without a map view the sound is centred.
    return ansicht ? ansicht->stereo_balance(x, y) : 0;
}

std::optional<Umgebungsklang> gebaeudeklang(const Spieldaten& spiel) {
    // The kind is drawn before the list check, so the generator advances even without a building
    // list. The first visible building of that type in list order is used, not a random one.
    const Gebaeudeklang& klang = gebaeudeklaenge[static_cast<size_t>(platform::zufall() % 3)];
    if (gebaude_liste == nullptr) return std::nullopt;
    for (const auto& g : gebaude_liste->gebaeude) {
        if (!g || g->typ != klang.typ || spiel.feld_sichtbar(g->x, g->y) != 1) continue;
        return Umgebungsklang{klang.effekt, pan_von(g->x, g->y)};
    }
    return std::nullopt;
}

std::optional<Umgebungsklang> stadtklang(const Spieldaten& spiel) {
    struct Kandidat {
        int art;
        int x;
        int y;
    };
    std::vector<Kandidat> kandidaten;
    std::array<bool, stadtklang_arten> genommen{};
    auto anbieten = [&](int art, const Stadt& s) {
        // Each size kind is offered only once, by the first visible city in list order that
        // qualifies.
        if (genommen[static_cast<size_t>(art)]) return;
        genommen[static_cast<size_t>(art)] = true;
        kandidaten.push_back({art, s.ursprung_x, s.ursprung_y});
    };
    if (stadt_liste != nullptr) {
        for (const auto& s : stadt_liste->staedte) {
            if (!s) continue;
            s->sichtbar = spiel.feld_sichtbar(s->ursprung_x, s->ursprung_y);
            if (s->sichtbar == 1) {
                const int32_t e = s->stadt_einw;
                if (e < spiel.stadtgroesse[0]) anbieten(0, *s);
                // A city above several thresholds is offered for each of them, so one large city
                // can fill kinds 1 to 4 by itself.
                if (e > spiel.stadtgroesse[0]) anbieten(1, *s);
                if (e > spiel.stadtgroesse[1]) anbieten(2, *s);
                if (e > spiel.stadtgroesse[2]) anbieten(3, *s);
                if (e > spiel.stadtgroesse[3]) anbieten(4, *s);
            }
            // The scan stops once all five kinds are filled; cities after that keep their previous
            // visibility flag.
            if (kandidaten.size() == stadtklang_arten) break;
        }
    }
    if (kandidaten.empty()) return std::nullopt;
    // Each collected kind is equally likely, whichever city supplied it.
    const Kandidat& k = kandidaten[static_cast<size_t>(platform::zufall()) % kandidaten.size()];
    int effekt = stadtklang_klein;
    if (k.art == 2) effekt = stadtklang_mittel;
    // Kinds 0 and 1 keep the small sound.
    if (k.art >= 3) effekt = stadtklang_gross + platform::zufall() % 3;
    return Umgebungsklang{effekt, pan_von(k.x, k.y)};
}

}  // namespace

std::optional<Umgebungsklang> umgebungsgeraeusch_waehlen(const Spieldaten& spiel) {
    if (platform::zufall() >= erste_huerde) return std::nullopt;
    // Only chances that passed the first draw are counted; the counter resets at the 100th.
    if (++geraeusch_zaehler < gezaehlte_chancen) return std::nullopt;
    geraeusch_zaehler = 0;
    // a lies in 0..100: 0 to 39 gives a season sound, 41 to 69 a building, 71 to 100 a city, and
    // 40 and 70 give nothing.
    const int a = platform::zufall() % 101;
    if (a < jahreszeit_grenze)
        return Umgebungsklang{jahreszeit_basis + 3 * spiel.landschaftstyp + platform::zufall() % 3, 0};
    if (a > jahreszeit_grenze && a < stadt_grenze) return gebaeudeklang(spiel);
    if (a > stadt_grenze) return stadtklang(spiel);
    return std::nullopt;
}
