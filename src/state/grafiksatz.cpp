// The season sprite set: loading, reloading and freeing the sheets that the map view, the vehicles
// and the screens draw from. Every file goes through the picture loaders, which bring the missing-file
// box; a sheet that stays missing stays empty and the next one is read.
#include <algorithm>
#include <string>

#include "gfx/animationsarten.h"
#include "gfx/grafiksatz.h"
#include "sound/sound_verwaltung.h"
#include "state/spieldaten.h"
#include "state/vorgabedaten.h"

namespace {

namespace gs = grafiksatz;

constexpr int textzeile_hoehe = 17;
constexpr int titel_mit_spielliste = 5;  // CD tracks from here on belong to the play list

// "%s%s\\%s": the row's directory in the chosen installation, a folder that starts with its own
// backslash (or nothing), a file name.
std::string pfad(const Spieldaten& d, int reihe, std::string_view ordner, std::string_view datei) {
    // An installation setting outside the columns is clamped, so -1 reads column 0 and a value
    // that is too large reads the last column.
    const auto spalte = static_cast<size_t>(std::clamp(d.installation, 0, installationsvarianten - 1));
    // The folder is pasted unchanged before the backslash: with folder "" and file signs.zbf, the
    // result is the row's directory followed by \signs.zbf.
    return d.pfade[static_cast<size_t>(reihe)][spalte] + std::string(ordner) + "\\" + std::string(datei);
}

template <class Blatt>
void neu(Blatt& blatt, const std::string& datei) {
    // Freeing first drops the sheet already held, so a reload replaces it; when the load fails,
    // the slot stays empty.
    blatt.freigeben();
    blatt.laden(datei);
}

template <class Blatt>
void frei(Blatt& blatt) {
    if (blatt.existiert()) blatt.freigeben();
}

bool sueden(const Spieldaten& d) { return d.landschaftstyp == 4; }
int landschaftsreihe(const Spieldaten& d) { return sueden(d) ? gs::reihe_landschaft_sueden : gs::reihe_landschaft; }
std::string_view jahreszeit(const Spieldaten& d) {
    // The landscape type is clamped to 1..4 and shifted to a folder index: type 0 gives index 0,
    // and type 7 gives index 3.
    return d.jahreszeit_ordner[static_cast<size_t>(std::clamp(d.landschaftstyp, 1, 4) - 1)];
}
int farbe(const Spieldaten& d, int firma) { return d.spielerfarbe[static_cast<size_t>(firma)]; }

// Codes 0..31 lie in the spring folder of row 3, the extended codes in the south folder of row 12.
std::string gebaeude_pfad(const Spieldaten& d, int code, std::string_view datei) {
    return code < gs::erster_erweiterter_code ? pfad(d, gs::reihe_gebaeude, gs::ordner_fruehling, datei)
                                              : pfad(d, gs::reihe_erweitert_gebaeude, gs::ordner_sueden, datei);
}

const char* suffix(const Spieldaten& d, int code) { return d.gebaeudetypen[static_cast<size_t>(code)].bild_suffix; }

// The plain, company-coloured (colour of company 0) or animated sheet of a code without per-company slots.
void gebaeude_laden(Spieldaten& d, int code) {
    const Gebaude_typ& t = d.gebaeudetypen[static_cast<size_t>(code)];
    // The animated variant is chosen only in rotation 0, with animations switched on, and for a
    // code that has one.
    const bool animiert = d.drehung == 0 && d.opt_animationen == 1 && gs::hat_animierte_variante(code);
    // f = -1 asks for the uncoloured file; only a coloured, non-animated type takes company 0's
    // colour.
    const int f = animiert || t.farbig == 0 ? -1 : farbe(d, 0);
    neu(d.gebaude_grafik[static_cast<size_t>(code)],
        gebaeude_pfad(d, code, gs::gebaeude_datei(d.drehung, t.bild_suffix, f, animiert)));
}

void animation_laden(Spieldaten& d, int art) {
    auto& blatt = d.animationen[static_cast<size_t>(art)];
    // Unlike neu, this keeps an animation sheet that is already loaded, and nothing is loaded
    // while animations are off.
    if (d.opt_animationen != 1 || blatt.existiert()) return;
    const int n = animation_datei[static_cast<size_t>(art)];
    // File numbers from erste_erweiterte_animation on come from the extended animation row.
    const int reihe = n >= erste_erweiterte_animation ? gs::reihe_erweitert_animationen : gs::reihe_animationen;
    blatt.laden(pfad(d, reihe, "", gs::animation_datei_name(n)));
}

// A code followed by its animation sheet, as the full load reads them.
void gebaeude_mit_animation(Spieldaten& d, int code) {
    gebaeude_laden(d, code);
    if (const int art = animation_der_gebaeudeart(code); art >= 0) animation_laden(d, art);
}

void fahrzeug_laden(Spieldaten& d, int art, int firma) {
    // There are four slots per vehicle kind, one per company: kind 2 of company 3 uses slot 11.
    neu(d.fahrzeug_grafik[static_cast<size_t>(art * 4 + firma)],
        pfad(d, gs::fahrzeug_reihe[static_cast<size_t>(art)], "", gs::fahrzeug_datei(art, farbe(d, firma))));
}

void produktschild_laden(Spieldaten& d, int firma) {
    neu(d.produktschilder[static_cast<size_t>(firma)],
        pfad(d, gs::reihe_erweitert, "", gs::produktschild_datei(farbe(d, firma))));
}

void bahnterminals_laden(Spieldaten& d, int firma) {
    for (size_t i = 0; i < gs::bahnterminal_codes.size(); ++i) {
        const int code = gs::bahnterminal_codes[i];
        // Company firma owns the slots from firma*4 onward: terminal 2 of company 1 goes to slot
        // 6.
        neu(d.terminal_grafik[static_cast<size_t>(firma) * 4 + i],
            gebaeude_pfad(d, code, gs::gebaeude_datei(d.drehung, suffix(d, code), farbe(d, firma), false)));
    }
}

void laden_blatt(Spieldaten& d, int firma, size_t eintrag) {
    const int code = gs::laden_codes[eintrag];
    // There are eight shop slots per company: entry 5 of company 2 goes to slot 21.
    neu(d.laden_grafik[static_cast<size_t>(firma) * 8 + eintrag],
        gebaeude_pfad(d, code, gs::laden_datei(d.drehung, suffix(d, code), farbe(d, firma))));
}

void laeden_laden(Spieldaten& d, int firma) {
    for (size_t e = 0; e < gs::laden_codes.size(); ++e) laden_blatt(d, firma, e);
}

// The numbered house sheets of the landscape set.
void haeuser_laden(Spieldaten& d) {
    // The south set reads its houses from the extended building row and the south folder; other
    // landscapes use the building row and their season folder.
    const int reihe = sueden(d) ? gs::reihe_erweitert_gebaeude : gs::reihe_gebaeude;
    const std::string_view ordner = sueden(d) ? gs::ordner_sueden : jahreszeit(d);
    // House k goes to slot erster_hausslot + k - 1, so houses 1..haus_arten fill consecutive
    // slots.
    for (int k = 1; k <= gs::haus_arten; ++k)
        neu(d.gebaude_grafik[static_cast<size_t>(gs::erster_hausslot + k - 1)],
            pfad(d, reihe, ordner, gs::haus_datei(d.drehung, k)));
}

void cd_fortsetzen(const Spieldaten& d) {
    if (sound_verwaltung == nullptr || d.musik_gesperrt != 0) return;
    // While a window is open, a play-list track (5 or above) is not resumed.
    if (d.fenster_offen != 0 && sound_verwaltung->cd_titel >= titel_mit_spielliste) return;
    sound_verwaltung->cd_fortsetzen();
}

}  // namespace

