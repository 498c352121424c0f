#pragma once
// The harness's `kaufen lkw|zug|schiff|flugzeug X Y MODELL` in the running game: the pointer's click on
// the field, the model's row in the shop that opens, then "Kaufen". And `zeiger X Y`: the pointer's
// click on the building of a field alone, leaving open what it opens.
void fahrzeugkauf_skript_anmelden();
void fahrzeugkauf_skript_abmelden();
