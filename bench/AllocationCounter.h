#pragma once
// Counts every allocation through operator new, so a benchmark can report how many a steady
// frame makes. Include it in exactly one file of a benchmark executable: it replaces the global
// allocation functions of the whole program. To find where a measured loop allocates, run it under
// a debugger with BENCH_TRAP_ALLOCATIONS=1: each allocation inside the loop raises SIGTRAP.
#include <benchmark/benchmark.h>

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<std::uint64_t> g_allocations{0};
inline std::atomic<bool> g_trap{false};

inline std::uint64_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }

// Counts the allocations of the measured loop and reports them per iteration.
class AllocationScope {
public:
    explicit AllocationScope(benchmark::State& state) : state_(state), start_(Allocations()) {
        g_trap = std::getenv("BENCH_TRAP_ALLOCATIONS") != nullptr;
    }
    ~AllocationScope() {
        g_trap = false;
        const auto made = static_cast<double>(Allocations() - start_);
        state_.counters["allocs/iter"] =
            benchmark::Counter(state_.iterations() > 0 ? made / static_cast<double>(state_.iterations()) : 0.0);
    }
    AllocationScope(const AllocationScope&) = delete;
    AllocationScope& operator=(const AllocationScope&) = delete;

private:
    benchmark::State& state_;
    std::uint64_t start_;
};

inline void* Allocate(std::size_t size, std::size_t alignment) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_trap.load(std::memory_order_relaxed)) std::raise(SIGTRAP);
    if (size == 0) size = 1;
    void* p = alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                                                    : std::malloc(size);
    return p;
}

}  // namespace bench

// GCC pairs these with the malloc inside and warns of a mismatch that is none: they are the pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (void* p = bench::Allocate(size, 0)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = bench::Allocate(size, 0)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t al) {
    if (void* p = bench::Allocate(size, static_cast<std::size_t>(al))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t al) {
    if (void* p = bench::Allocate(size, static_cast<std::size_t>(al))) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return bench::Allocate(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return bench::Allocate(size, 0); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

#pragma GCC diagnostic pop
