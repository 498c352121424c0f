/*
 * Registers the harness's dump section "panel" while a panel exists and removes it again, together
 * with the game-state section. Each dump calls zeilen, which reads the live panel, the game data
 * and the map view at that moment and returns them as lines in a fixed order: page, tool, the
 * bar's rows, brush, bookmarks, the open pop-ups with their own lines, news, info selection and
 * building costs.
 */
#include "app/panel_skript.h"

#include <string>
#include <vector>

#include "app/hauptdialog.h"
#include "app/spielstand_skript.h"
#include "platform/headless/script.h"
#include "platform/platform.h"
#include "sites/markierung.h"
#include "state/spieldaten.h"
#include "view/spiel_feld.h"

namespace {

constexpr const char* abschnitt = "panel";

// Each line starts with its key, so a script can match it. With unterleiste_anzahl 2, "panel
// leiste 2" is followed by exactly two "panel zeile" lines, for r 0 and 1.
std::vector<std::string> zeilen(const HAUPTDIALOG& p) {
    const Spieldaten& d = *spieldaten;
    std::vector<std::string> z{
        "panel seite " + std::to_string(p.seite),
        "panel werkzeug " + std::to_string(spiel_feld != nullptr ? spiel_feld->werkzeug : 0),
        "panel leiste " + std::to_string(p.unterleiste_anzahl),
    };
    for (int r = 0; r < p.unterleiste_anzahl; ++r) {
        const auto i = static_cast<size_t>(r);
        z.push_back("panel zeile " + std::to_string(r) + " " + std::to_string(p.knopf_befehl[i]) + " " +
                    std::to_string(p.unterleiste_gedrueckt[i]) + " " +
                    platform::script::printable(HAUPTDIALOG::beschriftung(p.seite, p.unterleiste_text[i])));
    }
    z.push_back("panel pinsel " + std::to_string(p.pinsel));
    z.push_back("panel was_danach " + std::to_string(p.was_danach));
    z.push_back("panel seite_links " + std::to_string(d.panel_seite));
    std::string lesezeichen = "panel lesezeichen";
    // All bookmark values go on one line, with the two coordinates of each bookmark next to each
    // other. An unset bookmark shows its -1 values.
    for (const int32_t w : d.lesezeichen) lesezeichen += " " + std::to_string(w);
    z.push_back(lesezeichen);
    // The open pop-ups by kind, shown or hidden.
    for (int k = 0; k < popuparten; ++k) {
        // popup() is not const, so the panel is cast. A kind with no pop-up gets no line at all.
        const Panel_popup* popup = const_cast<HAUPTDIALOG&>(p).popup(static_cast<Popupart>(k)).get();
        if (popup == nullptr) continue;
        // A pop-up counts as visible only with a valid window that the window system reports as
        // shown. Hidden pop-ups are still listed and still add their lines.
        const bool sichtbar = popup->id().valid() && platform::platform().windows().visible(popup->id());
        z.push_back("panel popup " + std::to_string(k) + (sichtbar ? " visible" : " hidden"));
        for (const std::string& zeile : popup->skriptzeilen()) z.push_back("popup " + platform::script::printable(zeile));
    }
    if (p.stadtwachstum)
        for (const std::string& zeile : p.stadtwachstum->skriptzeilen()) z.push_back("popup " + zeile);
    std::string news = "panel letzte_news";
    for (const int32_t w : d.letzte_news) news += " " + std::to_string(w);
    z.push_back(news);
    z.push_back("panel musik_gesperrt " + std::to_string(d.musik_gesperrt));
    // A "-" stands where no building or vehicle is chosen.
    z.push_back("panel info " + std::to_string(d.info_art) + " " + std::to_string(p.info_x) + " " +
                std::to_string(p.info_y) + " " + (p.gewaehltes_gebaeude != nullptr ? "gebaeude" : "-") + " " +
                (p.gewaehltes_fahrzeug != nullptr ? "fahrzeug" : "-"));
    z.push_back("panel abriss_vorschau_kosten " + std::to_string(abriss_vorschau_kosten));
    z.push_back("panel bauhindernis " + std::to_string(p.bauhindernis));
    // Shows 0 while no marking exists.
    z.push_back("panel wegbaukosten " + std::to_string(markierung != nullptr ? markierung->kosten : 0));
    z.push_back("panel stadt_am_bauplatz " + std::to_string(d.stadt_am_bauplatz));
    return z;
}

}  // namespace

void panel_skript_anmelden(HAUPTDIALOG& panel) {
    // The lambda holds a reference to the panel, so panel_skript_abmelden must run before that
    // panel is destroyed.
    platform::script::set_dump_section(abschnitt, [&panel] { return zeilen(panel); });
    spielstand_skript_anmelden();
}

void panel_skript_abmelden() {
    // Removes both sections that panel_skript_anmelden registered.
    platform::script::remove_dump_section(abschnitt);
    spielstand_skript_abmelden();
}
