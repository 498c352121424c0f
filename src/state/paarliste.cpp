/*
 * Implements the pair list as a singly linked chain with kopf at the front and ende at the back.
 * vorne_einfuegen and entnehmen work at the front, while the private hinten_anhaengen appends at
 * the back so that laden keeps file order. speichern writes the pairs front to back, so saving and
 * then loading a list keeps its order.
 */
#include "state/paarliste.h"

#include "state/binary_stream.h"

void Paarliste::vorne_einfuegen(int32_t a, int32_t b) {
    kopf = new Paar{a, b, kopf};
    // On an empty list the new pair is also the last one, so a later hinten_anhaengen links behind
    // it.
    if (ende == nullptr) ende = kopf;
}

void Paarliste::hinten_anhaengen(int32_t a, int32_t b) {
    auto* neu = new Paar{a, b, nullptr};
    if (ende != nullptr) ende->naechstes = neu;
    else kopf = neu;
    ende = neu;
}

int Paarliste::leeren() {
    while (kopf != nullptr) {
        Paar* weiter = kopf->naechstes;
        delete kopf;
        kopf = weiter;
    }
    // After freeing every node, ende and anzahl return to their defaults; the result is always 0.
    ende = nullptr;
    anzahl = 0;
    return 0;
}

int Paarliste::entnehmen(int32_t& a, int32_t& b) {
    if (kopf == nullptr) return 0;
    Paar* vorne = kopf;
    a = vorne->a;
    b = vorne->b;
    kopf = vorne->naechstes;
    // Taking the only pair must also clear ende, or hinten_anhaengen would link onto the freed
    // node.
    if (kopf == nullptr) ende = nullptr;
    delete vorne;
    return 1;
}

int Paarliste::erstes(int32_t& a, int32_t& b) const {
    if (kopf == nullptr) return 0;
    a = kopf->a;
    b = kopf->b;
    return 1;
}

int Paarliste::zaehlen() const {
    int n = 0;
    for (const Paar* p = kopf; p != nullptr; p = p->naechstes) ++n;
    return n;
}

void Paarliste::speichern(BinaryWriter& out) const {
    out.write_i32(zaehlen());
    for (const Paar* p = kopf; p != nullptr; p = p->naechstes) {
        out.write_i32(p->a);
        out.write_i32(p->b);
    }
}

bool Paarliste::laden(BinaryReader& in) {
    constexpr int64_t paar_bytes = 8;
    const int32_t n = in.read_i32();
    if (in.short_read()) return false;
    // Checked before anything is allocated: a count of 1000 needs 8000 bytes left in the reader,
    // so a damaged count stops here instead of looping.
    if (n < 0 || static_cast<int64_t>(n) * paar_bytes > in.remaining()) {
        in.mark_short();
        return false;
    }
    for (int32_t i = 0; i < n; ++i) {
        const int32_t a = in.read_i32();
        const int32_t b = in.read_i32();
        if (in.short_read()) return false;
        hinten_anhaengen(a, b);
    }
    return true;
}
