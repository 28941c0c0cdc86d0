// Loaded with LD_PRELOAD, this makes Qt's seeded string hash as slow as it is
// on processors where it is slowest (kSlowHashNs, some 300 ns a call, where
// most take a few), so that a timed check can show its figure does not rest
// on the speed of that hash. Calls with seed 0 keep their speed: that is the
// unseeded hash, which the program does not use for its own tables.
//
// The number of calls slowed is written at exit to the file named by
// VELARNIX_SLOW_HASH_REPORT, so that a run can tell the library was in
// effect; probe.cpp shows that what it slows are the seeded calls, by about
// kSlowHashNs each.
#include "slowhash.h"

#include <QStringView>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <time.h>

namespace {

std::atomic<unsigned long long> g_slowed{0};

using QtHash = size_t (*)(QStringView, size_t) noexcept;

QtHash qtHash()
{
    static const QtHash next = reinterpret_cast<QtHash>(dlsym(RTLD_NEXT, "_Z5qHash11QStringViewm"));
    if (!next) {
        std::fprintf(stderr, "slowhash: Qt's qHash(QStringView, size_t) was not found\n");
        std::abort();
    }
    return next;
}

// Spins rather than sleeps: the timed checks count the thread's processor
// time. The monotonic clock is read without a system call.
void spin(long ns)
{
    timespec start{}, now{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    do
        clock_gettime(CLOCK_MONOTONIC, &now);
    while ((now.tv_sec - start.tv_sec) * 1000000000L + (now.tv_nsec - start.tv_nsec) < ns);
}

struct Report {
    ~Report()
    {
        if (const char *path = std::getenv("VELARNIX_SLOW_HASH_REPORT"))
            if (FILE *f = std::fopen(path, "w")) {
                std::fprintf(f, "%llu\n", g_slowed.load());
                std::fclose(f);
            }
    }
} g_report;

} // namespace

size_t qHash(QStringView key, size_t seed) noexcept
{
    if (seed != 0) {
        spin(kSlowHashNs);
        ++g_slowed;
    }
    return qtHash()(key, seed);
}
