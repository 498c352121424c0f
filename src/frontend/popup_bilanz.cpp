/*
 * Shows the player's yearly balance sheet and lets the player take or repay a loan in fixed steps.
 * werte gathers last-year and this-year figures from the statistics, texte formats them, and
 * zeichnen repaints only the value and loan strips. Each strip is restored from the clean page
 * `seite` into the work page `arbeit`, written on, then copied to the window. Drawing stays off
 * after opening or showing until the first OnPaint has put the whole work page on screen. The loan
 * buttons change the statistics loan and company 0's money together, then repaint here and in the
 * main dialog's money display.
 */
#include "frontend/popup_bilanz.h"

#include <algorithm>

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "frontend/firmen_popup.h"
#include "gfx/fenster_kopie.h"
#include "platform/core/window_system.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr int erste_zeile_y = 41;
constexpr int zeilenabstand = 17;
constexpr platform::Rect wertfeld = platform::Rect::from_size(152, 0, 192, 16);  // at each line's y
constexpr int rechts_letztes = 249;
constexpr int rechts_dieses = 344;
constexpr platform::Rect kreditfeld = platform::Rect::from_size(124, 228, 196, 16);

constexpr Knopf knoepfe[] = {
    {ID_KREDIT_AUFNEHMEN, 16, 265, 192, 20, 108, 0, 20},
    {ID_KREDIT_ZURUECKZAHLEN, 16, 286, 192, 20, 108, 40, 60},
    {ID_PROD_OK, 240, 267, 108, 40, 0},
};

int zeile_y(int zeile) { return erste_zeile_y + zeilenabstand * zeile; }

// Takes the first entry of the pair array, company 0, as the last-year and this-year pair.
POPUP_BILANZ::Zeile paar(const Jahrespaare& p) { return {p[0].letztes_jahr, p[0].dieses_jahr}; }

}  // namespace

std::span<const Knopf> POPUP_BILANZ::knopftabelle() const { return knoepfe; }
uint32_t POPUP_BILANZ::standardknopf() const { return ID_PROD_OK; }

std::array<POPUP_BILANZ::Zeile, POPUP_BILANZ::zeilen> POPUP_BILANZ::werte() {
    const auto& b = statistik.bilanz;
    std::array<Zeile, zeilen> w{};
    w[0] = {spieldaten->jahr - 1, spieldaten->jahr};
    for (int r = 0; r < 4; ++r) w[static_cast<size_t>(1 + r)] = paar(b[static_cast<size_t>(r)]);
    const Zeile abriss = paar(b[Bilanzzeile::abriss]);
    const Zeile gelaende = paar(b[Bilanzzeile::gelaende]);
    w[5] = {abriss.letztes + gelaende.letztes, abriss.dieses + gelaende.dieses};
    w[6] = paar(b[Bilanzzeile::produktion]);
    w[7] = paar(b[Bilanzzeile::zinsen]);
    w[8] = paar(statistik.umsatz_summe);
    w[9] = paar(statistik.gewinn_summe);
    w[10] = paar(statistik.kasse_summe);
    return w;
}

std::array<std::array<std::string, 2>, POPUP_BILANZ::zeilen> POPUP_BILANZ::texte() {
    const auto w = werte();
    std::array<std::array<std::string, 2>, zeilen> t;
    t[0] = {std::to_string(w[0].letztes), std::to_string(w[0].dieses)};
    for (size_t i = 1; i < w.size(); ++i) t[i] = {zahl_text(w[i].letztes), zahl_text(w[i].dieses)};
    return t;
}

bool POPUP_BILANZ::kredit_aufnehmen(int32_t& kredit, int64_t& geld) {
    // The check comes before the step, so a loan of 950,000 may still grow to 1,000,000
    // (kredit_hoechstens). Only then is it refused, since 1,000,000 > 999,999.
    if (kredit > kredit_grenze) return false;
    kredit += kreditschritt;
    geld += kreditschritt;
    return true;
}

bool POPUP_BILANZ::kredit_zurueckzahlen(int32_t& kredit, int64_t& geld) {
    // Repayment needs an open loan and strictly more money than one step: with 50,000 in hand it
    // is refused, and with 50,001 it leaves 1. Loan and money always move by the same amount.
    if (kredit <= 0 || geld <= kreditschritt) return false;
    kredit -= kreditschritt;
    geld -= kreditschritt;
    return true;
}

void POPUP_BILANZ::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool sichtbar) {
    bilder_laden(ordner_grafik, "jahr.zbf", "scb_jahr.zbf");
    // The work page starts as a full copy of the clean page, and only when the clean page exists
    // and the work page could be made.
    if (seite.existiert() && arbeit.erzeugen(spieldaten->gelaende_grafik, breite, hoehe))
        wing_kopieren(arbeit.surface(), 0, 0, breite, hoehe, seite.surface(), 0, 0);
    // Figures stay undrawn until OnPaint has put the whole page on screen.
    zeichnen_erlaubt = 0;
    cursor_zur_mitte = true;
    ueber_karte_erzeugen(panel, sichtbar);
    firmen_popup::musik_fortsetzen(false);
}

