#pragma once
// The way network with its junctions and shortest-distance search. Created and deleted by the
// landscape object; its contents come with the landscape subsystem.
class Wegenetz {};

// Null while no landscape object exists.
extern Wegenetz* wegenetz;
