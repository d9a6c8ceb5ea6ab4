#include "core/game_state.h"

#include <vector>

namespace {

std::vector<void (*)()>& resets() {
    static std::vector<void (*)()> all;
    return all;
}

}  // namespace

StateReset::StateReset(void (*reset)()) { resets().push_back(reset); }

void resetGameState() {
    // A reset may register another (a hooks set first used by a reset).
    for (std::size_t i = 0; i < resets().size(); ++i) resets()[i]();
}
