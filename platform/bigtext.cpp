// Room for long texts, asked for in large pages where the system has them.
#include "platform/bigtext.h"

#include <cstdint>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vx {

void reserveText(QString &s, qsizetype n)
{
    s.reserve(n);
#if defined(MADV_HUGEPAGE)
    // Below a few megabytes the small pages cost little.
    constexpr std::uintptr_t page = std::uintptr_t(2) << 20;
    const qsizetype bytes = s.capacity() * qsizetype(sizeof(QChar));
    if (bytes < qsizetype(4 * page))
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(s.constData());
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + std::uintptr_t(bytes)) & ~(page - 1);
    // Advice only: where it is refused, the room works as it is.
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#endif
}

} // namespace vx
