#pragma once
// What the building and vehicle shops share: a row greyed while the player cannot pay its price, the
// recolouring after a money change, and the picture of the chosen entry in its frame on the page.
#include <cstdint>
#include <span>
#include <string_view>

#include "gfx/flaeche.h"
#include "platform/core/canvas.h"

class LISTBOX;
class Vollbild_seite;

namespace kaufliste {

inline constexpr uint8_t farbe_leistbar = 10;
inline constexpr uint8_t farbe_zu_teuer = 28;

// The player's money (64-bit) covers the price.
bool leistbar(int64_t preis);
uint8_t zeilenfarbe(int64_t preis);
// Whether a row of the list shows another colour than its price now asks for (row k has preise[k]).
bool farben_veraltet(const LISTBOX& liste, std::span<const int64_t> preise);

}  // namespace kaufliste

// The picture of the chosen entry at its place on the page. Without one (an empty list) the page's
// own frame shows there.
class Kaufbild {
public:
    Kaufbild(int x, int y, int breite, int hoehe) : x_(x), y_(y), breite_(breite), hoehe_(hoehe) {}
    void laden(std::string_view pfad) { bild_.neu_laden(pfad); }
    void leeren() { bild_.freigeben(); }
    bool geladen() const { return bild_.existiert(); }
    // To the window at page origin + the picture's place; `seite` gives the frame when there is no picture.
    void zeigen(platform::Canvas& c, int seite_x, int seite_y, const Flaeche& seite) const;
    // At once on the page's window in the page's palette; nothing while the window does not exist.
    void zeigen(const Vollbild_seite& s) const;

private:
    Flaeche bild_;
    int x_, y_, breite_, hoehe_;
};
