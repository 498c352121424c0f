/*
 * Links file paths to the level format. A load reads the whole file into memory and hands the
 * bytes to level_einlesen, so a failed check leaves the game untouched. A save builds the bytes in
 * memory and writes them to a ".tmp" file beside the target, which replaces the target only after
 * a full write and close. The background save does the file part on a worker and sends its boxes
 * back as a follow-up to the game's thread. All boxes go through melden, which uses the installed
 * service, then the platform's box, and then a fixed answer.
 */
#include "state/level_laden_speichern.h"

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/background_work.h"
#include "platform/core/game_files.h"
#include "platform/platform.h"
#include "state/binary_stream.h"
#include "state/level_datei.h"
#include "state/spieldaten.h"
#include "state/spielstand_slots.h"

namespace {

platform::BoxResult melden(std::string_view text, platform::BoxButtons knoepfe) {
    const Level_dienste& d = level_dienste();
    if (d.meldung) return d.meldung(text, knoepfe);
    if (platform::has_platform()) return platform::message_box(level_box_titel, text, knoepfe);
    // With no box to show, an OK box answers ok and any other box answers cancel. Retry never
    // comes back, so oeffnen stops after one failed try when no platform is present.
    return knoepfe == platform::BoxButtons::ok ? platform::BoxResult::ok : platform::BoxResult::cancel;
}

// Open as asked, offering Retry while it fails; null after Cancel.
std::unique_ptr<platform::File> oeffnen(std::string_view pfad, std::string_view gemeldet, platform::OpenMode art) {
    // Loops until the open succeeds or the box answers anything other than retry.
    for (;;) {
        if (auto datei = platform::game_files().open(pfad, art)) return datei;
        if (melden(fehlende_leveldatei_text(gemeldet), platform::BoxButtons::retry_cancel) != platform::BoxResult::retry)
            return nullptr;
    }
}

// Every byte written and the file closed, flushed to the disk.
bool ablegen(platform::File& datei, const std::vector<uint8_t>& bytes) {
    // If the write comes up short, close is not called here; the file is closed only when its
    // owner is reset.
    return datei.write(bytes.data(), bytes.size()) == bytes.size() && datei.close();
}

Ladeergebnis laden(std::string_view pfad, Ladeart art, bool levelstart) {
    // With no game there is nothing to load into: the result is abgebrochen, with no box.
    if (spieldaten == nullptr) return Ladeergebnis::abgebrochen;
    // Any pending background write is finished first, so a load never reads a file while it is
    // still being replaced.
    platform::background_work().finish();
    // Opened for reading only: a read-only level is as good as any.
    auto datei = oeffnen(pfad, pfad, platform::OpenMode::read);
    if (!datei) return Ladeergebnis::abgebrochen;
    const auto bytes = platform::read_whole(*datei, platform::FileKind::level);
    datei.reset();
    // A failed read and a failed check both lead to the same damaged-file box. level_einlesen has
    // changed nothing in either case.
    if (bytes && level_einlesen(*bytes, *spieldaten, art, levelstart)) return Ladeergebnis::geladen;
    melden(beschaedigte_leveldatei_text(pfad), platform::BoxButtons::ok);
    return Ladeergebnis::beschaedigt;
}

// The file write of datei_ersetzen on the worker; its boxes, and a retry, come on the game's thread.
void im_hintergrund_ersetzen(std::string pfad, std::shared_ptr<const std::vector<uint8_t>> bytes) {
    // The lambda runs on the worker. The shared_ptr keeps the bytes alive until the write ends,
    // and the returned follow-up runs on the game's thread.
    platform::background_work().hand_over([pfad = std::move(pfad), bytes]() -> platform::BackgroundWork::Followup {
        const platform::GameFiles& dateien = platform::game_files();
        const std::string zwischen = entwurf_pfad(pfad);
        auto datei = dateien.open(zwischen, platform::OpenMode::create_new);
        if (!datei) {
            // Retry queues the whole background write again with the same bytes.
            return [pfad, bytes] {
                if (melden(fehlende_leveldatei_text(pfad), platform::BoxButtons::retry_cancel) == platform::BoxResult::retry)
                    im_hintergrund_ersetzen(pfad, bytes);
            };
        }
        const bool gut = ablegen(*datei, *bytes);
        datei.reset();
        // An empty follow-up means no box is shown.
        if (gut && dateien.replace(zwischen, pfad)) return {};
        // After a failed write or replace the temporary file is removed, and the old target stays
        // as it was.
        dateien.remove(zwischen);
        return [pfad] { melden(schreibfehler_text(pfad), platform::BoxButtons::ok); };
    });
}

}  // namespace

std::string fehlende_leveldatei_text(std::string_view pfad) {
    return "Folgende Leveldatei konnte nicht gefunden werden:\n " + std::string(pfad) +
           " \n Pr\xfc" "fen Sie ob die Datei vorhanden ist bzw. ob die CD eingelegt ist";
}

std::string schreibfehler_text(std::string_view pfad) {
    return "Der Spielstand konnte nicht korrekt geschrieben werden:\n " + std::string(pfad) +
           " \n Pr\xfc" "fen Sie ob auf der Festplatte noch genug Speicherplatz vorhanden ist!!!!";
}

