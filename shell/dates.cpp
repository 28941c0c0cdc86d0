// The clock, and the date and time in fixed forms whatever the locale.
#include "shell/dates.h"

namespace vx::dates {
namespace {
QDateTime systemNow() { return QDateTime::currentDateTime(); }
} // namespace

Clock now = &systemNow;

// Fixed forms whatever the user's regional settings, so that the log reads
// the same everywhere and a file name never depends on the locale.
QString ShortDate(const QDateTime &d)
{
    const QDate day = d.date();
    return QStringLiteral("%1/%2/%3").arg(day.month()).arg(day.day()).arg(day.year() % 100, 2, 10, QLatin1Char('0'));
}

QString ShortTime(const QDateTime &d)
{
    const QTime t = d.time();
    int h = t.hour() % 12;
    if (h == 0)
        h = 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h)
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

} // namespace vx::dates
