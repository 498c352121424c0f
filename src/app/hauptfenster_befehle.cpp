// The main window's commands of a running game: the keys (panel_tasten.cpp does their work), the
// tile animations' switch, the news pop-ups that waited, and the shops' prices.
#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "app/panel_tasten.h"
#include "land/landschaft.h"
#include "platform/platform.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

platform::WindowSystem& fenstersystem() { return platform::platform().windows(); }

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

// The shops that are open and visible recolour their lists by the money; their price checks come with
// the shops.
int32_t HAUPTFENSTER::on_kauflisten_aktualisieren() {
    for (const Bildschirm b : {Bildschirm::kauf_zug, Bildschirm::kauf_lkw, Bildschirm::kauf_schiff,
                               Bildschirm::kauf_flug, Bildschirm::gebaude_kauf}) {
        const platform::Window* seite = bildschirm(b);
        if (seite != nullptr && fenstersystem().visible(seite->id())) preise_pruefen(b);
    }
    return 0;
}

void HAUPTFENSTER::on_animationen() { animationen_umschalten(); }
