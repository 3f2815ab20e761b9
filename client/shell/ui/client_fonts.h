#pragma once

#include <QFont>

namespace quilmar::online
{

// The fixed-pitch face of the chat and of the log-in window's boxes: DejaVu
// Sans Mono at 13 pixels, 8 pixels a character or a little less, so that the
// chat's 23 characters fill its 184-pixel label as they did in the
// original's Fixedsys 9.
QFont clientFixedFont();

} // namespace quilmar::online
