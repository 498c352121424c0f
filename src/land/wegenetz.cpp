#include "land/wegenetz.h"

Wegenetz* wegenetz = nullptr;
