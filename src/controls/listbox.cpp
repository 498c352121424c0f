/*
 * Keeps up to max_zeilen row texts in a vector next to fixed per-position arrays of colours, marks
 * and values, and renders the visible rows into an off-screen Flaeche buffer. Both creation
 * variants store their sources in erzeugen_dc and reach anlegen, which reads the
 * multiple-selection bit, creates the child window and then a buffer of the window's size.
 * zeichnen copies the background piece, bar images, texts and symbols into the buffer and copies
 * the buffer to the screen only on request. The row operations change data only, so the owner
 * calls zeichnen afterwards.
 */
#include "controls/listbox.h"

#include <algorithm>

#include "gfx/fenster_kopie.h"
#include "gfx/grafik_flaeche.h"
#include "platform/core/canvas.h"
#include "platform/core/message.h"
#include "platform/core/window_system.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

constexpr int glyphe = 16;  // cell and glyph size of the large font

// Only ASCII A..Z are folded; every other byte is compared as it is.
char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool gleich_ohne_gross(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i])) return false;
    return true;
}

// substr stops at the text's end, so shorter texts stay whole; a 150-character text keeps its
// first 99.
std::string gekuerzt(std::string_view text) { return std::string(text.substr(0, LISTBOX::max_textlaenge)); }

}  // namespace

LISTBOX::LISTBOX() {
    // Every value starts at 16; symbole_zeichnen hands a row's value to symbolbreite_setzen, so
    // rows appended without a value use 16.
    farben.fill(standardfarbe);
    werte.fill(16);
}

LISTBOX::~LISTBOX() {
    leeren();
    puffer.freigeben();
    if (platform::WindowSystem* system = window_system()) system->show(id(), false);
}

bool LISTBOX::erzeugen_dc(uint32_t stil, platform::Rect rechteck_im_eltern, platform::Window& eltern, int /*id*/,
                          const platform::Surface* hintergrund, const platform::Surface* balken,
                          const Grafik_flaeche* paletten, int x, int y, int ist_waehlbar, uint32_t klick_nachricht) {
    quelle = hintergrund;
    palettenflaeche = paletten;
    quelle_x = x;
    quelle_y = y;
    waehlbar = ist_waehlbar;
    nachricht = klick_nachricht;
    balken_dc = balken;
    return anlegen(stil, rechteck_im_eltern, eltern);
}

bool LISTBOX::erzeugen(uint32_t stil, platform::Rect rechteck_im_eltern, platform::Window& eltern, int id,
                       const platform::Surface* hintergrund, const Grafik_flaeche* paletten, int x, int y,
                       int ist_waehlbar, uint32_t klick_nachricht) {
    // This variant cuts the bar from the palette surface itself, at y balken_y of that picture.
    return erzeugen_dc(stil, rechteck_im_eltern, eltern, id, hintergrund, paletten ? &paletten->surface() : nullptr,
                       paletten, x, y, ist_waehlbar, klick_nachricht);
}

bool LISTBOX::anlegen(uint32_t stil, platform::Rect rechteck_im_eltern, platform::Window& eltern) {
    mehrfach = (stil & stil_mehrfach) ? 1 : 0;
    eltern_ = eltern.id();
    platform::WindowSystem* system = eltern.window_system();
    if (!system) return false;
    if (!system->create(*this, platform::WindowKind::child, eltern_, rechteck_im_eltern, platform::window_visible))
        return false;
    // The buffer exists only when a palette surface was given; without it zeichnen returns at once
    // and the list stays blank.
    if (palettenflaeche) puffer.erzeugen(*palettenflaeche, rechteck_im_eltern.width(), rechteck_im_eltern.height());
    return true;
}

