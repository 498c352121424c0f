/*
 * Implements the control panel window. The constructor binds the window services, copies the month
 * names, registers the panel script and loads the pictures for the screen width. A mouse press
 * hit-tests the category buttons, the bar rows and the overview legend, then sends commands to the
 * panel itself. on_command sends category ids to seite_aufbauen and every other id to
 * befehl_ausfuehren. All drawing goes into puffer, assembled from hintergrund and knopfbild, and
 * fenster_kopieren copies changed rectangles to the window; OnPaint copies the whole buffer.
 */
#include "app/hauptdialog.h"

#include <algorithm>
#include <string>

#include "app/datum_geld_anzeige.h"
#include "app/fenster_anbindung.h"
#include "app/hauptfenster.h"
#include "app/id_befehle.h"
#include "app/panel_skript.h"
#include "app/the_app.h"
#include "app/um_nachrichten.h"
#include "gfx/fenster_kopie.h"
#include "gfx/schrift.h"
#include "platform/platform.h"
#include "sites/markierung.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/spielstand_slots.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

// Only the destructor clears this here, and only when it still points at the panel being
// destroyed.
HAUPTDIALOG* hauptdialog = nullptr;
int32_t abriss_vorschau_kosten = 0;

namespace {

// Directory rows handed to Spieldaten::pfad: 0 for the plain pictures, 9 for the extended set.
constexpr int reihe_grafik = 0;
constexpr int reihe_erweitert = 9;

platform::WindowSystem& fenstersystem() { return platform::platform().windows(); }

// The panel picture and the button picture by screen width ("e" variants in the editor, from the
// other directory row); the legend's row is the opposite one. Empty names for another width.
struct Panelbilder {
    std::string panel, knoepfe, legende;
    int reihe, legendenreihe;
};
// Example: width 800 in the editor gives "butt800e.zbf" and "butt000e.zbf" from row 9, and legend
// "butt001e.zbf" from row 0. Any width other than 640, 800 or 1024 returns an empty struct, and
// the constructor then loads no panel pictures.
Panelbilder panelbilder(int breite, bool editor) {
    const char* name = breite == 640 ? "butt640" : breite == 800 ? "butt800" : breite == 1024 ? "butt102" : nullptr;
    if (name == nullptr) return {};
    const std::string e = editor ? "e" : "";
    return {std::string(name) + e + ".zbf", "butt000" + e + ".zbf",
            std::string(breite == 1024 ? "butt002" : "butt001") + e + ".zbf", editor ? reihe_erweitert : reihe_grafik,
            editor ? reihe_grafik : reihe_erweitert};
}

bool ist_editor() { return spieldaten->spielart == Spielart::editor; }
// Without a map view the zoom reads as 1, so kategorie_waehlbar treats the panel as not in
// overview.
int ansicht_zoom() { return spiel_feld != nullptr ? spiel_feld->zoom : 1; }

// Whether category button k may be chosen by a click now.
bool kategorie_waehlbar(int k) {
    // Example: in overview (zoom 16 or more) the editor keeps only pages 15, 16, 17, 19 and 20.
    // The game keeps 0..8 and 10, drops 9, and drops 11..14, which also need the game unpaused
    // outside overview.
    const Spieldaten& d = *spieldaten;
    const bool uebersicht = ansicht_zoom() >= 16;
    if (k >= panel::erste_editorseite) return k == 15 || k == 16 || k == 17 || k == 19 || k == 20 || !uebersicht;
    if (k <= 8 || k == 10) return true;
    if (k == 9) return !uebersicht;
    return !uebersicht && d.pause == 0;
}

}  // namespace

HAUPTDIALOG::HAUPTDIALOG() {
    // Bound before anything can return, so even a panel without game state has live window
    // services.
    fenster_dienste_anbinden();
    std::copy(monatsnamen_vorgabe.begin(), monatsnamen_vorgabe.end(), monatsnamen.begin());
    panel_skript_anmelden(*this);
    // Stand-ins of tests and the map lab are made before any game state: they get no pictures.
    if (spieldaten == nullptr) return;
    Spieldaten& d = *spieldaten;
    const Panelbilder b = panelbilder(d.bildschirm_breite, ist_editor());
    // For an unsupported width the four panel pictures stay unloaded; the info icons are loaded in
    // every case.
    if (!b.panel.empty()) {
        puffer.laden(d.pfad(b.reihe, b.panel));
        hintergrund.laden(d.pfad(b.reihe, b.panel));
        knopfbild.laden(d.pfad(b.reihe, b.knoepfe));
        legendenbild.laden(d.pfad(b.legendenreihe, b.legende));
    }
    info_bild.laden(d.pfad(reihe_erweitert, "inf_ps.zbf"));
}

