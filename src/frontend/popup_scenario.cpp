/*
 * Shows the economy news picture chosen by the message number and, while an event runs, writes
 * below it the month and year in which that event ends. `oeffnen` loads the picture named after
 * `nachricht`. `inhalt_zeichnen` asks `enddatum` for the date. `enddatum` takes the active event's
 * remaining months and steps forward from the current month with `endmonat`. OK reports
 * `UM_SCENARIO_SCHLIESSEN` with 0.
 */
#include "frontend/popup_scenario.h"

#include <algorithm>

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/firmen_popup.h"
#include "state/spieldaten.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr platform::Point datum_ort{40, 225};

constexpr Knopf knoepfe[] = {
    {ID_PROD_OK, 128, 271, 108, 40, 0},
};

}  // namespace

std::span<const Knopf> POPUP_SCENARIO::knopftabelle() const { return knoepfe; }
uint32_t POPUP_SCENARIO::standardknopf() const { return ID_PROD_OK; }

POPUP_SCENARIO::Monat POPUP_SCENARIO::endmonat(int monat, int jahr, int rest) {
    Monat m{monat, jahr};
    // Steps one month at a time, wrapping 11 to 0 and counting up the year at the wrap; monat 10,
    // jahr 2001, rest 3 goes 11, 0 (2002), 1 and gives {1, 2002}. A rest of zero or less returns
    // the start unchanged.
    for (int i = 0; i < rest; ++i) {
        m.monat = (m.monat + 1) % 12;
        if (m.monat == 0) ++m.jahr;
    }
    return m;
}

std::optional<std::string> POPUP_SCENARIO::enddatum(const Spieldaten& d, int32_t nachricht) {
    // A repeated news may come while no event runs (or events are off): no table entry to read then.
    if (nachricht <= 0 || d.ereignis_aktiv < 0 || d.ereignis_aktiv >= ereignis_anzahl) return std::nullopt;
    const Ereignis& e = d.ereignisse[static_cast<size_t>(d.ereignis_aktiv)];
    // The clamp keeps a stored month outside 0..11 from moving the start, and `endmonat` only
    // yields 0..11, so the index into `monate` stays within the table.
    const Monat m = endmonat(std::clamp(d.monat, 0, 11), d.jahr, e.rest);
    return std::string(monate[static_cast<size_t>(m.monat)]) + " " + std::to_string(m.jahr);
}

void POPUP_SCENARIO::oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t, bool sichtbar) {
    nachricht = w;
    // The picture file is named after the message number, e.g. nachricht 3 loads "wisz_3.zbf".
    bilder_laden(ordner_grafik, "wisz_" + std::to_string(nachricht) + ".zbf", "scb_wisz.zbf");
    cursor_zur_mitte = true;
    ueber_karte_erzeugen(panel, sichtbar);
    firmen_popup::musik_fortsetzen(true);
}

void POPUP_SCENARIO::inhalt_zeichnen() {
    if (const auto datum = enddatum(*spieldaten, nachricht)) firmen_popup::text_links(seite, *datum, datum_ort.x, datum_ort.y);
}

void POPUP_SCENARIO::on_command(uint32_t id) {
    if (id == ID_PROD_OK) on_prod_ok();
}

void POPUP_SCENARIO::on_prod_ok() { schliessen_melden(UM_SCENARIO_SCHLIESSEN, 0); }

std::vector<std::string> POPUP_SCENARIO::skriptzeilen() const {
    return {"scenario nachricht " + std::to_string(nachricht) + " ende " + enddatum(*spieldaten, nachricht).value_or("-")};
}
