#pragma once
// The large pictures of what can be bought, drawn once for the pages that show them and for the news
// that announce them: a product (fps_N), a vehicle model (fks_NC) and a building type (gks_N).
#include "platform/core/surface.h"

namespace kaufbilder {

// The product's own drawing at 6 x on a 200 x 200 sky over a floor, in a sunken rim.
platform::Surface produkt(int produkt);
// Vehicle model 0..24 (a truck with body 0..2) in company colour f as its map sprites show it, drawn large
// with its details and turned three quarters towards the viewer, on its road, track, guideway, sea or
// runway under a sky; the vehicle as large as the picture allows (kaufbild_fahrzeug.cpp).
platform::Surface fahrzeug(int modell, int aufbau, int f, int breite, int hoehe);
// Building code 0..43 as the map shows it, blown up by the largest whole factor that fits (shrunk where
// even 1 x does not), on a patch of meadow under a sky.
platform::Surface gebaeude(int code, int breite, int hoehe);

}  // namespace kaufbilder
