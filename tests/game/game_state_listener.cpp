// Every test of the game starts on the game's state as a new process has it,
// however many tests ran before it in this process and in whatever order:
// the game's own reset runs before each test's fixture is set up.
#include <gtest/gtest.h>

#include "core/game_state.h"

namespace {

class GameStateReset : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { resetGameState(); }
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new GameStateReset);
    return true;
}();

}  // namespace