void POPUP_BILANZ::zeichnen() {
    // Before the first paint after a show, or without a work page, nothing is drawn; OnPaint sets
    // the flag and then calls back here.
    if (zeichnen_erlaubt == 0 || !arbeit.existiert()) return;
    const auto t = texte();
    for (int i = 0; i < zeilen; ++i) {
        const int y = zeile_y(i);
        // Each value strip is restored from the clean page before the new texts are written, so
        // old digits never show through; the loan field is handled the same way below.
        wing_kopieren(arbeit.surface(), wertfeld.left, y, wertfeld.width(), wertfeld.height(), seite.surface(),
                      wertfeld.left, y);
        firmen_popup::text_rechts(arbeit, t[static_cast<size_t>(i)][0], rechts_letztes, y);
        firmen_popup::text_rechts(arbeit, t[static_cast<size_t>(i)][1], rechts_dieses, y);
    }
    const platform::Rect& k = kreditfeld;
    wing_kopieren(arbeit.surface(), k.left, k.top, k.width(), k.height(), seite.surface(), k.left, k.top);
    firmen_popup::text_links(arbeit, zahl_text(statistik.kredit), k.left, k.top);
    // Without a live window the figures reach only the work page, and the next paint shows them.
    if (window_system() == nullptr || !id().valid()) return;
    platform::Canvas c = window_system()->canvas(id());
    c.use_palette(spieldaten->gelaende_grafik.palette);
    // Only the changed strips are copied to the window, not the whole page.
    for (int i = 0; i < zeilen; ++i)
        wing_kopieren(c, wertfeld.left, zeile_y(i), wertfeld.width(), wertfeld.height(), arbeit.surface(),
                      wertfeld.left, zeile_y(i));
    wing_kopieren(c, k.left, k.top, k.width(), k.height(), arbeit.surface(), k.left, k.top);
}

void POPUP_BILANZ::OnPaint() {
    {
        // The whole work page goes out first, possibly still with older figures, which the
        // zeichnen call below overwrites.
        platform::Canvas c = window_system()->begin_paint(id());
        c.use_palette(spieldaten->gelaende_grafik.palette);
        wing_kopieren(c, 0, 0, breite, hoehe, arbeit.surface(), 0, 0);
    }
    knoepfe_zeichnen();
    zeichnen_erlaubt = 1;
    zeichnen();
    firmen_popup::musik_fortsetzen(false);
}

void POPUP_BILANZ::OnShowWindow(bool sichtbar) {
    // The paint that follows a show draws the sheet; nothing before it.
    if (sichtbar) zeichnen_erlaubt = 0;
    Popup_fenster::OnShowWindow(sichtbar);
}

void POPUP_BILANZ::on_command(uint32_t id) {
    switch (id) {
    case ID_KREDIT_AUFNEHMEN: on_kredit_aufnehmen(); break;
    case ID_KREDIT_ZURUECKZAHLEN: on_kredit_zurueckzahlen(); break;
    case ID_PROD_OK: on_prod_ok(); break;
    default: break;
    }
}

void POPUP_BILANZ::nach_kredit() {
    zeichnen();
    if (hauptdialog != nullptr) hauptdialog->geld_zeichnen();
}

void POPUP_BILANZ::on_kredit_aufnehmen() {
    // Repaints only when the step was taken.
    if (kredit_aufnehmen(statistik.kredit, spieldaten->geld[0])) nach_kredit();
}

void POPUP_BILANZ::on_kredit_zurueckzahlen() {
    // The result is not checked here, so the sheet and the money display are redrawn either way.
    kredit_zurueckzahlen(statistik.kredit, spieldaten->geld[0]);
    nach_kredit();
}

void POPUP_BILANZ::on_prod_ok() { schliessen_melden(UM_BILANZ_SCHLIESSEN, 0); }

// Gives one script line per sheet line, "bilanz zeile N last this" with N counted from 1, then a
// final line with the loan and the drawing flag.
std::vector<std::string> POPUP_BILANZ::skriptzeilen() const {
    std::vector<std::string> z;
    const auto t = texte();
    for (int i = 0; i < zeilen; ++i)
        z.push_back("bilanz zeile " + std::to_string(i + 1) + " " + t[static_cast<size_t>(i)][0] + " " +
                    t[static_cast<size_t>(i)][1]);
    z.push_back("bilanz kredit " + zahl_text(statistik.kredit) + " zeichnen " + std::to_string(zeichnen_erlaubt));
    return z;
}
