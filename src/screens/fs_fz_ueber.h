#pragma once
// The vehicle overview screen, held in `fz_ueber_fenster` while open. Its page comes with the
// management screens; until then it offers what the main loop calls.
#include "platform/core/window.h"

class Fahrzeug;

class FS_FZ_UEBER : public platform::Window {
public:
    // A vehicle that is being deleted leaves the overview's list.
    void fahrzeug_entfernen(const Fahrzeug* fahrzeug);
    // The vehicle chosen in the list, whose timetable the overview opens; null while none is.
    Fahrzeug* gewaehlt = nullptr;
};

// Null while the overview is not open.
extern FS_FZ_UEBER* fz_ueber_fenster;
