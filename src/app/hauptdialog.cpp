#include "app/hauptdialog.h"

#include "app/hauptfenster.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/game_random.h"
#include "platform/platform.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/spielstand_slots.h"
#include "view/spiel_feld.h"

HAUPTDIALOG* hauptdialog = nullptr;
int32_t abriss_vorschau_kosten = 0;

namespace {

platform::WindowSystem& fenstersystem() { return platform::platform().windows(); }

void an_hauptfenster(uint32_t nachricht) {
    if (hauptfenster != nullptr) fenstersystem().send(hauptfenster->id(), nachricht);
}

}  // namespace

HAUPTDIALOG::HAUPTDIALOG() = default;

HAUPTDIALOG::~HAUPTDIALOG() {
    if (hauptdialog == this) hauptdialog = nullptr;
}

bool HAUPTDIALOG::knoepfe_anordnen(platform::Window& ansicht) {
    const Spieldaten& d = *spieldaten;
    return fenstersystem().create(*this, platform::WindowKind::overlay, ansicht.id(),
                                  platform::Rect::from_size(d.fenster_x, d.fenster_y, breite, d.bildschirm_hoehe),
                                  platform::window_visible | platform::window_bordered);
}

void HAUPTDIALOG::OnPaint() {
    platform::Canvas c = fenstersystem().begin_paint(id());
    const platform::Rect r = c.clip_box();
    if (!spieldaten->kachel.existiert()) {
        c.fill(r, 0);
        return;
    }
    c.use_palette(spieldaten->gelaende_grafik.palette);
    kachel_fuellen(c, r.width(), r.height(), spieldaten->kachel.surface());
}

int32_t HAUPTDIALOG::on_message(uint32_t code, uint32_t /*w*/, int32_t /*l*/) {
    switch (code) {
    case UM_SPIELERNAME_OEFFNEN: spielername_gewaehlt(); break;
    case UM_SPIELJAHR_OEFFNEN: spieljahr_gewaehlt(); break;
    default: break;
    }
    return 0;
}

// The player-name pop-up's OK with the name and colour left as they are.
void HAUPTDIALOG::spielername_gewaehlt() {
    Spieldaten& d = *spieldaten;
    d.dialog_offen = 0;
    an_hauptfenster(UM_TASTATUR_EIN);
    if (spiel_feld != nullptr) spiel_feld->maus_bewegt = 1;
    d.landschaft_neu = d.objekte_neu = 1;
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    // Only the free game starts yet: the rival choice follows; its close opens the start decade.
    if (d.spielart == Spielart::frei) an_hauptfenster(UM_SELECT_GEGNER_OEFFNEN);
    if (spiel_feld != nullptr) spiel_feld->werkzeug = WERKZEUG_ZEIGER;
}

// The start-decade pop-up's OK for the first decade: the game runs from 1960 at once.
void HAUPTDIALOG::spieljahr_gewaehlt() {
    Spieldaten& d = *spieldaten;
    if (spiel_feld != nullptr) spiel_feld->maus_bewegt = 1;
    d.jahr = 1960;
    // A rival may be taken over 10 to 20 years after the start.
    for (auto& g : d.gegner)
        if (g) g->uebernahme_jahr = d.jahr + 10 + platform::zufall() % 11;
    d.monat = 0;
    d.woche = 0;
    datum_zeichnen();
    d.fenster_offen = 0;
    d.landschaft_neu = d.objekte_neu = 0;
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    d.musik_gesperrt = 0;
    musik_neu_starten();
    d.dialog_offen = 0;
    if (d.fenster_offen == 0) an_hauptfenster(UM_TASTATUR_EIN);
}

void HAUPTDIALOG::musik_neu_starten() {
    if (sound_verwaltung == nullptr) return;
    sound_verwaltung->fortsetzen();
    sound_verwaltung->naechsten_titel_starten();
}

// The panel's drawing comes with the panel.
void HAUPTDIALOG::datum_zeichnen() {}

void HAUPTDIALOG::geld_zeichnen() {}

// The level writer reports a file it cannot create or fill in a box and returns; nothing here ends
// the program.
void HAUPTDIALOG::autosave() { autosave_speichern(); }
