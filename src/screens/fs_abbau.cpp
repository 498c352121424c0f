/*
 * Builds the raw-material pop-up around a Gebaeude_griff. oeffnen resolves the building number,
 * takes a picture number from the building's type and product, and loads the matching background
 * images. zahlen reads the figures and their places from the building again on every call.
 * aktualisieren draws each figure by copying the page's background under it into the shared text
 * line, writing the number there and copying the result to the window, so figures change without a
 * full repaint. The picture number also picks the button layout, and skriptzeilen reports the same
 * figures to the script dump.
 */
#include "screens/fs_abbau.h"

#include <string>

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "platform/platform.h"
#include "screens/laden_angaben.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr int code_mine = 10, code_saegewerk = 11, code_chemie = 12, code_stahl = 13;
constexpr int bild_stahl = 6, bild_saegewerk = 4;
constexpr int erstes_metall = 5;  // gold; silver and diamonds follow
constexpr int zeilenhoehe = 16;
constexpr uint8_t hell = 10;

constexpr Knopf knopf_klein[] = {{ID_PROD_OK, 312, 111, 108, 40, 0}};
constexpr Knopf knopf_stahl[] = {{ID_PROD_OK, 312, 316, 108, 40, 0}};

}  // namespace

int FS_ABBAU::bildnummer(int typ, int produkt) {
    switch (typ) {
    // Only products 5, 6 and 7 give pictures 1 to 3, for example produkt 6 gives 6 - 5 + 1 = 2. A
    // mine with any other product gets 0 and so shows no figures.
    case code_mine: return produkt >= erstes_metall && produkt <= erstes_metall + 2 ? produkt - erstes_metall + 1 : 0;
    case code_saegewerk: return bild_saegewerk;
    case code_chemie: return 5;
    case code_stahl: return bild_stahl;
    default: return 0;
    }
}

std::span<const Knopf> FS_ABBAU::knopftabelle() const {
    // The steelworks' taller window puts OK lower; every other picture, 0 included, uses the small
    // layout.
    return bild == bild_stahl ? std::span<const Knopf>(knopf_stahl) : std::span<const Knopf>(knopf_klein);
}

uint32_t FS_ABBAU::standardknopf() const { return ID_PROD_OK; }

void FS_ABBAU::oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t, bool) {
    gebaeude = Gebaeude_griff(w);
    Gebaude_basis* g = gebaeude.gebaeude();
    // A handle that resolves to no building gives picture 0.
    bild = g != nullptr ? bildnummer(gebaeude.typ(), g->produkt()) : 0;
    // A field that holds no producer (only a damaged map) still gets a window its OK can close.
    const std::string n = std::to_string(bild == 0 ? 1 : bild);
    bilder_laden(ordner_grafik, "scr_" + n + ".zbf", "scb_" + n + ".zbf");
    ueber_karte_erzeugen(panel, true);
    if (sound_verwaltung != nullptr) sound_verwaltung->cd_fortsetzen();
}

std::vector<FS_ABBAU::Zahl> FS_ABBAU::zahlen() const {
    Gebaude_basis* g = gebaeude.gebaeude();
    if (g == nullptr || bild == 0) return {};
    // Only bestand's return value is shown; z and n are fresh locals on each call.
    const auto lager = [g](int p) {
        int32_t z = 0;
        int32_t n = 1;
        return g->bestand(p, z, n);
    };
    if (bild == bild_stahl) {
        std::vector<Zahl> z;
        // One sheet each for aluminium, copper sheet and steel sheet, 104 pixels apart.
        for (int i = 0; i < 3; ++i) {
            // Stock entries 2, 3 and 4 belong to the three sheets, and each sheet's stock row sits
            // 17 pixels below its output row.
            z.push_back({224, 97 + 104 * i, 32, g->foerdermenge(i)});
            z.push_back({232, 114 + 104 * i, 24, lager(2 + i)});
        }
        return z;
    }
    std::vector<Zahl> z{{224, 97, 32, g->foerdermenge(0)}, {232, 114, 24, lager(g->produkt())}};
    // Only the sawmill gets a third, wider figure: its total profit.
    if (bild == bild_saegewerk) z.push_back({212, 131, 46, g->gewinn_gesamt()});
    return z;
}

void FS_ABBAU::aktualisieren() {
    // Returns quietly when the window is gone or a surface was never made, so producers may call
    // this at any time.
    if (window_system() == nullptr || !window_system()->alive(id())) return;
    Flaeche& zeile = spieldaten->textzeile;
    if (!zeile.existiert() || !seite.existiert()) return;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(spieldaten->gelaende_grafik.palette);
    for (const Zahl& z : zahlen()) {
        // The page's background is restored under the figure first, so a shorter number does not
        // leave digits of the longer one drawn before.
        zeile.surface().copy(seite.surface(), platform::Rect::from_size(z.x, z.y, z.breite, zeilenhoehe), {0, 0});
        laden_angaben::schreiben(zeile, std::to_string(z.wert), 0, 0, hell);
        wing_kopieren(c, z.x, z.y, z.breite, zeilenhoehe, zeile.surface(), 0, 0);
    }
}

void FS_ABBAU::OnPaint() {
    // The pointer stays on the window while it shows, also when something else took it meanwhile.
    platform::Platform& p = platform::platform();
    p.cursor().confine(p.windows().window_rect(id()));
    Popup_fenster::OnPaint();
    aktualisieren();
}

// Closing is reported with UM_ABBAU_SCHLIESSEN rather than done here.
void FS_ABBAU::on_prod_ok() { schliessen_melden(UM_ABBAU_SCHLIESSEN, 0); }

void FS_ABBAU::on_command(uint32_t id) {
    if (id == ID_PROD_OK) on_prod_ok();
}

std::vector<std::string> FS_ABBAU::skriptzeilen() const {
    std::string z = "abbau gebaeude " + std::to_string(gebaeude.nummer()) + " bild " + std::to_string(bild) + " zahlen";
    for (const Zahl& w : zahlen()) z += " " + std::to_string(w.wert);
    return {z};
}

void abbau_aktualisieren(int x, int y) {
    if (hauptdialog == nullptr || !hauptdialog->abbau) return;
    // The cast ends the call when the abbau slot holds some other pop-up.
    auto* fenster = dynamic_cast<FS_ABBAU*>(hauptdialog->abbau.get());
    const Gebaude_basis* g = fenster != nullptr ? fenster->gebaeude.gebaeude() : nullptr;
    // Producers pass only the building's origin, so the match is made on g->x and g->y.
    if (g != nullptr && g->x == x && g->y == y) fenster->aktualisieren();
}
