/*
 * Records each mode switch as text, with any nonzero width counting as switched.
 */
#include "display_doubles.h"

namespace quilmar
{

int RecordingDisplaySwitch::FGmodeset(int width, int height, int bits, int flags)
{
    // A zero width makes isSwitched report false.
    switched = width != 0;
    return record(QStringLiteral("FGmodeset(%1,%2,%3,%4)").arg(width).arg(height).arg(bits).arg(flags), 0);
}

} // namespace quilmar
