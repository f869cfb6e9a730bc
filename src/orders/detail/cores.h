#pragma once
// The system colours the order screens paint their edits with: white for a field that may be typed in,
// the menu grey for one that is locked.

#include <QtGui/QColor>

namespace karvo {

inline const QColor clWindow{255, 255, 255};
inline const QColor clMenu{240, 240, 240};
inline const QColor clBtnFace{240, 240, 240};

} // namespace karvo
