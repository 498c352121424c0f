// The main window's commands of a running game: the keys (panel_tasten.cpp does their work), the
// tile animations' switch, the news pop-ups that waited, and the shops' prices.
#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "app/panel_tasten.h"
#include "land/landschaft.h"
#include "platform/platform.h"
#include "screens/fs_fahrzeug_kauf.h"
#include "screens/fs_gebaeude_kauf.h"
#include "screens/fs_statistik.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

platform::WindowSystem& fenstersystem() { return platform::platform().windows(); }

constexpr int panel_gebaeudeseite = 11;

}  // namespace

void HAUPTFENSTER::on_command(uint32_t id) {
    if (id == ID_ANIMATIONEN)
        on_animationen();
    else
        taste(id);
}

void HAUPTFENSTER::popups_zeigen() {
    if (hauptdialog != nullptr) hauptdialog->news_nachholen(Newsfolge::zweite);
}

// The shops that are open and visible recolour their lists by the money.
int32_t HAUPTFENSTER::on_kauflisten_aktualisieren() {
    for (const Bildschirm b : {Bildschirm::kauf_zug, Bildschirm::kauf_lkw, Bildschirm::kauf_schiff,
                               Bildschirm::kauf_flug, Bildschirm::gebaude_kauf}) {
        const platform::Window* seite = bildschirm(b);
        if (seite != nullptr && fenstersystem().visible(seite->id())) preise_pruefen(b);
    }
    return 0;
}

void HAUPTFENSTER::preise_pruefen(Bildschirm laden) {
    if (laden == Bildschirm::gebaude_kauf)
        bildschirm_als<FS_GEBAUDE_KAUF>(laden)->preise_pruefen();
    else
        bildschirm_als<Fahrzeugkauf_seite>(laden)->preise_pruefen();
}

int32_t HAUPTFENSTER::on_gebaude_kauf_oeffnen() {
    if (offen(Bildschirm::gebaude_kauf) || spiel_feld == nullptr) return 0;
    oeffnen_gemeinsam<FS_GEBAUDE_KAUF>(Bildschirm::gebaude_kauf).oeffnen(*spiel_feld, *this);
    return 0;
}

int32_t HAUPTFENSTER::on_gebaude_kauf_schliessen() {
    loeschen(Bildschirm::gebaude_kauf);
    zur_karte_zurueck();
    // An armed type: the panel's placement bar with its one row pressed; the map view keeps its
    // building tool.
    if (spieldaten->bau_typ >= 0 && hauptdialog != nullptr) {
        HAUPTDIALOG& p = *hauptdialog;
        p.seite = panel_gebaeudeseite;
        p.kategorien_zeichnen();
        p.seite_aufbauen(panel_gebaeudeseite);
        p.unterleiste_gedrueckt[0] = 1;
        p.unterleiste_zeichnen();
    }
    return 0;
}

int32_t HAUPTFENSTER::on_statistik_oeffnen() {
    if (offen(Bildschirm::statistik) || spiel_feld == nullptr) return 0;
    oeffnen_gemeinsam<FS_STATISTIK>(Bildschirm::statistik).oeffnen(*spiel_feld, *this);
    return 0;
}

void HAUPTFENSTER::on_animationen() { animationen_umschalten(); }
