/*
 * Supplies the process-wide clock. The system implementation reads the real-time clock, converts
 * it to local calendar fields and encodes them as a TDateTime, while durations come from the
 * steady counter. The active clock lives in one function-local shared pointer that SetClock swaps,
 * so every later Clock() call sees the replacement.
 */
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace {

class TSystemClock : public IClock {
  public:
    TDateTime Now() override {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        std::tm tm{};
        localtime_r(&ts.tv_sec, &tm);
        int ms = static_cast<int>(ts.tv_nsec / 1000000);
        // A leap second (tm_sec 60) is clamped to 59 because EncodeTime rejects seconds above 59.
        return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
               EncodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec, ms);
    }
    int64_t TickCountMs() override { return GetTickCount64(); }
};

std::shared_ptr<IClock>& Current() {
    static std::shared_ptr<IClock> clock = std::make_shared<TSystemClock>();
    return clock;
}

} // namespace

IClock& Clock() {
    return *Current();
}

void SetClock(std::shared_ptr<IClock> clock) {
    Current() = clock ? std::move(clock) : std::make_shared<TSystemClock>();
}

int64_t GetTickCount64() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
