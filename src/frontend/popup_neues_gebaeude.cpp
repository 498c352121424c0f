/*
 * Describes new building types to the shared news pop-up.
 */
#include "frontend/popup_neues_gebaeude.h"

#include "app/um_nachrichten.h"

const Neuheit POPUP_NEUES_GEBAUDE::art{"neues_gebaude", "newg_", 0, -1, "scb_newg.zbf", 220, UM_NEUES_GEBAUDE_SCHLIESSEN};