Vorgabedaten::~Vorgabedaten() {
    // Sheets are freed only while the game data is still attached.
    if (spieldaten != nullptr) grafiksatz_freigeben();
}

void Vorgabedaten::grafiksatz_laden() {
    if (spieldaten == nullptr) return;
    Spieldaten& d = *spieldaten;
    // A new view starts in rotation 0, so that is the rotation to load.
    d.drehung = 0;
    // The grid setting picks tilesg.zbf instead of tiles.zbf; gelaende_pixel_laden makes the same
    // choice.
    neu(d.gelaende_grafik, pfad(d, landschaftsreihe(d), jahreszeit(d), d.zeige_gitternetz == 0 ? "tiles.zbf" : "tilesg.zbf"));
    // The view size follows the screen height, for example 600 gives 636 by 598; other heights
    // keep the previous size.
    switch (d.bildschirm_hoehe) {
    case 768: d.sicht_breite = 860, d.sicht_hoehe = 766; break;
    case 600: d.sicht_breite = 636, d.sicht_hoehe = 598; break;
    case 480: d.sicht_breite = 476, d.sicht_hoehe = 478; break;
    default: break;
    }
    // All building sheets are dropped first, so none from an earlier set survives; only the codes
    // loaded below come back.
    for (Bild& b : d.gebaude_grafik) frei(b);

    neu(d.schilder, pfad(d, gs::reihe_grafik, "", "signs.zbf"));
    produktschild_laden(d, 0);
    neu(d.t_maske, pfad(d, gs::reihe_grafik, "", "t_mask.zbf"));
    neu(d.strassen, pfad(d, gs::reihe_grafik, "", "streets.zbf"));
    neu(d.ueber, pfad(d, gs::reihe_grafik, "", "ueber.zbf"));
    // With trees shown, this also resumes the CD and sets objekte_neu.
    baeume_laden();
    neu(d.hang, pfad(d, gs::reihe_grafik, "", "hang.zbf"));
    neu(d.bruecken, pfad(d, gs::reihe_grafik, "", "bridge.zbf"));

    // Every vehicle kind from fahrzeug_lkw to fahrzeug_wagen is loaded in company 0's colour.
    for (int art = gs::fahrzeug_lkw; art <= gs::fahrzeug_wagen; ++art) fahrzeug_laden(d, art, 0);
    neu(d.fahrzeug_grafik[gs::stadtauto_slot], pfad(d, gs::reihe_grafik, "", gs::stadtauto_datei));

    gebaeude_laden(d, 4);
    gebaeude_laden(d, 5);
    haeuser_laden(d);

    // The view buffers are rebuilt only after the terrain sheet and the view size are set, since
    // erzeugen takes both.
    for (Flaeche& f : d.sicht_puffer) {
        f.freigeben();
        f.erzeugen(d.gelaende_grafik, d.sicht_breite, d.sicht_hoehe);
    }
    d.textzeile.freigeben();
    d.textzeile.erzeugen(d.gelaende_grafik, d.sicht_breite, textzeile_hoehe);

    // The rest follows the full load's fixed order; animation sheets come along only when
    // animations are on.
    for (int code = 10; code <= 20; ++code) gebaeude_mit_animation(d, code);
    for (int code = 27; code <= 31; ++code) gebaeude_mit_animation(d, code);
    bahnterminals_laden(d, 0);
    for (size_t e = 0; e < 6; ++e) laden_blatt(d, 0, e);
    for (int code = 0; code <= 3; ++code) gebaeude_laden(d, code);

    for (int code : {37, 38, 39, 42, 43}) gebaeude_mit_animation(d, code);
    laden_blatt(d, 0, 6);
    laden_blatt(d, 0, 7);
    for (int code = 32; code <= 36; ++code) gebaeude_laden(d, code);
}

