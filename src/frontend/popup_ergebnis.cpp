/*
 * Builds the four result pages of a mission or career task and closes them with the player's
 * choice. ergebnis_werte_jetzt gathers the required profit, last year's profit, the career task
 * and the board figures from the running game. ergebnis_zeilen turns these into text rows, which
 * oeffnen appends to a display-only list. Each subclass supplies an Art record (kind, picture
 * number, close message, default button, script name) and a button table. on_command turns the
 * pressed button into the close message's lParam.
 */
#include "frontend/popup_ergebnis.h"

#include "app/hauptdialog.h"
#include "app/id_befehle.h"
#include "app/um_nachrichten.h"
#include "platform/platform.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "state/statistik.h"

namespace {

constexpr int ordner_grafik = 0;
constexpr platform::Rect textfeld{4, 60, 360, 298};
constexpr int letzte_aufgabe = 9;

constexpr Knopf ok_mitte[] = {{ID_PROD_OK, 128, 311, 108, 40, 0}};
constexpr Knopf weiter_mitte[] = {{ID_WEITER, 128, 311, 108, 40, 0}};
constexpr Knopf nochmal_weiter[] = {{ID_NOCHMAL, 44, 311, 108, 40, 108}, {ID_WEITER, 212, 311, 108, 40, 0}};

// Task numbers are shown out of ten, so 3 gives "3/10".
std::string aufgabe_text(int t) { return std::to_string(t) + "/10"; }

}  // namespace

std::vector<std::string> ergebnis_zeilen(Popupart art, const Ergebnis_werte& w) {
    const std::string schwierigkeit = "Schwierigkeit: " + std::to_string(w.schwierigkeit) + "%";
    const std::string stimmen = "Vorstandsstimmen: " + std::to_string(w.stimmen) + " von 100";
    switch (art) {
    // Literals are split after each hex escape that a hex digit follows, since the escape would
    // otherwise swallow that digit.
    case Popupart::mission_lost:
        return {"Sie haben die gestellte Aufgabe nicht erf\x1fllt!", "",
                "Wir haben einen Jahresgewinn von mindestens", zahl_text(w.endkapital, Zahlart::geld) + " erwartet.",
                "Ihr Jahresgewinn betrug nur " + zahl_text(w.gewinn, Zahlart::geld) + ".", "",
                "\x1c" "berdenken Sie ihre Unternehmensstrategie", "und probieren Sie doch diese Mission nocheinmal.",
                "", "Wir geben Ihnen gerne eine neue Chance."};
    case Popupart::mission_won:
        return {"Hervorragend!", "", "Sie haben die Mission erfolgreich abgeschlossen!", "",
                "Sollten Sie eine neue Aufgabe suchen, die Ihren", "F\x1dhigkeiten gerecht wird, k\x1ennen wir Ihnen nur",
                "eine komplette Karriere mit einem Schwierigkeits-", "grad nach Ihrem Wunsch empfehlen.", "",
                "Wir sind \x1f" "berzeugt,dass Sie durchaus f\x1dhig sind,", "es bis zum Vorstandsvorsitzenden des Konzerns",
                "zu schaffen!", "", "Weiterhin viel Erfolg!"};
    // Tasks count from 0 internally, so task 3 prints 4/10 and a next task of 5/10. At task 9 the
    // next-task line is left out.
    case Popupart::karriere_lost: {
        std::vector<std::string> z{"Sie haben die gestellte Aufgabe leider nicht gel\x1est!", "",
                                   "Es konnten daher keine zus\x1dtzlichen Vorstands-",
                                   "mitglieder von Ihren Qualit\x1dten \x1f" "berzeugt werden.",
                                   "Sie k\x1ennen nun diese Aufgabe nochmals zu l\x1esen",
                                   "versuchen, oder gleich mit dem n\x1d" "chsten Abschnitt", "Ihrer Karriere fortfahren.", "",
                                   "Aufgabe " + aufgabe_text(w.aufgabe + 1) + ": Nicht gel\x1est", schwierigkeit, stimmen, ""};
        if (w.aufgabe < letzte_aufgabe) z.push_back("N\x1d" "chste Aufgabe: " + aufgabe_text(w.aufgabe + 2));
        return z;
    }
    case Popupart::karriere_won:
        return {"Bravo! Sie haben diese Aufgabe bestens gel\x1est.", "", "Mit dem erfolgreichen L\x1esen dieser Aufgabe",
                "haben Sie bereits " + std::to_string(w.stimmen) + " Vorstandsmitglieder von",
                "Ihren F\x1fhrungsqualit\x1dten \x1f" "berzeugt.", "", "Sie k\x1ennen nun den n\x1d" "chsten Abschnitt in",
                "Ihrer Karriere in Angriff nehmen", "", "Aufgabe " + aufgabe_text(w.aufgabe + 1) + ": gel\x1est",
                schwierigkeit, stimmen, "", "N\x1d" "chste Aufgabe: " + aufgabe_text(w.aufgabe + 2)};
    // Any other kind gives no rows.
    default: return {};
    }
}

