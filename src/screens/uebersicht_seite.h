#pragma once
// What the shop, factory and vehicle overviews have in common as pages: one list (filters, orders or
// tabs) that reports its clicks, a few entries in view (three shops or factories, two vehicles), moved
// one entry a click by the arrows until the last ones show; under each entry one button to its detail
// page and one to the map; the entries (and the shops' and factories' date line) drawn into buffers and
// copied onto the window.
#include <cstdint>

#include "frontend/fenster_muster.h"
#include "gfx/flaeche.h"
#include "platform/core/geometry.h"

class LISTBOX;

class Uebersicht_seite : public Vollbild_seite {
public:
    explicit Uebersicht_seite(int sichtbar = 3) : sichtbar(sichtbar) {}

    // The page's one list (filters, orders or tabs) drawn over the page, then the entries.
    void OnPaint() override;
    void on_command(uint32_t id) override;
    // The list reports a click.
    int32_t on_message(uint32_t code, uint32_t w, int32_t l) override;
    virtual void on_liste_gewaehlt() = 0;
    void on_left();
    void on_ri();
    virtual void on_prod_ok() = 0;
    // Place 0..sichtbar - 1 in view: its entry's detail page, its entry on the map.
    virtual void on_d(int platz) = 0;
    virtual void on_s(int platz) = 0;

    // Entries in view.
    const int sichtbar;
    // Position in the list of the first entry in view.
    int32_t erste = 0;
    // The entries in view are drawn here first.
    Flaeche puffer;

protected:
    virtual LISTBOX& liste() = 0;
    // The entries in the list the arrows move through.
    virtual int gelistet() const = 0;
    virtual void eintraege_zeichnen() = 0;
    // The buffers of the entry area `feld` and the date line `datum` (page coordinates; none without),
    // at the top of the list.
    void bereiche_anlegen(platform::Rect feld, platform::Rect datum = {});
    // The entry buffer cleared to the page's own background.
    void puffer_leeren();
    // The entry buffer and the date line, written anew, onto the window; the buttons again over them.
    void bereiche_zeigen();

private:
    Flaeche datumszeile;
    platform::Rect eintragsbereich;
    platform::Rect datumsbereich;
};
