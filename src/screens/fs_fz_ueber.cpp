#include "screens/fs_fz_ueber.h"

FS_FZ_UEBER* fz_ueber_fenster = nullptr;

// The overview's list comes with the management screens.
void FS_FZ_UEBER::fahrzeug_entfernen(const Fahrzeug* /*fahrzeug*/) {}
