// One idle pass and its fast step.
#include "app/hauptschleife.h"

#include <algorithm>
#include <limits>

#include "app/hauptdialog.h"
#include "app/hauptfenster.h"
#include "app/the_app.h"
#include "app/um_nachrichten.h"
#include "cities/stadt_liste.h"
#include "platform/core/message.h"
#include "platform/platform.h"
#include "simulation/marktereignisse.h"
#include "simulation/spielschritt.h"
#include "simulation/umgebungsgeraeusche.h"
#include "sound/sound_verwaltung.h"
#include "state/katalog.h"
#include "state/levelparameter.h"
#include "state/spieldaten.h"
#include "vehicles/fahrzeug_liste.h"
#include "view/spiel_feld.h"

char cd_laufwerk = 'Z';
// `titel_jetzt` is this pass's time and `titel_ende` the stamp the wait for the next track counts
// from; `titel_vergangen` is their unsigned difference, which stays right across a clock wrap.
uint32_t titel_jetzt = 0;
uint32_t titel_ende = 0;
uint32_t titel_vergangen = 0;
// A pending view mouse move: 1 while one waits. `mausbewegung()` sends it once more than
// `mausbewegung_wartezeit` ms have passed since `mausbewegung_verarbeitet`, then clears the flag.
int32_t mausbewegung_offen = 0;
uint32_t mausbewegung_zeit = 0;
uint32_t mausbewegung_verarbeitet = 0;
uint32_t mausbewegung_abstand = 0;

namespace {

// Board votes: 100 wins at any time; once the year is past 2060, 75 or more wins and less loses.
// The two result codes go to UM_SPIELENDE_OEFFNEN as its `l`.
constexpr int32_t stimmen_sieg = 100;
constexpr int32_t stimmen_sieg_am_ende = 75;
constexpr int letztes_spieljahr = 2060;
constexpr int32_t spielende_gewonnen = 37;
constexpr int32_t spielende_verloren = 38;

uint32_t jetzt() { return platform::platform().clock().now_ms(); }

// Ambient sound plays only in a running game with no dialog open and the ambient option on.
bool umgebung_hoerbar(const Spieldaten& s) { return spiel_laeuft(s) && s.dialog_offen == 0 && s.opt_umgebung == 1; }

// The `hauptdialog` check also guards `ergebnis_level`, which reads the panel's briefing texts
// without checking.
bool ergebnis_offen(const Spieldaten& s) {
    // A game that has ended (also by retiring) is not decided again.
    return s.ergebnis_gemeldet == 0 && s.spiel_beendet == 0 && nicht_angehalten(s) && hauptdialog != nullptr;
}

}  // namespace

// Both stamps equal, so the next pass measures zero time since the wait began.
void titeluhren_stellen() {
    titel_jetzt = jetzt();
    titel_ende = titel_jetzt;
}

// 0 when there is no application or main window yet; else whatever the send returns.
int32_t an_hauptfenster(uint32_t code, uint32_t w, int32_t l) {
    if (the_app == nullptr || the_app->m_pMainWnd == nullptr) return 0;
    return platform::platform().windows().send(the_app->m_pMainWnd->id(), code, w, l);
}

// The map lab runs the month tick with a panel but no window system: its messages go nowhere.
int32_t an_panel(uint32_t code, uint32_t w, int32_t l) {
    if (hauptdialog == nullptr || !platform::has_platform()) return 0;
    return platform::platform().windows().send(hauptdialog->id(), code, w, l);
}

// The city pre-run takes the whole pass: music, mouse, ambient sound and every game step wait
// until it ends. Its stamp of `letzter_durchlauf_` keeps that time from being counted as missed
// ambient chances later. Always asks for more idle passes.
int CTheApp::OnIdle(long /*idle_zaehler*/) {
    if (spieldaten == nullptr) return 1;
    Spieldaten& s = *spieldaten;
    titel_jetzt = jetzt();
    titel_vergangen = titel_jetzt - titel_ende;
    if (hauptdialog != nullptr && hauptdialog->stadtwachstum) {
        letzter_durchlauf_ = titel_jetzt;
        stadtvorlauf();
        return 1;
    }
    cd_musik();
    mausbewegung();
    const uint32_t t = jetzt();
    versaeumte_umgebungschancen(t);
    // The tick clock's elapsed time is set here, before `takt_faellig` reads it.
    s.uhr.takt.jetzt = t;
    s.uhr.takt.vergangen = t - s.uhr.takt.letzter;
    gegner_schritt_faellig(s, t);
    schnelltakt();
    if (takt_faellig(s, s.uhr.takt.jetzt)) takt(s.uhr.takt.jetzt);
    return 1;
}

