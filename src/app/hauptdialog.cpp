#include "app/hauptdialog.h"

#include "state/spielstand_slots.h"

HAUPTDIALOG* hauptdialog = nullptr;

HAUPTDIALOG::HAUPTDIALOG() = default;

HAUPTDIALOG::~HAUPTDIALOG() {
    if (hauptdialog == this) hauptdialog = nullptr;
}

// The panel's drawing comes with the panel.
void HAUPTDIALOG::datum_zeichnen() {}

void HAUPTDIALOG::geld_zeichnen() {}

// The level writer reports a file it cannot create or fill in a box and returns; nothing here ends
// the program.
void HAUPTDIALOG::autosave() { autosave_speichern(); }