void LISTBOX::zeichnen(int auf_bildschirm) {
    platform::WindowSystem* system = window_system();
    if (!system || !puffer.existiert()) return;
    // Refreshed on every draw; symbole_zeichnen reads its width from here.
    rechteck = system->client_rect(id());
    const int breite = rechteck.width();
    const int hoehe = rechteck.height();
    platform::Surface& ziel = puffer.surface();
    // The background is cut at (quelle_x, quelle_y) at the window's size, so the rows lie over
    // that piece of the source picture.
    if (quelle) ziel.copy(*quelle, platform::Rect::from_size(quelle_x, quelle_y, breite, hoehe), {0, 0});

    const bool schrift_da = spieldaten && vorgaben && spieldaten->schrift_1.existiert();
    // With hoehe 100 and zeilenhoehe 17, 100 / 17 = 5 rows are drawn and the 15 leftover pixels
    // keep the background.
    const int sichtbar = zeilenhoehe > 0 ? hoehe / zeilenhoehe : 0;  // whole rows only
    for (int i = 0; i < sichtbar; ++i) {
        const int r = erste_zeile + i;
        const int y = i * zeilenhoehe;
        // The bar depends only on the mark at that position and on waehlbar being 1, not on a text
        // being there; a text needs a real row and the loaded font.
        const bool balken = im_speicher(r) && markiert[static_cast<size_t>(r)] > 0 && waehlbar == 1;
        if (balken && balken_dc) ziel.copy(*balken_dc, platform::Rect::from_size(0, balken_y, breite, zeilenhoehe), {0, y});
        if (!ist_zeile(r) || !schrift_da) continue;
        int farbe = farben[static_cast<size_t>(r)];
        // On a bar, rows in the default colour switch to colour 0, while rows given their own
        // colour keep it.
        if (balken && farbe == standardfarbe) farbe = 0;
        const std::string_view text = std::string_view(texte[static_cast<size_t>(r)]).substr(0, max_gezeichnet);
        puffer.text(text, vorgaben->breiten_schrift_1, spalte, y, spieldaten->schrift_1, glyphe, glyphe, farbe);
    }
    // Symbols are drawn in a second pass after all texts and bars, so they lie on top of them.
    if (symbolmodus == 1 && schrift_da)
        for (int i = 0; i < sichtbar; ++i)
            if (ist_zeile(erste_zeile + i)) symbole_zeichnen(erste_zeile + i, i * zeilenhoehe);

    if (auf_bildschirm == 1) {
        platform::Canvas canvas = system->canvas(id());
        if (palettenflaeche) canvas.use_palette(palettenflaeche->palette);
        wing_kopieren(canvas, 0, 0, breite, hoehe, ziel, 0, 0);
    }
}

void LISTBOX::symbole_zeichnen(int zeile, int y) {
    const auto z = static_cast<size_t>(zeile);
    vorgaben->symbolbreite_setzen(static_cast<uint8_t>(werte[z]));
    const std::string_view text = std::string_view(texte[z]).substr(0, max_gezeichnet);
    if (symbole_rechts != 1) {
        puffer.symbole(text, vorgaben->breiten_schrift_1, spalte, y, spieldaten->schrift_1);
        return;
    }
    // Right-aligned: drawn into the black text line first, so only the symbol pixels are copied over.
    Flaeche& zeile_puffer = spieldaten->textzeile;
    if (!zeile_puffer.existiert()) return;
    const int breite = rechteck.width();
    zeile_puffer.fuellen(0, 0, breite, zeilenhoehe, 0);
    const int w = zeile_puffer.symbole(text, vorgaben->breiten_schrift_1, 0, 0, spieldaten->schrift_1);
    // With a list 200 wide and symbols 48 wide, w is 48 and the strip lands at x 152, flush with
    // the right edge.
    puffer.kopieren_flaeche(zeile_puffer, breite - w, y, 0, 0, std::min(breite, zeile_puffer.breite()), glyphe, 0, 1);
}

void LISTBOX::zeile_anhaengen(std::string_view text) {
    // A full list drops further rows without notice.
    if (anzahl >= max_zeilen) return;
    texte.push_back(gekuerzt(text));
    ++anzahl;
}

