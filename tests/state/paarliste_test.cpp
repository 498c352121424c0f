#include "state/paarliste.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "state/binary_stream.h"

namespace {

std::vector<uint8_t> le32(std::initializer_list<int32_t> werte) {
    std::vector<uint8_t> b;
    for (int32_t v : werte)
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}

}  // namespace

TEST(Paarliste, StackOrderAndFileForm) {
    Paarliste liste;
    liste.vorne_einfuegen(1, 2);
    liste.vorne_einfuegen(3, 4);
    liste.vorne_einfuegen(5, 6);
    MemoryFile datei;
    BinaryWriter out(datei);
    liste.speichern(out);
    EXPECT_FALSE(out.failed());
    EXPECT_EQ(datei.bytes(), le32({3, 5, 6, 3, 4, 1, 2}));

    Paarliste geladen;
    datei.seek(0);
    BinaryReader in(datei);
    EXPECT_TRUE(geladen.laden(in));
    int32_t a = 0;
    int32_t b = 0;
    ASSERT_EQ(geladen.erstes(a, b), 1);
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(geladen.zaehlen(), 3);
    EXPECT_EQ(geladen.ende->a, 1);  // file order kept: the last pair is at the back

    for (int erwartet : {5, 3, 1}) {
        ASSERT_EQ(geladen.entnehmen(a, b), 1);
        EXPECT_EQ(a, erwartet);
    }
    EXPECT_TRUE(geladen.ist_leer());
    EXPECT_EQ(geladen.ende, nullptr);
}

TEST(Paarliste, EmptyListLeavesOutputsAndSavesACountOfZero) {
    Paarliste liste;
    int32_t a = 77;
    int32_t b = 88;
    EXPECT_EQ(liste.entnehmen(a, b), 0);
    EXPECT_EQ(liste.erstes(a, b), 0);
    EXPECT_EQ(a, 77);
    EXPECT_EQ(b, 88);
    MemoryFile datei;
    BinaryWriter out(datei);
    liste.speichern(out);
    EXPECT_EQ(datei.bytes(), le32({0}));

    liste.vorne_einfuegen(1, 1);
    liste.leeren();
    EXPECT_TRUE(liste.ist_leer());
    liste.vorne_einfuegen(2, 2);  // a list emptied by leeren starts a new back
    EXPECT_EQ(liste.ende, liste.kopf);
}

TEST(Paarliste, DamagedFormsAreReportedAndKeepWhatCameWhole) {
    struct Fall {
        const char* name;
        std::vector<uint8_t> bytes;
        int paare_danach;
    };
    std::vector<uint8_t> abgeschnitten = le32({3, 5, 6, 3});
    const Fall faelle[] = {
        {"count larger than the file", le32({3, 5, 6, 3, 4}), 0},
        {"cut inside a pair", abgeschnitten, 0},
        {"negative count", le32({-1}), 0},
        {"huge count", le32({0x7FFFFFFF, 1, 2}), 0},
        {"no count at all", {1, 0}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        MemoryFile datei(f.bytes);
        BinaryReader in(datei);
        Paarliste liste;
        EXPECT_FALSE(liste.laden(in));
        EXPECT_EQ(liste.zaehlen(), f.paare_danach);
    }

    // A reader that cannot tell the size: pairs read whole stay, the cut one does not.
    class OhneGroesse final : public platform::File {
    public:
        explicit OhneGroesse(std::vector<uint8_t> b) : inhalt_(std::move(b)) {}
        size_t read(void* buffer, size_t count) override { return inhalt_.read(buffer, count); }
        size_t write(const void*, size_t) override { return 0; }
        bool seek(int64_t p) override { return inhalt_.seek(p); }
        int64_t tell() const override { return 0; }
        int64_t size() const override { return INT64_MAX; }

    private:
        MemoryFile inhalt_;
    };
    OhneGroesse datei(le32({3, 5, 6, 3}));
    BinaryReader in(datei);
    Paarliste liste;
    EXPECT_FALSE(liste.laden(in));
    EXPECT_EQ(liste.zaehlen(), 1);
}

TEST(Paarliste, ShortWriteSetsTheWritersFlag) {
    Paarliste liste;
    liste.vorne_einfuegen(1, 2);
    MemoryFile datei;
    datei.set_write_limit(6);
    BinaryWriter out(datei);
    liste.speichern(out);
    EXPECT_TRUE(out.failed());
}

TEST(Paarliste, ListsBuiltFromNodesLetGoOfKeepTheirOwnPairs) {
    // The pairs of one list go back to the node store; two lists then built side by side from it must
    // never be handed the same node.
    Paarliste weg;
    for (int32_t i = 0; i < 50; ++i) weg.vorne_einfuegen(i, i);
    weg.leeren();
    Paarliste a, b;
    for (int32_t i = 0; i < 100; ++i) {
        a.vorne_einfuegen(i, -i);
        b.vorne_einfuegen(1000 + i, i);
    }
    for (int32_t i = 99; i >= 0; --i) {
        int32_t x = 0, y = 0;
        ASSERT_EQ(a.entnehmen(x, y), 1);
        EXPECT_EQ(x, i);
        EXPECT_EQ(y, -i);
        ASSERT_EQ(b.entnehmen(x, y), 1);
        EXPECT_EQ(x, 1000 + i);
        EXPECT_EQ(y, i);
    }
    EXPECT_TRUE(a.ist_leer());
    EXPECT_TRUE(b.ist_leer());
}

TEST(Paarliste, AThreadThatEndsHandsItsWaitingNodesBack) {
    // Under the sanitizers the leak check at exit fails this test when the nodes a finished thread let
    // go of are lost with its free list.
    std::thread([] {
        Paarliste liste;
        for (int32_t i = 0; i < 500; ++i) liste.vorne_einfuegen(i, i);
        liste.leeren();
        liste.vorne_einfuegen(1, 2);
    }).join();
    SUCCEED();
}
