/*
 * Turns a level's briefing and title from UTF-8 into the bytes the game shows. briefing_bauen
 * splits the briefing into lines, fills each {name} from the level through wert_von, converts the
 * line with codeseite and checks it against the font with sichtbar, then measures the rows the
 * pop-up wraps them into. titel_bauen does the same conversion and font check, turns the bytes
 * into font codes with fonttext and limits their count and width. Every refusal is thrown as a
 * Baufehler carrying the source line.
 */
#include "texte.h"

#include "frontend/fenster_muster.h"
#include "frontend/popup_briefing.h"
#include "platform/core/text_codes.h"
#include "state/vorgabedaten.h"

namespace {

namespace tc = platform::text_codes;

// UTF-8 to the code page, a character at a time, so a refused one can be named.
std::string codeseite(const std::string& utf8, int zeile, const std::filesystem::path& datei) {
    std::string aus;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<uint8_t>(utf8[i]);
        // The length comes from the lead byte alone: below 0x80 one byte, 0xF0 and up four, 0xE0
        // and up three, anything else two, so a lead byte 0xC3 takes the next byte with it.
        const size_t laenge = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        const std::string zeichen = utf8.substr(i, laenge);
        i += laenge;
        const std::string cp = tc::from_utf8(zeichen);
        // This character gets its own message before the general check, whatever the code page
        // maps it to.
        if (zeichen == "\xc3\x9f") throw Baufehler(zeile, "the font has no \xc3\x9f: write ss", datei);
        // Only a character that becomes exactly one code-page byte is kept.
        if (cp.size() != 1) throw Baufehler(zeile, "the code page has no " + zeichen, datei);
        aus += cp;
    }
    return aus;
}

// Every byte the reader hands the font must have a glyph there (the space has none but its advance).
void sichtbar(const std::string& cp, const Vorgabedaten& v, int zeile, const std::filesystem::path& datei) {
    for (char c : cp) {
        const uint8_t code = tc::font_code(static_cast<uint8_t>(c));
        // The space is let through; any other byte must map to a font code of at least 26 with a
        // nonzero width in font 1.
        if (c != ' ' && (code < 26 || v.zeichenbreite_1(code) == 0))
            throw Baufehler(zeile, "the font does not show " + tc::to_utf8(std::string(1, c)), datei);
    }
}

std::string fonttext(const std::string& cp) {
    std::string s;
    for (char c : cp) s += static_cast<char>(tc::font_code(static_cast<uint8_t>(c)));
    return s;
}

std::string wert_von(const std::string& platzhalter, const Levelbeschreibung& b) {
    // An empty result means no value, which the caller refuses. This covers unknown names and a
    // goal whose count is 0.
    if (platzhalter == "gewinn") return zahl_text(b.gewinn);
    if (platzhalter == "startkapital") return zahl_text(b.startkapital);
    if (platzhalter == "startkredit") return zahl_text(b.startkredit);
    if (platzhalter == "endjahr") return std::to_string(b.endjahr);
    if (platzhalter == "startjahr") return std::to_string(b.startjahr);
    if (platzhalter == "stimmen") return std::to_string(b.stimmen);
    for (size_t i = 0; i < zielnamen.size(); ++i)
        if (platzhalter == std::string("ziel ") + zielnamen[i] && b.ziele[i].anzahl > 0)
            return std::to_string(b.ziele[i].anzahl);
    return {};
}

}  // namespace

std::string briefing_bauen(const std::string& utf8, const Levelbeschreibung& b, const Vorgabedaten& vorgaben) {
    const std::filesystem::path& datei = *b.briefing;
    std::string aus;
    int zeile = 1;
    size_t anfang = 0;
    while (anfang < utf8.size()) {
        size_t ende = utf8.find('\n', anfang);
        if (ende == std::string::npos) ende = utf8.size();
        std::string text = utf8.substr(anfang, ende - anfang);
        // Stepping past the newline means a final newline ends the loop without adding an empty
        // line.
        anfang = ende + 1;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Each pass searches from the start of the line again, after the previous placeholder was
        // replaced by its number.
        for (size_t auf; (auf = text.find('{')) != std::string::npos;) {
            const size_t zu = text.find('}', auf);
            if (zu == std::string::npos) throw Baufehler(zeile, "a { without }", datei);
            const std::string name = text.substr(auf + 1, zu - auf - 1);
            const std::string wert = wert_von(name, b);
            if (wert.empty()) throw Baufehler(zeile, "the level has no value for {" + name + "}", datei);
            text.replace(auf, zu - auf + 1, wert);
        }
        const std::string cp = codeseite(text, zeile, datei);
        sichtbar(cp, vorgaben, zeile, datei);
        // Every source line ends in CR LF, whatever ending it had in the description.
        aus += cp + "\r\n";
        ++zeile;
    }
    const std::vector<std::string> reihen = briefing_zeilen(aus);
    if (static_cast<int>(reihen.size()) > briefing_zeilen_hoechstens)
        throw Baufehler(0, std::to_string(reihen.size()) + " rows, the briefing holds " +
                               std::to_string(briefing_zeilen_hoechstens), datei);
    for (size_t r = 0; r < reihen.size(); ++r)
        if (const int breite = vorgaben.textbreite_1(reihen[r]); breite > briefing_breite)
            throw Baufehler(0, "row " + std::to_string(r + 1) + " is " + std::to_string(breite) + " pixels wide, the briefing " +
                                   std::to_string(briefing_breite), datei);
    return aus;
}

std::string titel_bauen(const Levelbeschreibung& b, const Vorgabedaten& vorgaben) {
    // The title has no file of its own, so its errors point at the description's title line.
    const std::string cp = codeseite(b.titel, b.titelzeile, {});
    sichtbar(cp, vorgaben, b.titelzeile, {});
    const std::string titel = fonttext(cp);
    // The byte limit is checked on the font codes, after the conversion.
    if (titel.size() > titel_laenge)
        throw Baufehler(b.titelzeile, "the title has " + std::to_string(titel.size()) + " bytes, the list " +
                                          std::to_string(titel_laenge));
    if (const int breite = vorgaben.textbreite_1(titel); breite > titel_breite)
        throw Baufehler(b.titelzeile, "the title is " + std::to_string(breite) + " pixels wide, the list " +
                                          std::to_string(titel_breite));
    return titel;
}
