#include "sites/bauregeln.h"

Bauregeln* bauregeln = nullptr;
