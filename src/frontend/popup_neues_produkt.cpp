/*
 * Describes new products to the shared news pop-up.
 */
#include "frontend/popup_neues_produkt.h"

#include "app/um_nachrichten.h"

const Neuheit POPUP_NEUES_PRODUKT::art{"neues_produkt", "newp_", 1, 45, "scb_newp.zbf", 351, UM_NEUES_PRODUKT_SCHLIESSEN};
