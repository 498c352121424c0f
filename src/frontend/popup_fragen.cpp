/*
 * Opens a yes/no question page over an owner window and reports the answer only through its close
 * message. frage_oeffnen stores the message, loads the numbered page pictures and creates the
 * window visible. The two buttons map to lParam 0 (OK) and 1 (cancel), both sent with the stored
 * message.
 */
#include "frontend/popup_fragen.h"

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "state/spieldaten.h"

namespace {

constexpr int ordner_grafik = 0;

constexpr Knopf knoepfe[] = {
    {ID_LOAD_OK, 148, 101, 108, 40, 108},
    {ID_LOAD_ABBRUCH, 148, 151, 108, 40, 0},
};

}  // namespace

std::span<const Knopf> Popup_frage::knopftabelle() const { return knoepfe; }

uint32_t Popup_frage::standardknopf() const { return ID_LOAD_OK; }

void Popup_frage::frage_oeffnen(platform::Window& besitzer, int bild, uint32_t nachricht) {
    // Must be set before any button press, since both answers send it.
    nachricht_ = nachricht;
    const std::string n = std::to_string(bild);
    bilder_laden(ordner_grafik, "scr_" + n + ".zbf", "scb_" + n + ".zbf");
    ueber_karte_erzeugen(besitzer, true);
}

void Popup_frage::on_command(uint32_t id) {
    switch (id) {
    case ID_LOAD_OK: on_load_ok(); break;
    case ID_LOAD_ABBRUCH: on_load_abbruch(); break;
    default: break;
    }
}

void Popup_frage::on_load_ok() { schliessen_melden(nachricht_, 0); }

void Popup_frage::on_load_abbruch() { schliessen_melden(nachricht_, 1); }

void POPUP_SAVE_FRAGE::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool) { oeffnen_ueber(panel); }

// Uses the given save pop-up as owner; oeffnen passes the panel when called through the common
// interface.
void POPUP_SAVE_FRAGE::oeffnen_ueber(platform::Window& save) { frage_oeffnen(save, 21, UM_SAVE_FRAGE_SCHLIESSEN); }

void POPUP_ZURUECK::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool) {
    frage_oeffnen(panel, 22, UM_ZURUECK_SCHLIESSEN);
}

void POPUP_NAECHSTER_LEVEL::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool) {
    frage_oeffnen(panel, 18, UM_NAECHSTER_LEVEL_SCHLIESSEN);
}

void POPUP_ENDE::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool) {
    // The editor gets picture 48, and every other game kind gets 32.
    frage_oeffnen(panel, spieldaten->spielart == Spielart::editor ? 48 : 32, UM_ENDE_SCHLIESSEN);
}
