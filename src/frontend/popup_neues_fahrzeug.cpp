/*
 * Describes new vehicle models to the shared news pop-up.
 */
#include "frontend/popup_neues_fahrzeug.h"

#include "app/um_nachrichten.h"

const Neuheit POPUP_NEUES_FAHRZEUG::art{"neues_fahrzeug", "newf_", 0, 20, "scb_newf.zbf", 220, UM_NEUES_FAHRZEUG_SCHLIESSEN};