// Milliseconds until the next pass has work: 0 for at once, the maximum for nothing due. Each term
// mirrors a check in `OnIdle`: animation only while the game has not ended, the mouse only with a
// move pending, music only with no full-screen page.
uint32_t CTheApp::naechster_durchlauf() const {
    constexpr uint32_t nichts = std::numeric_limits<uint32_t>::max();
    if (spieldaten == nullptr) return nichts;
    const Spieldaten& s = *spieldaten;
    // The cities' pre-run takes a growth step every pass.
    if (hauptdialog != nullptr && hauptdialog->stadtwachstum) return 0;
    const uint32_t t = jetzt();
    uint32_t bis = naechster_schritt(s, t).value_or(nichts);
    if (s.spiel_beendet == 0) bis = std::min(bis, bis_faellig(s.uhr.animation.letzter, animations_intervall, t));
    if (mausbewegung_offen == 1) bis = std::min(bis, bis_faellig(mausbewegung_verarbeitet, mausbewegung_wartezeit, t));
    if (s.fenster_offen == 0 && sound_verwaltung != nullptr)
        bis = std::min(bis, sound_verwaltung->naechster_titel_in(t - titel_ende).value_or(nichts));
    return bis;
}

void CTheApp::versaeumte_umgebungschancen(uint32_t t) {
    // At most what the loop rests through while a game runs: it wakes for every vehicle step.
    const uint32_t versaeumt = letzter_durchlauf_ ? std::min(t - *letzter_durchlauf_, fahrzeug_intervall + 1) : 1;
    letzter_durchlauf_ = t;
    if (!umgebung_hoerbar(*spieldaten)) return;
    for (uint32_t i = 1; i < versaeumt; ++i) umgebungsgeraeusche();
}

// One city growth step per pass with the progress drawn; when the pop-up's `stopp` is 1 the
// pre-run ends and the game resumes.
void CTheApp::stadtvorlauf() {
    Spieldaten& s = *spieldaten;
    if (stadt_liste != nullptr) stadt_liste->takt();
    POPUP_STADTWACHSTUM& vorlauf = *hauptdialog->stadtwachstum;
    ++vorlauf.erledigt;
    vorlauf.fortschritt_zeichnen();
    if (vorlauf.stopp != 1) return;
    // The pop-up held the cursor within it while it ran; gone at its end, it lets the cursor go.
    platform::platform().cursor().release();
    // This deletes the pop-up `vorlauf` refers to; nothing below touches it.
    hauptdialog->stadtwachstum.reset();
    katalog::produkte_freigeben(s, true);
    if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    s.musik_gesperrt = 0;
    hauptdialog->musik_neu_starten();
    s.dialog_offen = 0;
    s.fenster_offen = 0;
    an_hauptfenster(UM_TASTATUR_EIN);
}

// Same condition as the music term of `naechster_durchlauf`, so the loop never waits for a track
// it would not start.
void CTheApp::cd_musik() {
    if (spieldaten->fenster_offen != 0 || sound_verwaltung == nullptr) return;
    sound_verwaltung->naechster_titel_faellig(titel_vergangen);
    sound_verwaltung->leerlauf();
}

void CTheApp::mausbewegung() {
    if (mausbewegung_offen != 1) return;
    mausbewegung_zeit = jetzt();
    mausbewegung_abstand = mausbewegung_zeit - mausbewegung_verarbeitet;
    if (mausbewegung_abstand <= mausbewegung_wartezeit) return;
    if (spiel_feld != nullptr) {
        // With a drag under way (`zug_start_x` not -1) the move carries the left button, so the
        // view goes on dragging.
        const uint32_t knopf = spiel_feld->zug_start_x == -1 ? 0u : uint32_t{platform::MK_LBUTTON};
        platform::platform().windows().send(spiel_feld->id(), platform::msg::mouse_move, knopf, 0);
    }
    mausbewegung_offen = 0;
}

void CTheApp::schnelltakt() {
    Spieldaten& s = *spieldaten;
    const uint32_t t = jetzt();
    s.uhr.fahrzeuge.jetzt = t;
    s.uhr.fahrzeuge.vergangen = t - s.uhr.fahrzeuge.letzter;
    s.uhr.animation.jetzt = t;
    s.uhr.animation.vergangen = t - s.uhr.animation.letzter;

    // Animations and the factory overview's throttle step (1 to 2, then its message) share this
    // interval and both stop once the game has ended.
    if (s.uhr.animation.vergangen > animations_intervall && s.spiel_beendet == 0) {
        if (spiel_feld != nullptr) spiel_feld->animationen_weiter();
        s.uhr.animation.letzter = s.uhr.animation.jetzt;
        if (fa_ueber_anforderung == 1) {
            fa_ueber_anforderung = 2;
            an_hauptfenster(UM_FA_UEBER_AKTUALISIEREN);
        }
    }
    // The money displays are brought up to date just before the vehicles move.
    if (fahrzeugschritt_faellig(s, t)) {
        geldanzeigen();
        fahrzeuge_bewegen();
        s.uhr.fahrzeuge.letzter = s.uhr.fahrzeuge.jetzt;
    }
    if (s.spielart == Spielart::frei) ergebnis_freies_spiel();
    if (s.spielart == Spielart::mission || s.spielart == Spielart::karriere) ergebnis_level();
    if (umgebung_hoerbar(s)) umgebungsgeraeusche();
}