HAUPTDIALOG::~HAUPTDIALOG() {
    // info_loeschen dereferences spieldaten, so it is skipped for a panel made without game state.
    if (spieldaten != nullptr) info_loeschen();
    popups_schliessen();
    for (Flaeche* f : {&puffer, &hintergrund, &knopfbild, &info_bild, &legendenbild}) f->freigeben();
    panel_skript_abmelden();
    // Checking first means a newer panel that already took the global is not unhooked.
    if (hauptdialog == this) hauptdialog = nullptr;
}

bool HAUPTDIALOG::knoepfe_anordnen(platform::Window& ansicht) {
    Spieldaten& d = *spieldaten;
    // Rectangles 0..24 are the categories and 25 onward the bar rows, recomputed on every call.
    for (int i = 0; i < static_cast<int>(knopf_rechtecke.size()); ++i)
        knopf_rechtecke[static_cast<size_t>(i)] = panel::knopf_rechteck(i);
    // A new view has its panel on the left, so the first M moves it to the right.
    d.panel_seite = 1;
    // The window sits at the game area's origin, breite wide and as high as the screen; the result
    // is whether it was created.
    return fenstersystem().create(*this, platform::WindowKind::overlay, ansicht.id(),
                                  platform::Rect::from_size(d.fenster_x, d.fenster_y, breite, d.bildschirm_hoehe),
                                  platform::window_visible | platform::window_bordered);
}

int HAUPTDIALOG::OnCreate() {
    // Both page fields start equal, so the first click's change test compares against the start
    // page; only the editor sends its page's command at once.
    if (ist_editor()) {
        seite = vorige_seite = 20;
        kategorien_zeichnen();
        unterleiste_zeichnen();
        fenstersystem().send(id(), platform::msg::command, ID_KATEGORIE_1 + 20);
    } else {
        seite = vorige_seite = 14;
        kategorien_zeichnen();
    }
    return 0;
}

void HAUPTDIALOG::OnPaint() {
    platform::Canvas c = fenstersystem().begin_paint(id());
    // The game palette is selected before the copy, so the buffer's colours show correctly in the
    // window.
    spielpalette_waehlen(c, spieldaten->gelaende_grafik);
    wing_kopieren(c, 0, 0, panel::breite, puffer.surface().height(), puffer.surface(), 0, 0);
}

void HAUPTDIALOG::OnLButtonDown(uint32_t /*flags*/, platform::Point p) {
    const Spieldaten& d = *spieldaten;
    // Saved before the hit test; a changed seite afterwards means a category was chosen.
    vorige_seite = seite;
    // While a window is in front a click chooses no page and presses no row.
    const bool fenster_offen = d.fenster_offen != 0;
    if (!fenster_offen) {
        const int erste = ist_editor() ? panel::erste_editorseite : 0;
        const int letzte = ist_editor() ? panel::seiten : panel::spielseiten;
        // The loop does not stop at a hit, so if rectangles overlapped the last matching page
        // would win.
        for (int k = erste; k < letzte; ++k) {
            if (!knopf_rechtecke[static_cast<size_t>(k)].contains(p) || !kategorie_waehlbar(k)) continue;
            seite = k;
            // A second click on the building category opens the building shop again.
            if (k == 11 && d.bau_typ < 0 && vorige_seite == 11) vorige_seite = 14;
        }
    }
    int zeile = -1;
    for (int r = 0; r < panel::zeilen; ++r)
        if (knopf_rechtecke[static_cast<size_t>(panel::seiten + r)].contains(p)) zeile = r;

    // The legend toggle needs the back tool at zoom 16 and is tested before the return for an open
    // window, so it still works while a window is in front.
    if (spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_ZURUECK && spiel_feld->zoom == 16) {
        const int y0 = panel::legende_y + panel::legende_kopf;
        int eintrag = -1;
        if (!ist_editor() && p.y >= y0 && p.y <= y0 + 150) eintrag = (p.y - y0) / panel::legende_zeile;
        // Editor legend entries start at 4, skipping the four company rows, and cover only the
        // first 40 pixels.
        if (ist_editor() && p.y >= y0 && p.y <= y0 + 40) eintrag = 4 + (p.y - y0) / panel::legende_zeile;
        if (eintrag >= 0) {
            legende_an[static_cast<size_t>(eintrag)] = legende_an[static_cast<size_t>(eintrag)] == 0 ? 1 : 0;
            panel_zeigen();
            spiel_feld->uebersicht_zeichnen();
            spiel_feld->ansicht_aktualisieren();
        }
    }
    if (fenster_offen) return;
    // The page command is sent only when the page really changed; clicking the current page does
    // nothing.
    if (seite != vorige_seite) {
        kategorien_zeichnen();
        fenstersystem().send(id(), platform::msg::command, ID_KATEGORIE_1 + static_cast<uint32_t>(seite));
    }
    // Rows past unterleiste_anzahl are ignored; a hit flips that row's pressed state and then
    // sends its command.
    if (zeile >= 0 && zeile < unterleiste_anzahl) {
        int32_t& gedrueckt = unterleiste_gedrueckt[static_cast<size_t>(zeile)];
        gedrueckt = gedrueckt == 0 ? 1 : 0;
        unterleiste_zeichnen();
        fenstersystem().send(id(), platform::msg::command, knopf_befehl[static_cast<size_t>(zeile)]);
    }
}

