#pragma once
// The activity log is the Log page's text; every part of the program appends
// its lines to it the same way.
#include "platform/text.h"
#include "shell/window1.h"

namespace vx {

// Appends an entry that brings its own line endings to the activity log.
inline void appendLogEntry(Window1 &w, const QString &entry) { w.EditField2->AppendText(entry); }

// Appends one line, with the platform's line ending, to the activity log.
// Only the line is handled, however long the log has grown, and the reader's
// place in the log is left alone.
inline void appendLog(Window1 &w, const QString &line) { appendLogEntry(w, line + EndOfLine()); }

} // namespace vx
