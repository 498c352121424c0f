#include "sites/markierung.h"

Markierung* markierung = nullptr;