void HAUPTDIALOG::on_command(uint32_t id) {
    // Category ids are consecutive, so id - ID_KATEGORIE_1 is the page number 0..24.
    if (id >= ID_KATEGORIE_1 && id <= ID_KATEGORIE_25)
        seite_aufbauen(static_cast<int>(id - ID_KATEGORIE_1));
    else
        befehl_ausfuehren(id);
}

int32_t HAUPTDIALOG::on_message(uint32_t code, uint32_t w, int32_t l) {
    // Info display first, then the opening table, then the closing table; codes matched by none
    // return 0.
    if (code == UM_INFO_ANZEIGEN) return on_info_anzeigen(w, l);
    if (const Popupzeile* z = popupzeile_oeffnen(code)) return popup_oeffnen(*z, w, l);
    if (const Popupzeile* z = popupzeile_schliessen(code)) return popup_schliessen(*z, w, l);
    return 0;
}

// --- drawing ---

void HAUPTDIALOG::fenster_kopieren(int x, int y, int w, int h) {
    // The map lab's panel has no window: it draws into its buffer only.
    if (!id().valid()) return;
    platform::Canvas c = fenstersystem().canvas(id());
    spielpalette_waehlen(c, spieldaten->gelaende_grafik);
    wing_kopieren(c, x, y, w, h, puffer.surface(), x, y);
}

void HAUPTDIALOG::kategorien_zeichnen() {
    const platform::Rect& block = panel::kategorien_block;
    // The whole block is restored from the background before only the chosen button is pasted in
    // pressed form.
    puffer.surface().copy(hintergrund.surface(), block, {block.left, block.top});
    if (seite >= 0 && seite < panel::seiten) {
        const platform::Rect r = panel::kategorie_rechteck(seite);
        const platform::Point q = panel::gedrueckt_quelle(seite);
        puffer.surface().copy(knopfbild.surface(), platform::Rect::from_size(q.x, q.y, r.width(), r.height()),
                              {r.left, r.top});
    }
    fenster_kopieren(block.left, block.top, block.width(), block.height());
    // Keeps the two fields in step, so the next click compares against the page now drawn.
    vorige_seite = seite;
}

void HAUPTDIALOG::unterleiste_zeichnen() {
    const Spieldaten& d = *spieldaten;
    // Without vorgaben the widths are empty, which the text calls receive as they are.
    const std::span<const uint8_t> breiten =
        vorgaben != nullptr ? std::span<const uint8_t>(vorgaben->breiten_schrift_1) : std::span<const uint8_t>{};
    for (int r = 0; r < unterleiste_anzahl; ++r) {
        const bool gedrueckt = unterleiste_gedrueckt[static_cast<size_t>(r)] != 0;
        const platform::Rect ziel = panel::zeile_rechteck(r);
        puffer.surface().copy(knopfbild.surface(),
                              platform::Rect::from_size(0, panel::zeile_quelle_y(r, gedrueckt), panel::breite,
                                                        panel::zeilen_hoehe),
                              {ziel.left, ziel.top});
        const std::string_view text = beschriftung(seite, unterleiste_text[static_cast<size_t>(r)]);
        const int w = textbreite(text, breiten);
        // Labels are centred: a 60-pixel label on a 162-pixel panel starts at x 51; pressed rows
        // draw in colour 0.
        puffer.text(text, breiten, (panel::breite - w) / 2, ziel.top + 2, d.schrift_1, 16, 16,
                    gedrueckt ? 0 : zeilen_farbe);
    }
    // Only the rows in use are copied, unterleiste_anzahl rows of zeilen_hoehe each.
    fenster_kopieren(0, panel::unterleiste_y, panel::breite, panel::zeilen_hoehe * unterleiste_anzahl);
}

void HAUPTDIALOG::panel_zeigen() {
    // The legend is drawn into the buffer first, so the full copy already includes it.
    if (spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_ZURUECK) legende_zeichnen();
    fenster_kopieren(0, 0, panel::breite, puffer.surface().height());
}

void HAUPTDIALOG::info_bereich_loeschen() {
    const int unten = hintergrund.surface().height();
    // Everything from unterer_bereich_y to the bottom is restored from the clean picture.
    puffer.surface().copy(hintergrund.surface(), {0, panel::unterer_bereich_y, panel::breite, unten},
                          {0, panel::unterer_bereich_y});
}

