#pragma once
// What a drop hands the window: its items.
#include <QString>

namespace vx {

// One item of a drop: the text it carries.
struct DragItem {
    QString Text;
};

} // namespace vx
