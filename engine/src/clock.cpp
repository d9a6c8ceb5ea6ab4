#include "engine/clock.h"

#include <chrono>
#include <mutex>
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

}  // namespace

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
    // localtime_r need not look at TZ again; tzset makes a changed zone count.
    tzset();
    const std::time_t t = static_cast<std::time_t>(epochSeconds);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

int64_t makeTime(std::tm local) { return static_cast<int64_t>(std::mktime(&local)); }

}  // namespace engine
