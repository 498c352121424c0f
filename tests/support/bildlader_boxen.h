#pragma once
// The picture loader's missing-file box, recorded instead of shown: every text and title, the answer
// from a callback (Cancel without one), and how often Cancel asked to end the program.
#include <functional>
#include <string>
#include <vector>

#include "gfx/bild_laden.h"

struct Bildlader_boxen {
    std::vector<std::string> texte;
    std::string titel;
    std::function<bool()> antwort;
    int beendet = 0;

    void einrichten() {
        Bildlader_dienste d;
        d.fehlerbox = [this](const std::string& text, const std::string& t) {
            texte.push_back(text);
            titel = t;
            return antwort ? antwort() : false;
        };
        d.programm_beenden = [this] { ++beendet; };
        bildlader_dienste_setzen(std::move(d));
    }
};
