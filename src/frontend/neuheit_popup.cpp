/*
 * Holds the shared code of the news pop-ups, each driven by its Neuheit. bild chooses the
 * directory and file from the item's number, and oeffnen loads that picture with the strip and
 * opens the pop-up over the map. OK sends the Neuheit's own close message, and skriptzeilen
 * reports the same picture in the dump.
 */
#include "frontend/neuheit_popup.h"

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "frontend/firmen_popup.h"

// The OK button sits at x 128; only its top comes from the Neuheit.
Neuheit_popup::Neuheit_popup(const Neuheit& art) : art_(art), ok_{ID_PROD_OK, 128, art.ok_y, 108, 40, 0} {}

std::span<const Knopf> Neuheit_popup::knopftabelle() const { return {&ok_, 1}; }
uint32_t Neuheit_popup::standardknopf() const { return ID_PROD_OK; }

Neuheit_popup::Bild Neuheit_popup::bild(const Neuheit& art, int32_t nummer) {
    // With erstes_erweitertes 10, item 12 is read from directory 9 and item 9 from directory 0;
    // with -1 every item is read from directory 0.
    const bool erweitert = art.erstes_erweitertes >= 0 && nummer >= art.erstes_erweitertes;
    // The sum is formed in 64 bits, so a nummer_versatz of 1 turns item 12 into bild followed by
    // "13.zbf" without int32 overflow.
    return {erweitert ? ordner_erweiterung : ordner_grafik,
            std::string(art.bild) + std::to_string(int64_t{nummer} + art.nummer_versatz) + ".zbf"};
}

void Neuheit_popup::oeffnen(HAUPTDIALOG& panel, int32_t w, int32_t, bool sichtbar) {
    nummer = w;
    const Bild b = bild(art_, nummer);
    bilder_laden(b.ordner, b.datei, ordner_grafik, art_.leiste);  // the strip always from the graphics directory
    cursor_zur_mitte = true;
    ueber_karte_erzeugen(panel, sichtbar);
    firmen_popup::musik_fortsetzen(false);
}

void Neuheit_popup::on_command(uint32_t id) {
    if (id == ID_PROD_OK) on_prod_ok();
}

void Neuheit_popup::on_prod_ok() { schliessen_melden(art_.schliessen, 0); }

std::vector<std::string> Neuheit_popup::skriptzeilen() const {
    const Bild b = bild(art_, nummer);
    // The dump line is built by the same bild call as oeffnen, so it names the picture that was
    // loaded.
    return {std::string(art_.name) + " nummer " + std::to_string(nummer) + " bild " + std::to_string(b.ordner) + " " +
            b.datei};
}
