// The main of every test binary: GoogleTest plus a listener that tears the
// engine down after each test, so objects a test created but never ran
// through a frame are released (the leak checker then reports real leaks only).
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/ref.h"

namespace {

class EngineTeardown : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        engine::Director::getInstance()->reset();
        engine::ReleasePool::drain();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EngineTeardown);
    return RUN_ALL_TESTS();
}