Ergebnis_werte ergebnis_werte_jetzt() {
    // Only the low byte of the career value is taken as the task number.
    return {levelparameter.endkapital, statistik.gewinn_summe[0].letztes_jahr, levelparameter.karriere & 0xff,
            spieldaten->schwierigkeit, spieldaten->vorstandsstimmen};
}

// The visibility argument is ignored; the window is always created visible.
void Ergebnis_popup::oeffnen(HAUPTDIALOG& panel, int32_t, int32_t, bool) {
    const std::string n = std::to_string(art().bild);
    bilder_laden(ordner_grafik, "scr_" + n + ".zbf", "scb_" + n + ".zbf");
    ueber_karte_erzeugen(panel, true);
    liste_erzeugen(textfeld, false);
    for (const std::string& z : ergebnis_zeilen(art().art, ergebnis_werte_jetzt())) liste->zeile_anhaengen(z);
    // Confines the cursor without moving it, and only when the window was created.
    if (id().valid()) platform::platform().cursor().confine(platform::platform().windows().window_rect(id()));
}

void Ergebnis_popup::on_command(uint32_t befehl) {
    // Only ids in this pop-up's own table close it; any other id is ignored.
    for (const Knopf& k : knopftabelle())
        if (k.befehl == befehl) {
            // "nochmal" is the one answer with lParam 0 among two.
            const int32_t l = knopftabelle().size() > 1 && befehl == ID_WEITER ? 1 : 0;
            // Mission OK and career-won Weiter stand alone in their tables and so close with 0.
            schliessen_melden(art().schliessen, l);
            return;
        }
}

// Gives one script line per list row, prefixed with the Art name.
std::vector<std::string> Ergebnis_popup::skriptzeilen() const {
    std::vector<std::string> z;
    for (int r = 0; liste && r < liste->anzahl; ++r) z.push_back(std::string(art().name) + " zeile " + liste->zeilentext(r));
    return z;
}

const Ergebnis_popup::Art& POPUP_MISSION_LOST::art() const {
    // Each Art is a function-local constant returned by reference, so art() serves oeffnen,
    // on_command and standardknopf alike.
    static constexpr Art a{Popupart::mission_lost, 34, UM_MISSION_LOST_SCHLIESSEN, ID_PROD_OK, "mission_lost"};
    return a;
}
std::span<const Knopf> POPUP_MISSION_LOST::knopftabelle() const { return ok_mitte; }

const Ergebnis_popup::Art& POPUP_MISSION_WON::art() const {
    static constexpr Art a{Popupart::mission_won, 33, UM_MISSION_WON_SCHLIESSEN, ID_PROD_OK, "mission_won"};
    return a;
}
std::span<const Knopf> POPUP_MISSION_WON::knopftabelle() const { return ok_mitte; }

const Ergebnis_popup::Art& POPUP_KARRIERE_LOST::art() const {
    // Career-lost defaults to Weiter, although Nochmal comes first in its table.
    static constexpr Art a{Popupart::karriere_lost, 36, UM_KARRIERE_LOST_SCHLIESSEN, ID_WEITER, "karriere_lost"};
    return a;
}
std::span<const Knopf> POPUP_KARRIERE_LOST::knopftabelle() const { return nochmal_weiter; }

const Ergebnis_popup::Art& POPUP_KARRIERE_WON::art() const {
    static constexpr Art a{Popupart::karriere_won, 35, UM_KARRIERE_WON_SCHLIESSEN, ID_WEITER, "karriere_won"};
    return a;
}
std::span<const Knopf> POPUP_KARRIERE_WON::knopftabelle() const { return weiter_mitte; }
