#pragma once
// What the vehicle list tells the rivals.
class Fahrzeug;

// A vehicle is about to be deleted: every rival's job and line that runs it lets go of it, so upkeep,
// take-over and saving never read a deleted train. A line without a train is passed over.
void gegner_zug_vergessen(const Fahrzeug& f);
