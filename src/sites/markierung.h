#pragma once
// The construction preview (cursor and catchment marks with their price). Created and deleted by the
// landscape object; its contents come with the building-site subsystem.
class Markierung {};

// Null while no landscape object exists.
extern Markierung* markierung;
