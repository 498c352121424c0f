#pragma once
// The harness's `produkt X Y P` in the running game: the pointer's click on the factory, the product P
// (-1 none) taken from the production page's picker, then OK. A product the factory's industry does
// not offer, or a rival's factory, leaves the page by "Abbruch" with the fault.
void produktion_skript_anmelden();
void produktion_skript_abmelden();
