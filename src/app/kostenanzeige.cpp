// The panel's cost and refusal lines and the overview legend.
#include "app/abriss_vorschau.h"
#include "app/hauptdialog.h"
#include "app/kostenzeilen.h"
#include "land/landschaft.h"
#include "sites/markierung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"
#include "view/spiel_feld.h"

namespace {

bool editor() { return spieldaten->spielart == Spielart::editor; }

// Four palette indices, picked by a player's colour masked to 0..3.
constexpr std::array<uint8_t, 4> firmenfarben{28, 195, 234, 141};

}  // namespace

// Prices appear only with pinsel 1, outside the editor and with a landscape; otherwise only the
// mouse-button hints are drawn. Costs are those of the field under the cursor.
void HAUPTDIALOG::kosten_zeigen() {
    if (spiel_feld == nullptr || vorgaben == nullptr) return;
    const bool mit_kosten = pinsel == 1 && !editor() && landschaft != nullptr;
    const int x = spiel_feld->feld_x, y = spiel_feld->feld_y;
    const platform::Rect r = landkosten_zeilen(anzeige(), mit_kosten, mit_kosten ? landschaft->anheben_kosten(x, y) : 0,
                                               mit_kosten ? landschaft->absenken_kosten(x, y) : 0);
    fenster_kopieren(r.left, r.top, r.width(), r.height());
}

void HAUPTDIALOG::wegbaukosten_zeigen() {
    if (vorgaben == nullptr) return;
    // Without a marking the cost shown is 0.
    const platform::Rect r = wegbaukosten_zeilen(anzeige(), markierung != nullptr ? markierung->kosten : 0);
    fenster_kopieren(r.left, r.top, r.width(), r.height());
}

void HAUPTDIALOG::abrisskosten_zeigen() {
    if (spiel_feld == nullptr || vorgaben == nullptr) return;
    const SPIEL_FELD& a = *spiel_feld;
    // Without a drag the field under the cursor alone.
    const bool zug = a.zug_start_x != -1;
    // The sum is kept in abriss_vorschau_kosten; a negative sum is shown as "not possible".
    abriss_vorschau_kosten = abriss_vorschau_berechnen(zug ? a.zug_start_x : a.feld_x, zug ? a.zug_start_y : a.feld_y,
                                                       a.feld_x, a.feld_y);
    const platform::Rect r = abrisskosten_zeilen(anzeige(), abriss_vorschau_kosten);
    fenster_kopieren(r.left, r.top, r.width(), r.height());
}

void HAUPTDIALOG::aktion_unmoeglich_zeigen() {
    if (vorgaben == nullptr) return;
    // A reason of keins or out of range clears the strip without text.
    const platform::Rect r = unmoeglich_zeilen(anzeige(), bauhindernis);
    fenster_kopieren(r.left, r.top, r.width(), r.height());
}

void HAUPTDIALOG::legende_zeichnen() {
    // The legend area is restored from the background before the zoom check, so the legend
    // disappears at any zoom other than 16.
    const int unten = puffer.surface().height();
    const platform::Rect bereich{0, panel::legende_y, panel::breite, unten};
    puffer.surface().copy(hintergrund.surface(), bereich, {0, panel::legende_y});
    if (spiel_feld == nullptr || spiel_feld->zoom != 16) return;
    const Spieldaten& d = *spieldaten;
    puffer.surface().copy(legendenbild.surface(), platform::Rect::from_size(0, 0, panel::breite, panel::legende_kopf),
                          {0, panel::legende_y});
    const bool im_editor = editor();
    // Rival rows 1..3 are switched off in legende_an while their rival is missing or inactive.
    // Nothing here switches them back on.
    if (!im_editor)
        for (int r = 1; r <= 3; ++r) {
            const auto& g = d.gegner[static_cast<size_t>(r - 1)];
            if (!g || g->zustand == Gegner::zustand_inaktiv) legende_an[static_cast<size_t>(r)] = 0;
        }
    // The editor's picture holds four rows, switched by the industry rows 4..7.
    const int erste = im_editor ? 4 : 0, anzahl = im_editor ? 4 : panel::legende_eintraege;
    for (int k = 0; k < anzahl; ++k) {
        const int y = panel::legende_y + panel::legende_kopf + panel::legende_zeile * k;
        const bool an = legende_an[static_cast<size_t>(erste + k)] != 0;
        // A switched-on row is taken from the bright strip, a switched-off row from the dark one,
        // at the same row offset.
        const int quelle = (an ? panel::legende_hell_y : panel::legende_dunkel_y) + panel::legende_zeile * k;
        puffer.surface().copy(legendenbild.surface(), platform::Rect::from_size(0, quelle, panel::breite, panel::legende_zeile),
                              {0, y});
    }
    if (im_editor) return;
    // Both the player index and the colour are masked with & 3, so the lookup stays within the
    // four entries.
    const auto farbe = [&](int firma) { return firmenfarben[d.spielerfarbe[static_cast<size_t>(firma & 3)] & 3]; };
    const int erste_zeile = panel::legende_y + panel::legende_kopf;
    // Row 0 gets the player's own colour. Rival rows get a colour only while that rival is active,
    // using the rival's player number.
    puffer.fuellen(16, erste_zeile, 8, 8, farbe(0));
    for (int r = 1; r <= 3; ++r) {
        const auto& g = d.gegner[static_cast<size_t>(r - 1)];
        if (g && g->zustand != Gegner::zustand_inaktiv)
            puffer.fuellen(16, erste_zeile + panel::legende_zeile * r, 8, 8, farbe(g->spieler));
    }
}
