#include "gfx/bild_laden.h"

namespace {

Bildlader_dienste& dienste() {
    static Bildlader_dienste d;
    return d;
}

// Restores the arrow cursor on every way out of a load.
class Wartecursor {
public:
    Wartecursor() {
        if (dienste().cursor) dienste().cursor(true);
    }
    ~Wartecursor() {
        if (dienste().cursor) dienste().cursor(false);
    }
    Wartecursor(const Wartecursor&) = delete;
    Wartecursor& operator=(const Wartecursor&) = delete;
};

}  // namespace

void bildlader_dienste_setzen(Bildlader_dienste d) { dienste() = std::move(d); }
const Bildlader_dienste& bildlader_dienste() { return dienste(); }

std::string fehlende_grafik_text(std::string_view pfad) {
    return "Folgende Grafikdatei konnte nicht gefunden werden:\n " + std::string(pfad) +
           " \n Pr\xfc" "fen Sie ob die Datei vorhanden ist bzw. ob die CD eingelegt ist";
}

std::optional<Dib> bild_laden(std::string_view pfad) {
    const Wartecursor wartecursor;
    const Bildlader_dienste& d = dienste();
    if (!pfad.empty() && d.cd_laufwerk != 0 && pfad.front() == d.cd_laufwerk && d.cd_pause) d.cd_pause();
    // A damaged picture is treated like a missing one: same box, same choices.
    for (;;) {
        if (auto dib = dib_oeffnen(pfad)) return dib;
        if (!d.fehlerbox) return std::nullopt;
        if (!d.fehlerbox(fehlende_grafik_text(pfad), std::string(fehlerbox_titel))) break;
    }
    // Cancel normally ends the program inside this call; should it come back, the load gives up.
    if (d.programm_beenden) d.programm_beenden();
    return std::nullopt;
}