void Vorgabedaten::grafiksatz_nachladen() {
    if (spieldaten == nullptr) return;
    Spieldaten& d = *spieldaten;
    // Unlike grafiksatz_laden, this keeps the current rotation and view buffers and loads every
    // sheet for d.drehung.
    for (int art : {gs::fahrzeug_lkw, gs::fahrzeug_lok, gs::fahrzeug_schiff, gs::fahrzeug_flugzeug}) fahrzeug_laden(d, art, 0);
    gegnerblaetter_nachladen();
    gebaeude_laden(d, 4);
    gebaeude_laden(d, 5);
    bahnterminals_laden(d, 0);
    laeden_laden(d, 0);
    fahrzeug_laden(d, gs::fahrzeug_wagen, 0);
    produktschild_laden(d, 0);
    haeuser_laden(d);
    for (int code = 0; code <= 3; ++code) gebaeude_laden(d, code);
    // Shops are skipped here because laeden_laden has already filled their per-company slots.
    for (int code = 10; code < gs::gebaeude_codes; ++code)
        if (!gs::ist_laden(code)) gebaeude_laden(d, code);
    // Animation sheets load only in rotation 0, and animation_laden skips those that are still
    // loaded.
    if (d.drehung == 0 && d.opt_animationen == 1)
        for (int art = 0; art < animationsart_anzahl; ++art) animation_laden(d, art);
    cd_fortsetzen(d);
}

void Vorgabedaten::animationsblaetter_wechseln() {
    if (spieldaten == nullptr) return;
    Spieldaten& d = *spieldaten;
    // Switching animations on loads every animation sheet; switching them off frees them all.
    if (d.opt_animationen == 1)
        for (int art = 0; art < animationsart_anzahl; ++art) animation_laden(d, art);
    else
        for (Flaeche& f : d.animationen) frei(f);
    // Building sheets choose their animated variant only in rotation 0, so in other rotations they
    // stay as they are.
    if (d.drehung != 0) return;
    // Only animated codes whose sheet is loaded are read again, so they switch between the plain
    // and the animated variant.
    for (const int code : gs::animierte_codes)
        if (d.gebaude_grafik[static_cast<size_t>(code)].existiert()) gebaeude_laden(d, code);
}

