/*
 * Shows the stock of one warehouse. oeffnen loads the page, the strip and the product pictures,
 * makes `puffer` the size of the list area and registers a script dump of the listed products.
 * OnCreate draws the list into `puffer` once, and every OnPaint copies `puffer` over the page. OK
 * blackens the page and reports UM_LAGERHALLE_SCHLIESSEN to the owner.
 */
#include "screens/fs_lagerhalle.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "buildings/gebaeude_liste.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "platform/headless/script.h"
#include "screens/laden_angaben.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

namespace la = laden_angaben;

constexpr Knopf knoepfe[] = {{ID_LAGER_OK, 268, 425, 108, 40, 0}};

constexpr int ordner_grafik = 0;
// The list area in page coordinates: three columns at x 0, 224 and 432 inside it, five rows 65
// apart.
constexpr platform::Rect listenfeld = platform::Rect::from_size(16, 57, 608, 324);
constexpr int spalten_x[] = {0, 224, 432};
constexpr int zeilen_je_spalte = 5;
constexpr int zeilenhoehe = 65;
constexpr uint8_t hell = 10;

constexpr const char* abschnitt = "lagerhalle";

}  // namespace

// The dump section is removed first, because its lambda captures `this`.
FS_LAGERHALLE::~FS_LAGERHALLE() {
    platform::script::remove_dump_section(abschnitt);
    bilder.freigeben();
    puffer.freigeben();
}

std::span<const Knopf> FS_LAGERHALLE::knopftabelle() const { return knoepfe; }

uint32_t FS_LAGERHALLE::standardknopf() const { return ID_LAGER_OK; }

void FS_LAGERHALLE::oeffnen(platform::Window& besitzer, int nummer) {
    besitzer_ = besitzer.id();
    gebaeude = nummer;
    bilder_laden(ordner_grafik, "scr_13.zbf", ordner_grafik, "scb_13.zbf");
    la::produktbilder_laden(bilder);
    puffer.erzeugen(knopfleiste, listenfeld.width(), listenfeld.height());
    // Cleared so that the dump lists only products that were actually drawn.
    gelistet.fill(-1);
    platform::script::set_dump_section(abschnitt, [this] {
        std::string z = "lagerhalle gebaeude " + std::to_string(gebaeude) + " produkte";
        for (int32_t p : gelistet)
            if (p >= 0) z += " " + std::to_string(p);
        return std::vector<std::string>{z};
    });
    fenster_erzeugen(besitzer, Umgebung::kachel_beim_oeffnen);
}

int FS_LAGERHALLE::OnCreate() {
    Vollbild_seite::OnCreate();
    liste_zeichnen();
    return 0;
}

std::string FS_LAGERHALLE::mengentext(int menge) { return zahl_text(menge) + " (" + std::to_string(menge) + ")"; }

// Example: 8 segments at 16 span 128, and 29 at 4 span 116, so a larger amount does not give a
// much longer bar.
int FS_LAGERHALLE::segmentabstand(int menge) { return menge <= 8 ? 16 : menge <= 15 ? 8 : 4; }

void FS_LAGERHALLE::liste_zeichnen() {
    // The buffer starts as the clean list area, so a missing building shows an empty list.
    puffer.surface().copy(seite.surface(), listenfeld, {0, 0});
    Gebaude_basis* g = gebaude_liste != nullptr ? gebaude_liste->bei(gebaeude) : nullptr;
    if (g == nullptr) return;
    size_t i = 0;
    // Fifteen places fill the list area; a damaged file's sixteenth would draw below it.
    for (int p = 0; p < produkt_anzahl && i < plaetze; ++p) {
        int32_t z = 0;
        int32_t n = 1;
        const int a = g->bestand(p, z, n);
        // Products without stock take no place. Places fill in product order: place 7 is column 1
        // (x 224), row 2 (y 130).
        if (a <= 0) continue;
        gelistet[i] = p;
        const int spalte = static_cast<int>(i) / zeilen_je_spalte;
        const int x = spalten_x[spalte];
        const int y = zeilenhoehe * (static_cast<int>(i) % zeilen_je_spalte);
        la::produktbild(puffer, bilder.surface(), p, x, y);
        la::schreiben(puffer, la::produktname(p), x + 66, y, hell);
        la::schreiben(puffer, mengentext(a), x + 66, y + 17, hell);
        if (spieldaten->schrift_1.existiert() && vorgaben != nullptr) {
            // The bar's spacing goes into a copy of the advance table: the font's own stays as it is.
            auto breiten = vorgaben->breiten_schrift_1;
            breiten[Vorgabedaten::symbol_eintrag] = static_cast<uint8_t>(segmentabstand(a));
            // The bar is the segment character repeated min(amount, 29) times.
            puffer.symbole(std::string(static_cast<size_t>(std::min(a, max_balken)), segment), breiten, x + 64, y + 34,
                           spieldaten->schrift_1);
        }
        ++i;
    }
    // Drawn once: the pictures are not needed again.
    if (i > 0) bilder.freigeben();
}

void FS_LAGERHALLE::OnPaint() {
    Vollbild_seite::OnPaint();
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(knopfleiste.palette);
    wing_kopieren(c, seite_x + listenfeld.left, seite_y + listenfeld.top, listenfeld.width(), listenfeld.height(),
                  puffer.surface(), 0, 0);
}

void FS_LAGERHALLE::on_lager_ok() {
    schwaerzen();
    melden(besitzer_, UM_LAGERHALLE_SCHLIESSEN, 0, 0);
}

void FS_LAGERHALLE::on_command(uint32_t id) {
    if (id == ID_LAGER_OK) on_lager_ok();
}
