/*
 * Runs the product picker as a hidden child window that draws from two copies of its sheet: grund
 * stays clean, while seite is restored region by region from it, drawn on, and then copied to the
 * window. The host fills categories and products and calls mittig_zeigen. A click stores the
 * choice in wahl and posts UM_PRODUKT_GEWAEHLT to the host, which then reads wahl and hides the
 * picker. On every sheet but the timetable's, the picker confines the cursor while painting and
 * releases it on a choice or when it is hidden.
 */
#include "screens/popup_produkte.h"

#include <algorithm>
#include <string>

#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "platform/platform.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "timetable/fs_fahrplan_neu.h"

namespace {

constexpr int zeile_blaetter = 0;
constexpr int zeile_bilder = 9;
constexpr int zelle_breite = 64;
constexpr int zelle_hoehe = 90;
constexpr int listen_x = 8;
constexpr int listen_y = 133;
constexpr int listen_breite = 96;
constexpr int farbe_text = 10;
constexpr int farbe_markiert = 0;
constexpr int zeitplan_blatt = 1;  // the timetable's sheet leaves the cursor free

}  // namespace

// Starts with every product slot at -1, which the drawing and click code treat as empty.
POPUP_PRODUKTE::POPUP_PRODUKTE() { leeren(); }

POPUP_PRODUKTE::~POPUP_PRODUKTE() {
    // A host closed by the keyboard while the picker held the cursor.
    verbergen();
    // Hiding comes first, so the cursor is released while the window still exists.
    seite.freigeben();
    grund.freigeben();
    bilder.freigeben();
}

bool POPUP_PRODUKTE::oeffnen(platform::Window& host, int n, const platform::Palette& pal) {
    blatt = n;
    palette = &pal;
    host_ = host.id();
    const std::string datei = "scp_" + std::to_string(n) + ".zbf";
    seite.laden(spieldaten->pfad(zeile_blaetter, datei));
    // A missing sheet brings one box, not two.
    if (seite.existiert()) grund.laden(spieldaten->pfad(zeile_blaetter, datei));
    bilder.laden(spieldaten->pfad(zeile_bilder, "ps.zbf"));
    // The sheet's height is negated here, as OnPaint does for grund. The minimum of 1 still gives
    // a missing sheet a window, one pixel in size.
    return platform::platform().windows().create(
        *this, platform::WindowKind::child, host.id(),
        platform::Rect::from_size(0, 0, std::max(seite.breite(), 1), std::max(-seite.hoehe(), 1)), 0);
}

void POPUP_PRODUKTE::leeren() {
    // The category names are not cleared; kategorien = 0 hides them until they are added again.
    // ohne_erlaubt also stays as it was.
    anzahl.fill(0);
    kategorien = 0;
    kategorie = 0;
    wahl = keine_wahl;
    for (auto& k : produkte) k.fill(-1);
}

void POPUP_PRODUKTE::kategorie_hinzufuegen(int index, std::string_view name) {
    if (index < 0 || index >= max_kategorien) return;
    auto& ziel = namen[static_cast<size_t>(index)];
    ziel.fill(0);
    // At most 57 characters are copied, so the zeroed last byte always terminates the name.
    std::copy_n(name.begin(), std::min(name.size(), ziel.size() - 1), ziel.begin());
    // The count grows by one on each call whatever the index, which is why hosts must add indices
    // in order; it stops at nine.
    kategorien = std::min(kategorien + 1, max_kategorien);
}

void POPUP_PRODUKTE::produkt_hinzufuegen(int k, int produkt) {
    if (k < 0 || k >= max_kategorien) return;
    int32_t& n = anzahl[static_cast<size_t>(k)];
    // A tenth product in a category is dropped without notice.
    if (n >= max_produkte) return;
    produkte[static_cast<size_t>(k)][static_cast<size_t>(n++)] = produkt;
}

void POPUP_PRODUKTE::produkt_waehlen(int produkt) {
    for (int i = 0; i < kategorien; ++i)
        for (int32_t p : produkte[static_cast<size_t>(i)])
            if (p >= 0 && p == produkt) kategorie = i;
    liste_zeichnen();
    bilder_zeichnen();
}

void POPUP_PRODUKTE::mittig_zeigen(int produkt) {
    // Without its sheet it would hold the cursor in a single pixel with nothing to choose.
    if (!seite.existiert()) return;
    produkt_waehlen(produkt);
    platform::WindowSystem& ws = platform::platform().windows();
    const platform::Rect host = ws.window_rect(host_);
    const platform::Rect r = ws.window_rect(id());
    // Centres the picker in host coordinates; for example, a 640 x 480 host and a 300 x 330 picker
    // give (170, 75).
    ws.move(id(), {(host.width() - r.width()) / 2, (host.height() - r.height()) / 2});
    ws.show(id(), true);
}

void POPUP_PRODUKTE::verbergen() {
    platform::WindowSystem* ws = window_system();
    if (ws == nullptr || !ws->visible(id())) return;
    ws->show(id(), false);
    // The timetable's sheet never confined the cursor, so it has nothing to release.
    if (blatt != zeitplan_blatt) platform::platform().cursor().release();
}

std::string POPUP_PRODUKTE::dumpzeile() const {
    const bool sichtbar = window_system() != nullptr && window_system()->visible(id());
    const auto halt = platform::platform().cursor().confinement();
    // The cursor counts as held only while the picker is visible and the confinement equals its
    // window rectangle exactly.
    const bool gehalten = sichtbar && halt && *halt == window_system()->window_rect(id());
    return "produktwahl blatt " + std::to_string(blatt) + " sichtbar " + (sichtbar ? "1" : "0") + " zeiger " +
           (gehalten ? "gehalten" : "frei") + " kategorie " + std::to_string(kategorie) + " wahl " +
           std::to_string(wahl);
}