void Vorgabedaten::grafiksatz_freigeben() {
    if (spieldaten == nullptr) return;
    Spieldaten& d = *spieldaten;
    // Each slot goes through frei, so slots that hold no sheet are passed over.
    for (Flaeche& f : d.animationen) frei(f);
    for (Flaeche& f : d.produktschilder) frei(f);
    frei(d.schilder);
    for (Bild& b : d.fahrzeug_grafik) frei(b);
    frei(d.gelaende_grafik);
    frei(d.t_maske);
    frei(d.strassen);
    frei(d.ueber);
    frei(d.baeume);
    frei(d.hang);
    for (Flaeche& f : d.sicht_puffer) frei(f);
    frei(d.bruecken);
    frei(d.textzeile);
    for (Bild& b : d.gebaude_grafik) frei(b);
    for (Bild& b : d.terminal_grafik) frei(b);
    for (Bild& b : d.laden_grafik) frei(b);
}

void gelaende_pixel_laden(Spieldaten& d) {
    // Only the pixels of an existing terrain sheet are read again, from the same path that
    // grafiksatz_laden chose.
    if (!d.gelaende_grafik.existiert()) return;
    d.gelaende_grafik.pixel_laden(
        pfad(d, landschaftsreihe(d), jahreszeit(d), d.zeige_gitternetz == 0 ? "tiles.zbf" : "tilesg.zbf"));
}

void Vorgabedaten::baeume_laden() {
    if (spieldaten == nullptr) return;
    Spieldaten& d = *spieldaten;
    // Without trees, the stump sheet is loaded, and neither the CD nor objekte_neu is touched.
    if (d.zeige_baeume != 1) {
        neu(d.baeume, pfad(d, landschaftsreihe(d), jahreszeit(d), "stumpf.zbf"));
        return;
    }
    neu(d.baeume, pfad(d, landschaftsreihe(d), jahreszeit(d), d.opt_jahreszeiten == 1 ? "baum.zbf" : "trees6.zbf"));
    cd_fortsetzen(d);
    d.objekte_neu = 1;
}

void Vorgabedaten::firmenblaetter_laden(int firma) {
    // Companies 0..3 match the four slots per company in the vehicle, sign, shop and terminal
    // tables.
    if (spieldaten == nullptr || firma < 0 || firma > 3) return;
    Spieldaten& d = *spieldaten;
    fahrzeug_laden(d, gs::fahrzeug_lok, firma);
    fahrzeug_laden(d, gs::fahrzeug_wagen, firma);
    produktschild_laden(d, firma);
    laeden_laden(d, firma);
    bahnterminals_laden(d, firma);
}

void Vorgabedaten::firmenblaetter_freigeben(int firma) {
    if (spieldaten == nullptr || firma < 0 || firma > 3) return;
    Spieldaten& d = *spieldaten;
    const auto f = static_cast<size_t>(firma);
    // These are the same slots that firmenblaetter_laden fills: locomotive and wagon, product
    // sign, eight shops and four terminals.
    frei(d.fahrzeug_grafik[gs::fahrzeug_lok * 4 + f]);
    frei(d.fahrzeug_grafik[gs::fahrzeug_wagen * 4 + f]);
    frei(d.produktschilder[f]);
    for (size_t e = 0; e < 8; ++e) frei(d.laden_grafik[f * 8 + e]);
    for (size_t e = 0; e < 4; ++e) frei(d.terminal_grafik[f * 4 + e]);
}

void Vorgabedaten::gegnerblaetter_nachladen() {
    if (spieldaten == nullptr) return;
    for (const auto& g : spieldaten->gegner) {
        // A damaged file may name a company outside the rivals'; such a rival has no sheets.
        if (!g || g->spieler < 1 || g->spieler > 3) continue;
        // An active rival gets its sheets and an inactive one has them freed, so the sheets follow
        // the rival's state.
        if (g->zustand != Gegner::zustand_inaktiv)
            firmenblaetter_laden(g->spieler);
        else
            firmenblaetter_freigeben(g->spieler);
    }
}

int Vorgabedaten::gebaude_gruppe(int code) {
    switch (code) {
    case 0: case 1: case 2: case 3: return 0;
    case 4: case 5: return 1;
    case 6: case 7: case 8: case 9: return 17;
    case 10: return 5;
    case 11: return 6;
    case 12: return 8;
    case 13: return 7;
    case 20: return 15;
    case 32: return 19;
    case 33: case 34: case 35: case 36: return 18;
    default: break;
    }
    // After the switch, ranges apply: code 16 gives 11 and code 38 gives 21; shops give 16, and
    // any other code gives -1.
    if (code >= 14 && code <= 19) return code - 5;  // factories 9..14
    if (code >= 37 && code <= 39) return code - 17;  // factories 20..22
    if (gs::ist_laden(code)) return 16;
    return -1;
}
