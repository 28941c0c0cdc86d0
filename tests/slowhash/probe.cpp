// Run under the slow-hash library before the checks that rely on it: times a
// known number of calls of Qt's string hash, seeded and unseeded, through the
// library and past it to Qt's own, and fails unless the library added about
// kSlowHashNs of processor time to each seeded call and next to nothing to an
// unseeded one. A library that slowed nothing, or slowed the unseeded calls
// instead, would let the checks pass on a fast hash.
#include "slowhash.h"
#include "timing.h"

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <cstdio>
#include <dlfcn.h>
#include <vector>

namespace {

using Hash = size_t (*)(QStringView, size_t) noexcept;

// Qt's own hash, looked up in Qt's library alone, where the preloaded one
// does not stand in front of it.
Hash qtsOwnHash()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&qVersion), &info))
        return nullptr;
    void *const qtCore = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    return qtCore ? reinterpret_cast<Hash>(dlsym(qtCore, "_Z5qHash11QStringViewm")) : nullptr;
}

constexpr int kCalls = 10000; // in one timed run

// kCalls hashes of short keys such as the program's tables hold. Each call
// has arguments of its own, so that none is left out as a repeat.
size_t hashAll(Hash hash, const std::vector<QString> &keys, bool seeded)
{
    size_t sum = 0;
    for (int i = 0; i < kCalls; ++i)
        sum += hash(QStringView(keys[size_t(i) % keys.size()]), seeded ? size_t(i) * 2 + 1 : 0);
    return sum;
}

} // namespace

int main()
{
    const Hash own = qtsOwnHash();
    if (!own) {
        std::fprintf(stderr, "slowhash: Qt's own qHash(QStringView, size_t) was not found\n");
        return 1;
    }
    const Hash called = [](QStringView key, size_t seed) noexcept { return qHash(key, seed); };
    std::vector<QString> keys;
    for (int i = 0; i < 64; ++i)
        keys.push_back(QStringLiteral("speed of light %1").arg(i * 7919));
    volatile size_t sink = 0;
    // Per call, in ns: through the library and Qt's own, seeded and not,
    // each the best of kRuns samples taken in turn.
    using velarnix_timing::Times;
    Times times[2][2];
    for (int run = 0; run < velarnix_timing::kRuns; ++run)
        for (const bool seeded : {true, false})
            for (const bool through : {true, false})
                times[through][seeded].keepBest(velarnix_timing::sampleOnce(
                    nullptr, [&] { sink = sink + hashAll(through ? called : own, keys, seeded); }));
    const auto ns = [&](bool through, bool seeded) { return times[through][seeded].cpuMs * 1e6 / kCalls; };
    const double seededAdded = ns(true, true) - ns(false, true);
    const double unseededAdded = ns(true, false) - ns(false, false);
    std::printf("slowhash: the library added %.0f ns of processor time to a seeded call of the string hash "
                "(%.0f against %.0f), %.0f ns to an unseeded one (%.0f against %.0f); %ld ns asked\n",
                seededAdded, ns(true, true), ns(false, true), unseededAdded, ns(true, false), ns(false, false),
                kSlowHashNs);
    // Wide margins both ways: a spin of kSlowHashNs on the clock costs about
    // as much processor time.
    bool ok = true;
    if (seededAdded < kSlowHashNs / 2.0 || seededAdded > kSlowHashNs * 3.0) {
        std::fprintf(stderr, "slowhash: the seeded calls were not slowed by about %ld ns each\n", kSlowHashNs);
        ok = false;
    }
    if (unseededAdded > kSlowHashNs / 4.0) {
        std::fprintf(stderr, "slowhash: the unseeded calls were slowed\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