void LISTBOX::zeile_mit_wert_anhaengen(std::string_view text, int wert) {
    if (anzahl >= max_zeilen) return;
    // The value goes to the position the new row will take, anzahl before the increment: with 3
    // rows it is stored at werte[3].
    werte[static_cast<size_t>(anzahl)] = wert;
    zeile_anhaengen(text);
}

void LISTBOX::zeile_einfuegen(int index, std::string_view text) {
    if (index == -1) {
        zeile_anhaengen(text);
        return;
    }
    // index may equal anzahl, which adds at the end like -1 but also sets auswahl.
    if (anzahl >= max_zeilen || index < 0 || index > anzahl) return;
    texte.insert(texte.begin() + index, gekuerzt(text));
    ++anzahl;
    auswahl = index;
}

void LISTBOX::zeile_loeschen(int index) {
    if (!ist_zeile(index)) return;
    texte.erase(texte.begin() + index);
    --anzahl;
}

void LISTBOX::leeren() {
    // Runs before anzahl becomes 0, since anzahl bounds the reset.
    for (int r = 0; r < anzahl; ++r) {
        markiert[static_cast<size_t>(r)] = 0;
        farben[static_cast<size_t>(r)] = standardfarbe;
    }
    texte.clear();
    anzahl = 0;
}

std::string LISTBOX::zeilentext(int zeile) const { return ist_zeile(zeile) ? texte[static_cast<size_t>(zeile)] : ""; }

int LISTBOX::zeilenfarbe_setzen(int zeile, uint8_t farbe) {
    if (im_speicher(zeile)) farben[static_cast<size_t>(zeile)] = farbe;
    return zeile;
}

int LISTBOX::erste_zeile_setzen(int zeile) {
    // No range check: positions without a row are drawn without text.
    erste_zeile = zeile;
    return 0;
}

int LISTBOX::waehlen(int zeile) {
    if (!im_speicher(zeile)) return zeile;
    // In single selection the old mark is cleared before the new one is set, so choosing the
    // current row again leaves it marked.
    if (!mehrfach && im_speicher(auswahl)) markiert[static_cast<size_t>(auswahl)] = 0;
    markiert[static_cast<size_t>(zeile)] = 1;
    auswahl = zeile;
    return zeile;
}

int LISTBOX::ist_markiert(int zeile) const { return im_speicher(zeile) ? markiert[static_cast<size_t>(zeile)] : 0; }

void LISTBOX::markieren(int zeile, int wert) {
    if (ist_zeile(zeile)) markiert[static_cast<size_t>(zeile)] = wert;
}

int LISTBOX::text_suchen(int start, std::string_view text) const {
    for (int r = std::max(start, 0); r < anzahl; ++r)
        if (gleich_ohne_gross(texte[static_cast<size_t>(r)], text)) return r;
    return -1;
}

int LISTBOX::text_waehlen(int start, std::string_view text) {
    const int zeile = text_suchen(start, text);
    if (zeile >= 0) waehlen(zeile);
    return zeile;
}

void LISTBOX::OnLButtonDown(uint32_t /*flags*/, platform::Point punkt) {
    if (waehlbar != 1 || zeilenhoehe <= 0 || punkt.y < 0) return;
    // A click at y 40 with zeilenhoehe 17 and erste_zeile 3 hits row 40 / 17 + 3 = 5.
    const int r = punkt.y / zeilenhoehe + erste_zeile;
    if (!ist_zeile(r)) return;
    auto& mark = markiert[static_cast<size_t>(r)];
    if (mehrfach) {
        // With multiple selection each click toggles only the clicked row.
        mark = mark ? 0 : 1;
    } else if (r != auswahl) {
        mark = mark ? 0 : 1;
        if (im_speicher(auswahl)) markiert[static_cast<size_t>(auswahl)] = 0;
    }
    // auswahl follows the click even when the click cleared that row's mark.
    auswahl = r;
    if (nachricht != 0)
        if (platform::WindowSystem* system = window_system()) system->send(eltern_, nachricht, 0, 0);
}

void LISTBOX::OnPaint() {
    if (platform::WindowSystem* system = window_system()) system->begin_paint(id());
}
