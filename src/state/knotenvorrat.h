#pragma once
// Room kept for the nodes of the game's long linked lists (route stacks, pair lists, rival lines): a node
// let go waits for the next one of its kind instead of going back to the heap, so a load, which checks
// and builds tens of thousands of them, and a rival's route search pay no heap call for each. Per thread,
// as the lists belong to the thread that runs the game; a thread that ends hands its waiting nodes back
// to the heap. Waiting nodes are chained through their own first bytes; under AddressSanitizer they are
// listed outside themselves instead, so a waiting node is poisoned whole: any read or write of it after
// its release is reported, and the leak check finds the waiting nodes through the list.
//
// A node type takes its memory from here by declaring
//     static void* operator new(std::size_t groesse) { return knotenvorrat::nehmen<Typ>(groesse); }
//     static void operator delete(void* p) { knotenvorrat::zurueckgeben<Typ>(p); }
#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ZARNOVEK_KNOTENVORRAT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZARNOVEK_KNOTENVORRAT_ASAN 1
#endif
#endif
#ifdef ZARNOVEK_KNOTENVORRAT_ASAN
#include <sanitizer/asan_interface.h>

#include <vector>
#endif

namespace knotenvorrat {

#ifdef ZARNOVEK_KNOTENVORRAT_ASAN
// Made with the first node let go and freed with the thread's nodes; a plain pointer, so a node let go
// after that still has a list to wait in.
template <typename Knoten>
inline thread_local std::vector<void*>* wartend = nullptr;

template <typename Knoten>
bool leer() {
    return wartend<Knoten> == nullptr || wartend<Knoten>->empty();
}

template <typename Knoten>
void* herausnehmen() {
    if (leer<Knoten>()) return nullptr;
    void* p = wartend<Knoten>->back();
    wartend<Knoten>->pop_back();
    ASAN_UNPOISON_MEMORY_REGION(p, sizeof(Knoten));
    return p;
}

template <typename Knoten>
void hineinlegen(void* p) {
    if (wartend<Knoten> == nullptr) wartend<Knoten> = new std::vector<void*>;
    wartend<Knoten>->push_back(p);
    ASAN_POISON_MEMORY_REGION(p, sizeof(Knoten));
}

template <typename Knoten>
void liste_freigeben() {
    delete wartend<Knoten>;
    wartend<Knoten> = nullptr;
}
#else
struct Wartend {
    Wartend* naechster;
};

template <typename Knoten>
inline thread_local Wartend* wartend = nullptr;

template <typename Knoten>
bool leer() {
    return wartend<Knoten> == nullptr;
}

template <typename Knoten>
void* herausnehmen() {
    Wartend* w = wartend<Knoten>;
    if (w != nullptr) wartend<Knoten> = w->naechster;
    return w;
}

template <typename Knoten>
void hineinlegen(void* p) {
    static_assert(sizeof(Knoten) >= sizeof(Wartend) && sizeof(Knoten) % alignof(Wartend) == 0);
    wartend<Knoten> = new (p) Wartend{wartend<Knoten>};
}

template <typename Knoten>
void liste_freigeben() {}
#endif

// Frees a thread's waiting nodes when it ends. Kept apart from the list head, so taking and giving back
// a node reads a plain thread-local pointer; only a give-back to an empty list touches this.
template <typename Knoten>
struct Aufraeumer {
    ~Aufraeumer() {
        while (void* p = herausnehmen<Knoten>()) ::operator delete(p);
        liste_freigeben<Knoten>();
    }
};

template <typename Knoten>
void aufraeumer_anmelden() {
    static thread_local Aufraeumer<Knoten> aufraeumer;
}

template <typename Knoten>
void* nehmen(std::size_t groesse) {
    static_assert(alignof(Knoten) <= alignof(std::max_align_t));
    // A node of a larger type derived from this one comes from the heap.
    if (groesse != sizeof(Knoten)) return ::operator new(groesse);
    void* p = herausnehmen<Knoten>();
    return p != nullptr ? p : ::operator new(groesse);
}

template <typename Knoten>
void zurueckgeben(void* p) {
    if (p == nullptr) return;
    if (leer<Knoten>()) aufraeumer_anmelden<Knoten>();
    hineinlegen<Knoten>(p);
}

}  // namespace knotenvorrat
