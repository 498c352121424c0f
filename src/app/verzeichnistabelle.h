#pragma once
// The directory table: for each of the 16 file categories the folder it is read from in each of the
// three installation variants. The CD folders are built from the CD drive letter, the others from the
// program directory.
#include <string_view>

struct Spieldaten;

// Fills all 48 entries of Spieldaten::pfade, row by row.
void verzeichnistabelle_fuellen(Spieldaten& spiel, char cd, std::string_view programm);
