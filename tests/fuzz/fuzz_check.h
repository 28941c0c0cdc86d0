#pragma once
// The check every fuzz target uses: an invariant that breaks aborts the run,
// so libFuzzer keeps the input; the sanitizers catch the rest.
#include <cstdio>
#include <cstdlib>

namespace velarnix_fuzz {

inline void require(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

} // namespace velarnix_fuzz
