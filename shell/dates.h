#pragma once
// The current date and time as the log lines and the saved log's file name
// show them. `now` can be pointed at a fixed clock (tests do).
#include <QDateTime>
#include <QString>

namespace vx::dates {

using Clock = QDateTime (*)();
// The clock in use; the system's local time unless replaced.
extern Clock now;

// Month/day/two-digit year without leading zeros: "7/15/09".
QString ShortDate(const QDateTime &d);
// Hour and minutes on the 12-hour clock: "3:05 PM".
QString ShortTime(const QDateTime &d);

} // namespace vx::dates
