#pragma once

#include <cstdint>
#include <ctime>
#include <memory>

namespace engine {

// Wall-clock time behind one seam, so tests can set it, step it past midnight
// or a month end, or move it back. Frame time comes from the director.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the epoch (64-bit, fine after 2038).
    virtual int64_t now() const = 0;

    // The process-wide clock (the system clock unless replaced).
    static Clock& get();
    // Replaces the process-wide clock; null restores the system clock.
    static void set(std::shared_ptr<Clock> clock);
};

// A clock a test or the automation driver moves by hand.
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t start) : now_(start) {}
    int64_t now() const override { return now_; }
    void setNow(int64_t t) { now_ = t; }
    // Saturates at the ends of the 64-bit range instead of wrapping.
    void advance(int64_t seconds);

private:
    int64_t now_;
};

// time(), localtime() and mktime() of the game, all through Clock::get() and the
// process's time zone (TZ), so a test can run the same day in any zone.
int64_t wallTime();
std::tm localTime(int64_t epochSeconds);
int64_t makeTime(std::tm local);  // like mktime: normalises fields, tm_isdst = -1 honoured

}  // namespace engine
