// The mouse over the map view: the move throttle, the mouse leaving the view, the tool's cursor.
//
// Moves reach the hit test at most every 250 ms: the main window's filter thins bursts of queued moves
// and owes the view the last one, which the idle loop sends 250 ms after the last processed move (with
// the button flag while a drag is open), so the last position is always processed.
#include "app/hauptschleife.h"
#include "platform/platform.h"
#include "sites/markierung.h"
#include "state/spieldaten.h"
#include "state/werkzeug_tabellen.h"
#include "view/spiel_feld.h"

int SPIEL_FELD::spieldaten_drehung() { return spieldaten->drehung & 3; }

platform::Point SPIEL_FELD::cursor_im_fenster() const {
    const platform::WindowSystem& fenster = platform::platform().windows();
    return fenster.to_client(id(), platform::platform().cursor().position());
}

void SPIEL_FELD::OnMouseMove(uint32_t flags, platform::Point /*punkt*/) {
    const Spieldaten& d = *spieldaten;
    // The idle loop's move carries no point: the cursor's own position counts.
    const platform::Point p = cursor_im_fenster();
    if (p.x > d.sicht_breite || p.y > d.sicht_hoehe) return;
    // The overview takes only the town tool; these tools act on clicks alone.
    const bool nur_klicks = werkzeug < 0 || werkzeug == WERKZEUG_INFO || werkzeug == WERKZEUG_ZURUECK ||
                            werkzeug == WERKZEUG_ZEIGER;
    if ((zoom == 16 && werkzeug != WERKZEUG_STADT) || nur_klicks) {
        maus_bewegt = 0;
        return;
    }
    platform::Clock& uhr = platform::platform().clock();
    if (uhr.now_ms() - mausbewegung_verarbeitet <= mausbewegung_wartezeit) return;
    maus_bewegt = 1;
    if (p.x >= 0 && p.y >= 0) treffer(flags, p.x, p.y);
    mausbewegung_verarbeitet = uhr.now_ms();
}

void SPIEL_FELD::maus_verlassen() {
    if (maus_bewegt != 1) return;
    if (markierung != nullptr) markierung->loeschen();
    umrisse_loeschen();
    spieldaten->landschaft_neu = 0;
    spieldaten->objekte_neu = 0;
    ansicht_aktualisieren();
    maus_bewegt = 0;
}

bool SPIEL_FELD::OnSetCursor(platform::WindowId /*unter_cursor*/, uint32_t /*maus_nachricht*/) {
    const int nummer = werkzeug_cursor(werkzeug, spieldaten->spielart == Spielart::editor);
    platform::platform().cursor().set_shape(nummer != 0 ? platform::game_cursor(nummer) : platform::CursorShape::arrow);
    return true;
}