void CTheApp::geldanzeigen() {
    Spieldaten& s = *spieldaten;
    // Index 0 is the player's money and 1 on the rivals'; the rival info pop-up shows firm
    // `gewaehlt + 1`, for example choice 2 is firm 3, and is redrawn only when that firm's money
    // changed.
    if (s.geld == s.geld_angezeigt) return;
    if (hauptdialog != nullptr && hauptdialog->gegner_info) {
        const int gewaehlt = hauptdialog->gegner_info->antwort.gewaehlt;
        if (gewaehlt >= 0 && gewaehlt < gegner_anzahl) {
            const auto firma = static_cast<size_t>(gewaehlt + 1);
            if (s.geld[firma] != s.geld_angezeigt[firma]) hauptdialog->gegner_info->zeichnen();
        }
    }
    for (size_t firma = 1; firma < s.geld.size(); ++firma) s.geld_angezeigt[firma] = s.geld[firma];
    // Only a change of the player's money recolours the shops' lists and redraws the panel's money
    // and balance.
    if (s.geld[0] == s.geld_angezeigt[0]) return;
    s.geld_angezeigt[0] = s.geld[0];
    an_hauptfenster(UM_KAUFLISTEN_AKTUALISIEREN);
    if (hauptdialog != nullptr) {
        hauptdialog->geld_zeichnen();
        if (hauptdialog->bilanz) hauptdialog->bilanz->zeichnen();
    }
}

void CTheApp::fahrzeuge_bewegen() {
    Spieldaten& s = *spieldaten;
    // The view is refreshed when the step reports a change; vehicles are drawn whenever there are
    // any or tiles animate.
    if (fahrzeugschritt(s) && spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
    if (spiel_feld != nullptr && (!fahrzeug_liste.leer() || spiel_feld->animationen_vorhanden()))
        spiel_feld->fahrzeuge_zeichnen(1);
}

void CTheApp::ergebnis_freies_spiel() {
    Spieldaten& s = *spieldaten;
    if (!ergebnis_offen(s)) return;
    // For example, 90 votes in any year up to 2060 decides nothing; in 2061, 80 wins and 70 loses;
    // 100 wins at once.
    s.vorstandsstimmen = s.vorstandsstimmen_berechnen();
    int32_t ergebnis = 0;
    if (s.vorstandsstimmen >= stimmen_sieg)
        ergebnis = spielende_gewonnen;
    else if (s.jahr > letztes_spieljahr)
        ergebnis = s.vorstandsstimmen >= stimmen_sieg_am_ende ? spielende_gewonnen : spielende_verloren;
    if (ergebnis == 0) return;
    // Announced before the message goes out, so nothing it runs can announce it again.
    s.dialog_offen = 1;
    s.ergebnis_gemeldet = 1;
    an_hauptfenster(UM_SPIELENDE_OEFFNEN, 0, ergebnis);
}

void CTheApp::ergebnis_level() {
    Spieldaten& s = *spieldaten;
    if (!ergebnis_offen(s)) return;
    // The result comes after the briefing: a level met at once is reported once the player has read it.
    if (hauptdialog->mission_text || hauptdialog->karriere_text) return;
    const bool karriere = s.spielart == Spielart::karriere;
    uint32_t nachricht = 0;
    // A loss is checked first, so a level that is both lost and won reports the loss; the pop-ups
    // are the panel's, not this window's.
    if (level_verloren(s))
        nachricht = karriere ? UM_KARRIERE_LOST_OEFFNEN : UM_MISSION_LOST_OEFFNEN;
    else if (level_gewonnen(s))
        nachricht = karriere ? UM_KARRIERE_WON_OEFFNEN : UM_MISSION_WON_OEFFNEN;
    if (nachricht == 0) return;
    s.ergebnis_gemeldet = 1;
    an_panel(nachricht);
}

void CTheApp::umgebungsgeraeusche() {
    const auto klang = umgebungsgeraeusch_waehlen(*spieldaten);
    // Nothing plays when no sound was chosen or there is no sound manager.
    if (klang && sound_verwaltung != nullptr) sound_verwaltung->abspielen(klang->effekt, 3, klang->pan);
}

void CTheApp::takt(uint32_t jetzt_takt) {
    // `jetzt_takt` is captured so the tick clock is stamped with this pass's time, not with the
    // moment the tick ends. The shop overview is told each tick; its handler updates it even while
    // hidden.
    spielzeit_takt([jetzt_takt] {
        if (spiel_feld != nullptr) spiel_feld->ansicht_aktualisieren();
        spieldaten->uhr.takt.letzter = jetzt_takt;
        if (spiel_feld != nullptr && spiel_feld->werkzeug == WERKZEUG_INFO) an_panel(UM_INFO_ANZEIGEN);
        an_hauptfenster(UM_KH_UEBER_AKTUALISIEREN);
    });
}

void CTheApp::ereignis_starten() { ::ereignis_starten(*spieldaten); }

void CTheApp::ereignis_beenden() { ::ereignis_beenden(*spieldaten); }
