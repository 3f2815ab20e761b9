/*
 * Each run processes the calling thread's pending events once.
 */
#include "event_pump.h"

#include <QCoreApplication>

namespace quilmar
{

void QtEventPump::run()
{
    QCoreApplication::processEvents();
}

} // namespace quilmar
