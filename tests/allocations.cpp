// The test program's malloc, calloc and realloc: glibc's own, counted on the
// threads that ask for it (allocations.h). Qt and the C++ library reach them
// as they would glibc's.
#include "allocations.h"

#include <cstdio>
#include <cstring>
#include <malloc.h>

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t n, size_t size);
void *__libc_realloc(void *p, size_t size);
}

namespace {
thread_local bool counting = false;
thread_local std::size_t counted = 0;
} // namespace

extern "C" void *malloc(size_t size)
{
    if (counting)
        counted += size;
    return __libc_malloc(size);
}

extern "C" void *calloc(size_t n, size_t size)
{
    if (counting)
        counted += n * size;
    return __libc_calloc(n, size);
}

extern "C" void *realloc(void *p, size_t size)
{
    if (!counting || !p)
        return counting ? malloc(size) : __libc_realloc(p, size);
    const std::size_t held = malloc_usable_size(p);
    void *q = __libc_realloc(p, size);
    if (q != p) // moved: a new block, and what it held copied into it
        counted += size;
    else if (size > held)
        counted += size - held;
    return q;
}

namespace velarnix_test {

AllocationCount::AllocationCount() : m_start(counted), m_outer(!counting) { counting = true; }

AllocationCount::~AllocationCount()
{
    if (m_outer)
        counting = false;
}

std::size_t AllocationCount::bytes() const { return counted - m_start; }

bool AllocationCount::within(const char *what, std::size_t size, double limit) const
{
    const std::size_t asked = bytes();
    const double figure = size ? double(asked) / double(size) : 0;
    std::printf("figure: %s: %.2f x (limit %g; %zu bytes asked of the allocator against %zu)\n", what, figure, limit,
                asked, size);
    std::fflush(stdout);
    return size > 0 && figure <= limit;
}

} // namespace velarnix_test
