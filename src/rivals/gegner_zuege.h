#pragma once
// What the vehicle list tells the rivals.
#include <forward_list>
#include <memory>

class Fahrzeug;

// A vehicle is about to be deleted: every rival's job and line that runs it lets go of it, so upkeep,
// take-over and saving never read a deleted train. A line without a train is passed over.
void gegner_zug_vergessen(const Fahrzeug& f);
// The whole list is about to go: the same for every vehicle in it, in one walk of the rivals' lists.
void gegner_zuege_vergessen(const std::forward_list<std::unique_ptr<Fahrzeug>>& liste);
