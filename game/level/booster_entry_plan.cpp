/*
 * Works out where the start boosters' icons enter, which marks they fly to and along what curve,
 * without touching a node. planEntry combines entryPoint with a lookup among the mark boosters.
 * flightPath draws its bend from the shared random generator, so equal arguments can give
 * different curves.
 */
#include "level/booster_entry_plan.h"

#include <algorithm>

#include "engine/random.h"

namespace booster_entry {

std::array<engine::Vec2, 3> markPositions(float widthAdjust) {
    return {engine::Vec2(widthAdjust + 1102, 540), engine::Vec2(widthAdjust + 1102, 486),
            engine::Vec2(widthAdjust + 1102, 427)};
}

engine::Vec2 entryPoint(int count, int index) {
    const float spread = count == 3 ? -150.0f : -75.0f;
    // The integer division matters: three icons start at 1 x -150 + 568 = 418 and stand at 418,
    // 568 and 718; two stand at 493 and 643; a single one at 568.
    const float x0 = float(count / 2) * spread + 568;
    return {x0 + 150.0f * float(index), 220};
}

std::vector<IconPlan> planEntry(const std::vector<int>& enabled,
                                const std::array<int, 3>& markBoosters) {
    std::vector<IconPlan> plans;
    std::array<int, 3> slotOfMark{-1, -1, -1};
    int nextSlot = 0;
    const int count = int(enabled.size());
    for (int i = 0; i < count; ++i) {
        IconPlan plan;
        plan.booster = enabled[i];
        plan.entry = entryPoint(count, i);
        plan.wait = kFirstIconWait + kIconStagger * float(i);
        auto it = std::find(markBoosters.begin(), markBoosters.end(), enabled[i]);
        if (it != markBoosters.end()) {
            plan.mark = int(it - markBoosters.begin());
            // With marks {7, 8, 9} and enabled {8, 7, 8} the slots come out as 0, 1, 0.
            if (slotOfMark[plan.mark] < 0) slotOfMark[plan.mark] = nextSlot++;
            plan.markSlot = slotOfMark[plan.mark];
        }
        plans.push_back(plan);
    }
    return plans;
}

engine::BezierConfig flightPath(const engine::Vec2& from, const engine::Vec2& mark,
                                const engine::Vec2& previousStart) {
    engine::Random& random = engine::Random::get();
    const int v = random.uniformInt(-50, 50);
    const int d = previousStart.distance(mark) < 100 ? 100 : random.uniformInt(100, 120);
    engine::BezierConfig path;
    path.controlPoint_1 = from;
    path.controlPoint_2 = {mark.x - float(d), (from.y + mark.y) / 2 + float(v)};
    path.endPosition = mark;
    return path;
}

}  // namespace booster_entry
