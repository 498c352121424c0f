// Runs the map-art jobs on a few threads: the sheets are independent files, so the order does not
// matter, and the pictures come out the same whatever the number of threads.
#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>

#include "iso.h"
#include "karte.h"


DATAGEN_STEP("karte") {
    karte::Auftraege auftraege;
    karte::gelaende_schreiben(out, auftraege);
    karte::wege_schreiben(out, auftraege);
    karte::schilder_schreiben(out, auftraege);
    karte::baeume_schreiben(out, auftraege);
    karte::gebaeude_schreiben(out, auftraege);
    karte::haeuser_schreiben(out, auftraege);
    karte::animationen_schreiben(out, auftraege);
    karte::fahrzeuge_schreiben(out, auftraege);

    // Folders first: the jobs write into them at the same time.
    for (std::string_view ordner : karte::satz_ordner) std::filesystem::create_directories(out.root() / ordner);
    std::filesystem::create_directories(out.root() / "expand");

    std::atomic<size_t> naechster{0};
    std::exception_ptr fehler;
    std::mutex fehler_sperre;
    auto arbeiter = [&] {
        for (size_t i = naechster++; i < auftraege.size(); i = naechster++) {
            try {
                auftraege[i]();
            } catch (...) {
                const std::lock_guard<std::mutex> sperre(fehler_sperre);
                if (!fehler) fehler = std::current_exception();
            }
        }
    };
    const unsigned anzahl = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> faeden;
    for (unsigned i = 0; i < anzahl; ++i) faeden.emplace_back(arbeiter);
    for (std::thread& f : faeden) f.join();
    if (fehler) std::rethrow_exception(fehler);

}
