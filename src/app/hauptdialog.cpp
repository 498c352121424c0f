#include "app/hauptdialog.h"

HAUPTDIALOG* hauptdialog = nullptr;

HAUPTDIALOG::HAUPTDIALOG() = default;

HAUPTDIALOG::~HAUPTDIALOG() {
    if (hauptdialog == this) hauptdialog = nullptr;
}

// The panel's drawing comes with the panel, the level writer with the save files.
void HAUPTDIALOG::datum_zeichnen() {}

void HAUPTDIALOG::geld_zeichnen() {}

void HAUPTDIALOG::autosave() {}
