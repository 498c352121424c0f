#pragma once
// The site rules of every building type. Created and deleted by the landscape object; its contents
// come with the building-site subsystem.
class Bauregeln {};

// Null while no landscape object exists.
extern Bauregeln* bauregeln;