void POPUP_PRODUKTE::liste_zeichnen() {
    if (!seite.existiert()) return;
    // Three categories give 51 rows of pixels from y = 133; with none, the copied area has no
    // height.
    const int hoehe = zeilen_hoehe * kategorien;
    wing_kopieren(seite.surface(), listen_x, listen_y, listen_breite, hoehe, grund.surface(), listen_x, listen_y);
    for (int b = 0; b < kategorien; ++b) {
        const int y = listen_y + zeilen_hoehe * b;
        const bool markiert = b == kategorie;
        // The marked row is filled with the text colour, and its name is written in colour 0 on
        // top.
        if (markiert) seite.fuellen(listen_x, y, listen_breite, zeilen_hoehe, farbe_text);
        if (vorgaben != nullptr)
            seite.text(namen[static_cast<size_t>(b)].data(), vorgaben->breiten_schrift_1, 12, y, spieldaten->schrift_1,
                       16, 16, markiert ? farbe_markiert : farbe_text);
    }
    // The working sheet is updated even without a window system, so a later OnPaint shows the
    // current state.
    if (window_system() == nullptr) return;
    platform::Canvas c = window_system()->canvas(id());
    if (palette != nullptr) c.use_palette(*palette);
    wing_kopieren(c, listen_x, listen_y, listen_breite, hoehe, seite.surface(), listen_x, listen_y);
}

void POPUP_PRODUKTE::bilder_zeichnen() {
    if (!seite.existiert()) return;
    const platform::Rect r = bilder_rect;
    wing_kopieren(seite.surface(), r.left, r.top, r.width(), r.height(), grund.surface(), r.left, r.top);
    // The clamp keeps a stray kategorie value inside the nine rows.
    const auto& reihe = produkte[static_cast<size_t>(std::clamp(kategorie, 0, max_kategorien - 1))];
    for (int i = 0; i < max_produkte; ++i) {
        const int32_t p = reihe[static_cast<size_t>(i)];
        if (p < 0) continue;
        // Cell i sits at column i % 3 and row i / 3; i = 4 is drawn at (172, 132), from x = 64 * p
        // of the picture sheet.
        wing_kopieren(seite.surface(), r.left + zelle_breite * (i % 3), r.top + zelle_hoehe * (i / 3), zelle_breite,
                      zelle_hoehe, bilder.surface(), p * zelle_breite, 0);
    }
    if (window_system() == nullptr) return;
    platform::Canvas c = window_system()->canvas(id());
    if (palette != nullptr) c.use_palette(*palette);
    wing_kopieren(c, r.left, r.top, r.width(), r.height(), seite.surface(), r.left, r.top);
}

void POPUP_PRODUKTE::OnPaint() {
    platform::Canvas c = window_system()->begin_paint(id());
    if (blatt != zeitplan_blatt)
        platform::platform().cursor().confine(window_system()->window_rect(id()));
    if (palette != nullptr) c.use_palette(*palette);
    // The whole clean sheet is copied first, then the list and the grid are redrawn over it.
    wing_kopieren(c, 0, 0, grund.breite(), -grund.hoehe(), grund.surface(), 0, 0);
    liste_zeichnen();
    bilder_zeichnen();
}

void POPUP_PRODUKTE::melden(int32_t gewaehlt, bool rechts) {
    platform::platform().cursor().release();
    // The timetable flag is set before the report, so the timetable reads it together with the
    // choice.
    if (blatt == zeitplan_blatt && fahrplan_fenster != nullptr) fahrplan_fenster->auf_folgende = rechts ? 1 : 0;
    // The report is posted, not sent, so the host reads wahl only when the queue is dispatched,
    // and by then it is set.
    platform::platform().windows().post(host_, UM_PRODUKT_GEWAEHLT, 0, 0);
    wahl = gewaehlt;
}

void POPUP_PRODUKTE::klick(platform::Point p, bool rechts) {
    // The list, the grid and the no-product field lie apart, so a click passes at most one of the
    // three tests.
    if (listen_rect().contains(p)) {
        // Row = (y - 133) / 17; a click at y = 160 selects category 1.
        kategorie = (p.y - listen_y) / zeilen_hoehe;
        liste_zeichnen();
        bilder_zeichnen();
    }
    if (bilder_rect.contains(p)) {
        const int spalte = (p.x - bilder_rect.left) / zelle_breite;
        const int reihe = (p.y - bilder_rect.top) / zelle_hoehe;
        const int32_t produkt =
            produkte[static_cast<size_t>(std::clamp(kategorie, 0, max_kategorien - 1))][static_cast<size_t>(3 * reihe + spalte)];
        // A click on an empty cell (-1) reports nothing.
        if (produkt >= 0) melden(produkt, rechts);
    }
    if (ohne_rect.contains(p) && ohne_erlaubt == 1) melden(ohne_produkt, rechts);
}

void POPUP_PRODUKTE::OnLButtonDown(uint32_t /*flags*/, platform::Point punkt) { klick(punkt, false); }

void POPUP_PRODUKTE::OnRButtonDown(uint32_t /*flags*/, platform::Point punkt) {
    // The right button is ignored on every other sheet, and also while no timetable window exists.
    if (blatt != zeitplan_blatt || fahrplan_fenster == nullptr) return;
    klick(punkt, true);
}
