#include "land/offene_liste.h"

namespace {

// Key, then sequence number, as one unsigned number.
uint64_t rang(int32_t schluessel, uint32_t folge) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(schluessel) ^ 0x8000'0000u) << 32) | folge;
}

}  // namespace

void Offene_liste::einfuegen(int knoten, int32_t schluessel) {
    if (knoten < 1 || knoten > knoten_hoechstzahl) return;
    const auto k = static_cast<size_t>(knoten);
    folge_[k] = ++zaehler_;
    schluessel_[k] = schluessel;
    const Eintrag neu{rang(schluessel, zaehler_), knoten};
    size_t i = heap_.size();
    heap_.push_back(neu);
    while (i > 0) {
        const size_t eltern = (i - 1) / 2;
        if (heap_[eltern].rang <= neu.rang) break;
        heap_[i] = heap_[eltern];
        i = eltern;
    }
    heap_[i] = neu;
}

int Offene_liste::aktualisieren(int knoten, int32_t schluessel) {
    if (knoten < 1 || knoten > knoten_hoechstzahl) return 0;
    const auto k = static_cast<size_t>(knoten);
    if (folge_[k] == 0 || schluessel_[k] > schluessel) {
        einfuegen(knoten, schluessel);
        return 1;
    }
    return schluessel_[k] == schluessel ? 1 : 0;
}

Suchknoten Offene_liste::entnehmen() {
    while (!heap_.empty()) {
        const Eintrag erster = heap_.front();
        const Eintrag letzter = heap_.back();
        heap_.pop_back();
        const size_t n = heap_.size();
        if (n > 0) {
            // The hole at the top goes down along the smaller children to the bottom, and the last entry
            // rises from there to its place: it mostly belongs near the bottom, so this compares about
            // half as often as letting it sink from the top.
            // The smaller of two children is picked without a branch.
            size_t i = 0, kind = 1;
            for (; kind + 1 < n; kind = 2 * i + 1) {
                kind += heap_[kind + 1].rang < heap_[kind].rang ? 1 : 0;
                heap_[i] = heap_[kind];
                i = kind;
            }
            if (kind < n) {
                heap_[i] = heap_[kind];
                i = kind;
            }
            while (i > 0) {
                const size_t eltern = (i - 1) / 2;
                if (heap_[eltern].rang <= letzter.rang) break;
                heap_[i] = heap_[eltern];
                i = eltern;
            }
            heap_[i] = letzter;
        }

        const auto k = static_cast<size_t>(erster.knoten);
        const auto folge = static_cast<uint32_t>(erster.rang);
        if (folge_[k] != folge) continue;  // lowered since: a newer entry stands for it
        folge_[k] = 0;
        return {schluessel_[k], erster.knoten, folge};
    }
    zaehler_ = 0;
    return {};
}
