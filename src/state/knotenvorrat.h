#pragma once
// Room kept for the nodes of the game's long linked lists (route stacks, pair lists, rival lines): a node
// let go waits for the next one of its kind instead of going back to the heap, so a load, which checks
// and builds tens of thousands of them, and a rival's route search pay no heap call for each. Per thread,
// as the lists belong to the thread that runs the game; a thread that ends hands its waiting nodes back
// to the heap. Under AddressSanitizer a waiting node stays poisoned but for its link to the next, so a
// use after its release is still reported and the leak check still follows the chain.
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
#endif

namespace knotenvorrat {

struct Wartend {
    Wartend* naechster;
};

template <typename Knoten>
inline thread_local Wartend* wartend = nullptr;

// Frees a thread's waiting nodes when it ends. Kept apart from the list head, so taking and giving back
// a node reads a plain thread-local pointer; only a give-back to an empty list touches this.
template <typename Knoten>
struct Aufraeumer {
    ~Aufraeumer() {
        while (Wartend* w = wartend<Knoten>) {
            wartend<Knoten> = w->naechster;
#ifdef ZARNOVEK_KNOTENVORRAT_ASAN
            ASAN_UNPOISON_MEMORY_REGION(w, sizeof(Knoten));
#endif
            ::operator delete(w);
        }
    }
};

template <typename Knoten>
void aufraeumer_anmelden() {
    static thread_local Aufraeumer<Knoten> aufraeumer;
}

template <typename Knoten>
void* nehmen(std::size_t groesse) {
    static_assert(sizeof(Knoten) >= sizeof(Wartend) && sizeof(Knoten) % alignof(Wartend) == 0 &&
                  alignof(Knoten) <= alignof(std::max_align_t));
    Wartend* w = wartend<Knoten>;
    // A node of a larger type derived from this one comes from the heap.
    if (w == nullptr || groesse != sizeof(Knoten)) return ::operator new(groesse);
#ifdef ZARNOVEK_KNOTENVORRAT_ASAN
    ASAN_UNPOISON_MEMORY_REGION(w + 1, sizeof(Knoten) - sizeof(Wartend));
#endif
    wartend<Knoten> = w->naechster;
    return w;
}

template <typename Knoten>
void zurueckgeben(void* p) {
    if (p == nullptr) return;
    if (wartend<Knoten> == nullptr) aufraeumer_anmelden<Knoten>();
    auto* w = new (p) Wartend{wartend<Knoten>};
    wartend<Knoten> = w;
#ifdef ZARNOVEK_KNOTENVORRAT_ASAN
    ASAN_POISON_MEMORY_REGION(w + 1, sizeof(Knoten) - sizeof(Wartend));
#endif
}

}  // namespace knotenvorrat