std::string beschaedigte_leveldatei_text(std::string_view pfad) {
    return "Folgende Leveldatei ist besch\xe4" "digt und kann nicht geladen werden:\n " + std::string(pfad) +
           " \n Das laufende Spiel bleibt unver\xe4" "ndert.";
}

// For example, "a.lvl" gets the temporary file "a.lvl.tmp".
std::string entwurf_pfad(std::string_view pfad) { return std::string(pfad) + ".tmp"; }

Speicherergebnis entwurf_schreiben(std::string_view pfad, const std::function<void(BinaryWriter&)>& inhalt) {
    platform::background_work().finish();
    const std::string zwischen = entwurf_pfad(pfad);
    // The box names the target path even though it is the temporary file that could not be
    // created.
    auto datei = oeffnen(zwischen, pfad, platform::OpenMode::create_new);
    if (!datei) return Speicherergebnis::abgebrochen;

    // Assembled in memory, so the file gets one write whose length tells whether the disk took it.
    MemoryFile puffer;
    BinaryWriter aus(puffer);
    inhalt(aus);
    // The writer's flag is checked before the disk is touched. A failure still removes the
    // temporary file that was already created, through schreibfehler_melden.
    const bool gut = !aus.failed() && ablegen(*datei, puffer.bytes());
    datei.reset();
    if (gut) return Speicherergebnis::gespeichert;
    return schreibfehler_melden(pfad, {zwischen});
}

Speicherergebnis schreibfehler_melden(std::string_view pfad, std::initializer_list<std::string_view> verwerfen) {
    for (std::string_view datei : verwerfen) platform::game_files().remove(datei);
    melden(schreibfehler_text(pfad), platform::BoxButtons::ok);
    return Speicherergebnis::schreibfehler;
}

Speicherergebnis datei_ersetzen(std::string_view pfad, const std::function<void(BinaryWriter&)>& inhalt) {
    const Speicherergebnis ergebnis = entwurf_schreiben(pfad, inhalt);
    if (ergebnis != Speicherergebnis::gespeichert) return ergebnis;
    const std::string zwischen = entwurf_pfad(pfad);
    // If the replace fails, the temporary file is removed and the old file stays.
    if (platform::game_files().replace(zwischen, pfad)) return Speicherergebnis::gespeichert;
    return schreibfehler_melden(pfad, {zwischen});
}

Ladeergebnis level_laden(std::string_view pfad, Ladeart art) { return laden(pfad, art, false); }

Ladeergebnis levelstart_laden(std::string_view pfad) { return laden(pfad, Ladeart::spielstand, true); }

Speicherergebnis level_speichern(std::string_view pfad) {
    if (spieldaten == nullptr) return Speicherergebnis::abgebrochen;
    // level_schreiben's result is not needed here, because entwurf_schreiben checks the writer's
    // flag itself.
    return datei_ersetzen(pfad, [](BinaryWriter& aus) { level_schreiben(aus, *spieldaten); });
}

void level_im_hintergrund_speichern(std::string_view pfad) {
    if (spieldaten == nullptr) return;
    // Without a loop that polls after its frames (the tools), the file is written at once.
    if (!platform::has_platform()) {
        level_speichern(pfad);
        return;
    }
    // The last save's bytes: once their write is done the next save takes their room again, so the
    // tick touches no fresh memory; while it runs, as much room is taken anew.
    static std::shared_ptr<std::vector<uint8_t>> letzte;
    std::vector<uint8_t> raum;
    // A use count of 1 means the worker has let go of the last save's bytes, so their vector is
    // reused. While the worker still holds them, only the same capacity is reserved.
    if (letzte && letzte.use_count() == 1)
        raum = std::move(*letzte);
    else if (letzte)
        raum.reserve(letzte->size());
    MemoryFile puffer(std::move(raum));
    // Emptied so that the reused vector's old bytes do not end up in front of the new file.
    puffer.leeren();
    BinaryWriter aus(puffer);
    if (!level_schreiben(aus, *spieldaten)) {
        melden(schreibfehler_text(pfad), platform::BoxButtons::ok);
        return;
    }
    // Replacing letzte does not free the bytes of a write still running, because the worker holds
    // its own reference.
    letzte = std::make_shared<std::vector<uint8_t>>(puffer.bytes_nehmen());
    im_hintergrund_ersetzen(std::string(pfad), letzte);
}

Speicherergebnis letzten_stand_speichern() {
    if (spieldaten == nullptr) return Speicherergebnis::abgebrochen;
    return level_speichern(lastsave_pfad());
}

Ladeergebnis weiterspielen() {
    if (spieldaten == nullptr) return Ladeergebnis::abgebrochen;
    const Ladeergebnis ergebnis = level_laden(lastsave_pfad(), Ladeart::spielstand);
    // The game counts as started only after a successful load; abgebrochen or beschaedigt leave
    // kein_spiel as it was.
    if (ergebnis == Ladeergebnis::geladen) spieldaten->kein_spiel = 0;
    return ergebnis;
}
