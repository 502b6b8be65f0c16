#pragma once
// The process's clock, replaceable by tests (FixedClock in tests/support).
#include <cstdint>
#include <memory>

#include "platform/DateTime.h"

class IClock {
  public:
    virtual ~IClock() = default;
    // Local date and time.
    virtual TDateTime Now() = 0;
    // A monotonic millisecond counter for measuring durations.
    virtual int64_t TickCountMs() = 0;
};

IClock& Clock();
// nullptr restores the system clock.
void SetClock(std::shared_ptr<IClock> clock);
// Milliseconds of the process's monotonic counter.
int64_t GetTickCount64();
