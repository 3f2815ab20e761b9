#pragma once

namespace quilmar
{

// "Let pending window events run": handlers that open panels or save records
// call it where the system lets queued input through. Tests count the calls
// or run nothing.
class EventPump
{
  public:
    virtual ~EventPump() = default;
    virtual void run() = 0;
};

class QtEventPump final : public EventPump
{
  public:
    void run() override;
};

} // namespace quilmar
