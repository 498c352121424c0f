#pragma once
// Placing buildings the way the player's tools do once their checks have passed, for the tools that
// set up a game without the mouse (the map lab, fixture maps in the harness).
#include <string>

struct Vorlagengebaeude;

// The building click: the building of `code` (its base type and orientation) built by the list for
// the field (x, y) and its footprint stamped by the landscape, registered with the city `stadt`
// (1..63, -1 none) as the site check would record it. Returns the building number, 0 when none was
// built. The type chosen to build stays as it was.
int gebaeude_errichten(int code, int x, int y, int stadt);

// The platform tool's addition after its checks: the rail terminal `nummer` grows by one track and
// charges its owner, the new strip's fields join it, the network links the strip and every stop at the
// terminal stretches over it. False, with nothing changed, for a number that is no rail terminal or
// one with four tracks.
bool bahnsteig_anlegen(int nummer);

// A fixture's building line: the building placed, then its further tracks added, its company,
// product and name set where the line gives them. An error message, empty when it stands.
std::string vorlagengebaeude_setzen(const Vorlagengebaeude& g);