void HAUPTDIALOG::info_loeschen() {
    Spieldaten& d = *spieldaten;
    info_bereich_loeschen();
    if (markierung != nullptr) markierung->loeschen();
    if (spiel_feld != nullptr) spiel_feld->umrisse_loeschen();
    // The two redraw flags are reset before the view refresh that follows.
    d.landschaft_neu = 0;
    d.objekte_neu = 0;
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    // The bar is emptied only in the fields; the erased buffer reaches the window only with a
    // later copy.
    unterleiste_anzahl = 0;
    unterleiste_gedrueckt.fill(0);
    unterleiste_text.fill(0);
    knopf_befehl.fill(0);
}

// --- date and money ---

void HAUPTDIALOG::datum_zeichnen() {
    const Spieldaten& d = *spieldaten;
    if (ist_editor() || vorgaben == nullptr) return;
    const Anzeige_flaechen f{puffer, hintergrund, d.schrift_1, vorgaben->breiten_schrift_1};
    // Clamped so the month always indexes the 12 names; month 12 or more shows December, a
    // negative month January.
    const auto monat = static_cast<size_t>(std::clamp(d.monat, 0, 11));
    datum_zeile_zeichnen(f, monatsnamen[monat], d.jahr);
    // Only the date line's window area is copied, not the whole panel.
    fenster_kopieren(datum_fenster_bereich.left, datum_fenster_bereich.top, datum_fenster_bereich.width(),
                     datum_fenster_bereich.height());
}

void HAUPTDIALOG::geld_zeichnen() {
    const Spieldaten& d = *spieldaten;
    if (ist_editor() || vorgaben == nullptr) return;
    const Anzeige_flaechen f{puffer, hintergrund, d.schrift_1, vorgaben->breiten_schrift_1};
    // Only entry 0 of geld is shown.
    geld_zeile_zeichnen(f, d.geld[0]);
    fenster_kopieren(geld_fenster_bereich.left, geld_fenster_bereich.top, geld_fenster_bereich.width(),
                     geld_fenster_bereich.height());
}

// --- pop-ups ---

void HAUPTDIALOG::popups_schliessen() {
    // Each reset deletes its pop-up; the pop-ups not named here are left as they are.
    gegner_info.reset();
    neue_gegner_linie.reset();
    abbau.reset();
    bilanz.reset();
    karriere_text.reset();
    mission_text.reset();
    neues_produkt.reset();
    neues_fahrzeug.reset();
    neues_gebaude.reset();
    scenario.reset();
    spielziel.reset();
    search.reset();
}

void HAUPTDIALOG::musik_neu_starten() {
    // Without a sound manager neither the effects nor the music are touched.
    if (sound_verwaltung == nullptr) return;
    sound_verwaltung->fortsetzen();
    sound_verwaltung->naechsten_titel_starten();
}

// The level is assembled now and written off the game's thread; a file it cannot create or fill is
// reported in a box once the write is done. Nothing here ends the program.
void HAUPTDIALOG::autosave() { autosave_speichern(); }

// --- messages ---

void HAUPTDIALOG::an_mich(uint32_t nachricht, uint32_t w, int32_t l) { fenstersystem().send(id(), nachricht, w, l); }

// The global qualifier calls the free function; an unqualified name would call this member itself
// and never end.
void HAUPTDIALOG::an_hauptfenster(uint32_t nachricht, uint32_t w, int32_t l) { ::an_hauptfenster(nachricht, w, l); }

void HAUPTDIALOG::werkzeug_setzen(int32_t werkzeug) {
    if (spiel_feld != nullptr) spiel_feld->werkzeug = werkzeug;
}

void HAUPTDIALOG::seite_waehlen(int p) {
    seite = p;
    kategorien_zeichnen();
    // Takes the same path as a click: draw the categories, then send the page's command.
    fenstersystem().send(id(), platform::msg::command, ID_KATEGORIE_1 + static_cast<uint32_t>(p));
}

void HAUPTDIALOG::zeile_druecken(int zeile, uint32_t befehl) {
    // A row outside 0..zeilen-1 is not marked, but the bar is still redrawn and the command still
    // sent.
    if (zeile >= 0 && zeile < panel::zeilen) unterleiste_gedrueckt[static_cast<size_t>(zeile)] = 1;
    unterleiste_zeichnen();
    fenstersystem().send(id(), platform::msg::command, befehl);
}

int HAUPTDIALOG::zeile_von(uint32_t befehl) const {
    // Only rows in use are searched, and the first row with that command wins.
    for (int r = 0; r < unterleiste_anzahl; ++r)
        if (knopf_befehl[static_cast<size_t>(r)] == befehl) return r;
    return -1;
}
