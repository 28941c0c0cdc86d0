#pragma once
// The bytes a piece of work asks of the allocator, for checks that a buffer
// grows in proportion to what it holds: one grown by a fixed step copies all
// it holds at every step, and asks for the square of its size over the step
// in all, which a time held against a floor may not show until the buffer is
// very large. The count is exact and the same on every machine.
#include <cstddef>

namespace velarnix_test {

// Counts, on the thread that makes it and while it lives, the bytes of
// every block allocated and of every block that a reallocation moved.
class AllocationCount {
public:
    AllocationCount();
    ~AllocationCount();
    AllocationCount(const AllocationCount &) = delete;
    AllocationCount &operator=(const AllocationCount &) = delete;

    std::size_t bytes() const;
    // The bytes counted so far against `size` bytes, printed as a figure of
    // the check `what` with its limit; true when within it.
    bool within(const char *what, std::size_t size, double limit) const;

private:
    std::size_t m_start;
    bool m_outer;
};

} // namespace velarnix_test
