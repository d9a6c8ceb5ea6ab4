#include "engine/clock.h"

#include <chrono>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

class SystemClock : public Clock {
public:
    int64_t now() const override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
};

struct ClockSlot {
    std::mutex mutex;
    std::shared_ptr<Clock> current = std::make_shared<SystemClock>();
    // A replaced clock stays alive: get() hands out references, and another
    // thread may still be reading the old one.
    std::vector<std::shared_ptr<Clock>> retired;
};

ClockSlot& slot() {
    static ClockSlot s;
    return s;
}

// localtime_r need not look at TZ again, so a changed zone needs tzset; the
// hub bar asks for the local time many times a second, so tzset runs only
// when TZ differs from the value it last saw.
void tzsetIfChanged() {
    static std::mutex mutex;
    static bool done = false;
    static std::optional<std::string> lastTz;
    std::lock_guard<std::mutex> lock(mutex);
    const char* tz = std::getenv("TZ");
    std::optional<std::string> now = tz ? std::optional<std::string>(tz) : std::nullopt;
    if (done && now == lastTz) return;
    tzset();
    done = true;
    lastTz = std::move(now);
}

}  // namespace

void ManualClock::advance(int64_t seconds) {
    int64_t sum = 0;
    if (__builtin_add_overflow(now_, seconds, &sum))
        sum =
            seconds > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    now_ = sum;
}

Clock& Clock::get() {
    ClockSlot& s = slot();
    std::lock_guard<std::mutex> lock(s.mutex);
    return *s.current;
}

void Clock::set(std::shared_ptr<Clock> clock) {
    ClockSlot& s = slot();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.retired.push_back(s.current);
    s.current = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

int64_t wallTime() { return Clock::get().now(); }

std::tm localTime(int64_t epochSeconds) {
    tzsetIfChanged();
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

int64_t makeTime(std::tm local) { return static_cast<int64_t>(std::mktime(&local)); }

}  // namespace engine
