#pragma once

#include "platform/event_pump.h"

namespace quilmar
{

// Counts the calls and runs nothing.
class CountingEventPump final : public EventPump
{
  public:
    void run() override { ++calls; }
    int calls = 0;
};

} // namespace quilmar
