#pragma once
// The harness's view of the company accounts: the dump section "statistik" (per company the balance
// rows and the thirteen monthly and yearly values of every series) and the game command
// `geld FIRMA BETRAG`, which sets a company's money (the main loop's money watch then reports it).
void statistik_skript_anmelden();
