#pragma once
// The peak of the process's resident memory, for checks that work holds
// little more than its answer.
#include <QByteArray>
#include <QFile>
#include <malloc.h>

namespace velarnix_test {

// In kB, since it was last reset; -1 when it cannot be read.
inline long peakKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Starts the peak afresh from what is resident now. Freed memory is handed
// back first: the test programs keep it for reuse, and work that took it
// again would not raise the peak.
inline bool resetPeak()
{
    malloc_trim(0);
    QFile refs("/proc/self/clear_refs");
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace velarnix_test
