#pragma once
// The map view's part of saving and reading a level: the position a save writes, the empty view before
// a read, and the read position and zoom shown after it. Without a view the position is kept in
// levelansicht() (state/level_datei.h).
#include "state/level_abschnitte.h"

Levelansicht ansicht_fuer_level();
void ansicht_vor_dem_lesen();
void ansicht_nach_dem_lesen(const Levelansicht& gelesen);
