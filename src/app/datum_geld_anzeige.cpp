/*
 * Turns numbers into dot-grouped text and draws the panel's date and money lines. tausender splits
 * a value into a fixed number of base-1000 groups, and gruppiert joins them: it skips leading zero
 * groups and pads every later group to three digits. The public text functions differ only in the
 * group count and the ending they pass. The drawing functions erase a line from the clean
 * background before writing its text into the buffer.
 */
#include "app/datum_geld_anzeige.h"

#include <cstdio>
#include <vector>

#include "gfx/flaeche.h"
#include "gfx/grafik_flaeche.h"

namespace {

// The leading group plain, every further group as three digits, dots between; the sign in front.
std::string gruppiert(bool negativ, std::span<const uint32_t> gruppen, std::string_view endung) {
    // Leading zero groups are skipped, but the last group is always kept, so 0 prints as "0" and
    // not as an empty string.
    size_t erste = 0;
    while (erste + 1 < gruppen.size() && gruppen[erste] == 0) ++erste;
    std::string text = negativ ? "-" : "";
    char teil[16];
    for (size_t i = erste; i < gruppen.size(); ++i) {
        // Only the first printed group goes unpadded: groups {0, 1, 5, 0} print "1.005.000".
        std::snprintf(teil, sizeof teil, i == erste ? "%u" : ".%03u", gruppen[i]);
        text += teil;
    }
    text += endung;
    return text;
}

std::string tausender(int64_t wert, int gruppen_anzahl, std::string_view endung) {
    const bool negativ = wert < 0;
    // Negating in unsigned arithmetic gives the magnitude even for the smallest int64_t, which
    // signed negation cannot represent.
    uint64_t rest = negativ ? 0u - static_cast<uint64_t>(wert) : static_cast<uint64_t>(wert);
    std::vector<uint32_t> gruppen(static_cast<size_t>(gruppen_anzahl));
    // The last group holds what is left below 1000; the leading one may hold more.
    for (size_t i = gruppen.size(); i-- > 1;) {
        gruppen[i] = static_cast<uint32_t>(rest % 1000);
        rest /= 1000;
    }
    gruppen[0] = static_cast<uint32_t>(rest);
    return gruppiert(negativ, gruppen, endung);
}

}  // namespace

std::string geld_text(int64_t betrag) { return tausender(betrag, 7, ",-"); }
std::string zahl_text(int32_t wert) { return tausender(wert, 4, ""); }
std::string geld_text_32(int32_t betrag) { return tausender(betrag, 4, ",-"); }
std::string geld_text_3(int64_t betrag) { return tausender(betrag, 3, ",-"); }
std::string zwei_gruppen_text(int32_t wert) { return tausender(wert, 2, ""); }
std::string fahrtkosten_text(int32_t wert) { return tausender(wert, 2, ".-"); }

std::string datum_text(std::string_view monatsname, int32_t jahr) {
    return std::string(monatsname) + " " + std::to_string(jahr);
}

namespace {

void zeile_zeichnen(const Anzeige_flaechen& f, platform::Rect zeile, const std::string& text) {
    // The background is copied to the same spot, so the old text disappears before the new one is
    // drawn.
    f.puffer.surface().copy(f.hintergrund.surface(), zeile, {zeile.left, zeile.top});
    f.puffer.text(text, f.breiten, zeilen_text_x, zeile.top, f.schrift, 16, 16, zeilen_farbe);
}

}  // namespace

void datum_zeile_zeichnen(const Anzeige_flaechen& f, std::string_view monatsname, int32_t jahr) {
    zeile_zeichnen(f, datum_zeile, datum_text(monatsname, jahr));
}

void geld_zeile_zeichnen(const Anzeige_flaechen& f, int64_t geld) { zeile_zeichnen(f, geld_zeile, geld_text(geld)); }
