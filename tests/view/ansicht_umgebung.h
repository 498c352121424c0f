#pragma once
// The map view's environment for the tests: a missing picture fails the test.
#include <gtest/gtest.h>

#include "support/kartenansicht_umgebung.h"

namespace ansicht_test {

using kartenansicht_test::Elternfenster;

class Umgebung : public kartenansicht_test::Umgebung {
public:
    explicit Umgebung(platform::ScreenSize groesse = {1024, 768})
        : kartenansicht_test::Umgebung(groesse, [](const std::string& text) { ADD_FAILURE() << text; }) {}
};

}  // namespace ansicht_test
