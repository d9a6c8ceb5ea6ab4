/*
 * Steps particle systems through fixed time slices and checks counts, positions, log lines and
 * draw commands against numbers worked out by hand. A typical test builds a system from one
 * settings map, changes a setting or two, advances it with a small helper and compares. The
 * fixture reseeds the shared random source and silences the log before each test, so no result
 * depends on which test ran earlier. The scene test at the end leaves the stepping to a running
 * scene instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "support/harness.h"
#include "support/temp_dir.h"

namespace {

using engine::ParticleSystem;
using engine::Value;
using engine::ValueMap;

// 40 particles living 2 s: 20 emitted per second, falling straight down.
ValueMap fallingDust() {
    // Speed is zero and no variance is given, so gravity alone moves a particle. The negative
    // duration lets emission run on until a test stops it or sets a duration of its own.
    return ValueMap{{"maxParticles", Value(40)},
                    {"duration", Value(-1.0)},
                    {"emitterType", Value(0)},
                    {"angle", Value(90.0)},
                    {"speed", Value(0.0)},
                    {"gravityx", Value(0.0)},
                    {"gravityy", Value(-100.0)},
                    {"particleLifespan", Value(2.0)},
                    {"startParticleSize", Value(8.0)},
                    {"finishParticleSize", Value(2.0)},
                    {"startColorRed", Value(1.0)},
                    {"startColorGreen", Value(1.0)},
                    {"startColorBlue", Value(0.0)},
                    {"startColorAlpha", Value(1.0)},
                    {"textureFileName", Value("no such dust.png")}};
}

void run(ParticleSystem* s, float seconds, float dt = 0.05f) {
    // The 1e-4 slack absorbs the rounding that builds up in t. Ten steps of 0.05 can land just
    // under 0.5, and without the slack an eleventh update would follow and shift the counts.
    for (float t = 0; t < seconds - 1e-4f; t += dt) s->update(dt);
}

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setLogToStderr(false);
        engine::Random::get().seed(7);
    }
    void TearDown() override { engine::setLogToStderr(true); }
};

TEST_F(ParticleTest, EmitsAtTotalOverLifespanAndFallsUnderGravity) {
    auto* s = ParticleSystem::create(fallingDust());
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->getEmissionRate(), 20.0f);
    EXPECT_TRUE(s->isActive());
    run(s, 0.5f);
    const int half = s->getParticleCount();
    // 20 a second for 0.5 s makes 10. The tolerance of one covers how emission falls on the step
    // boundaries.
    EXPECT_NEAR(half, 10, 1);
    run(s, 0.5f);
    EXPECT_GT(s->getParticleCount(), half);
    for (const auto& p : s->getParticles()) {
        // Strictly below zero holds for the newest particle too, so a particle has to fall within
        // the same update that emits it.
        EXPECT_LT(p.pos.y, 0.0f);
        EXPECT_FLOAT_EQ(p.pos.x, 0.0f);
    }
    run(s, 5.0f);
    EXPECT_LE(s->getParticleCount(), s->getTotalParticles());
    // After 6 s in all, births and deaths balance at 20 per second times 2 s, which is 40. Up to
    // two places may be empty between a death and the next birth.
    EXPECT_GE(s->getParticleCount(), s->getTotalParticles() - 2);
}

TEST_F(ParticleTest, StopEmitsNoMoreAndLiveParticlesPlayOut) {
    auto* s = ParticleSystem::create(fallingDust());
    run(s, 1.0f);
    s->stopSystem();
    EXPECT_FALSE(s->isActive());
    const int count = s->getParticleCount();
    run(s, 0.5f);
    EXPECT_LE(s->getParticleCount(), count);
    // The youngest particle is now at least 2.5 s past the stop, longer than its 2 s life, so none
    // can be left.
    run(s, 2.0f);
    EXPECT_EQ(s->getParticleCount(), 0);
    s->resetSystem();
    run(s, 0.5f);
    EXPECT_GT(s->getParticleCount(), 0);
}

TEST_F(ParticleTest, DurationEndsEmission) {
    auto* s = ParticleSystem::create(fallingDust());
    s->setDuration(0.3f);
    run(s, 0.5f);
    EXPECT_FALSE(s->isActive());
    // 0.3 s at 20 a second emits 6, and at 0.5 s none of them has reached the end of its life.
    EXPECT_NEAR(s->getParticleCount(), 6, 1);
}

TEST_F(ParticleTest, AutoRemoveTakesTheFinishedSystemOffItsParent) {
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    auto* s = ParticleSystem::create(fallingDust());
    s->setAutoRemoveOnFinish(true);
    parent->addChild(s);
    run(s, 0.5f);
    s->stopSystem();
    // The oldest particle is about 1.5 s old here. The system must stay attached until the last
    // one dies, not leave when emission stops.
    run(s, 1.0f);
    EXPECT_EQ(s->getParent(), parent.get());  // particles still alive
    run(s, 1.5f);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    ValueMap spray = fallingDust();
    // The variances give the seed something to decide. With the plain settings the positions would
    // hardly depend on it.
    spray["angleVariance"] = Value(45.0);
    spray["speed"] = Value(50.0);
    spray["speedVariance"] = Value(20.0);
    auto positions = [&] {
        // Seeding comes before creation, so any draw made while the system is set up repeats as
        // well.
        engine::Random::get().seed(99);
        auto* s = ParticleSystem::create(spray);
        run(s, 1.0f);
        std::vector<engine::Vec2> out;
        for (const auto& p : s->getParticles()) out.push_back(p.pos);
        return out;
    };
    const auto first = positions();
    // Two empty lists would compare equal and prove nothing.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, positions());
}

TEST_F(ParticleTest, FreeParticlesStayBehindAMovingEmitterGroupedOnesFollow) {
    for (auto type : {ParticleSystem::PositionType::FREE, ParticleSystem::PositionType::GROUPED}) {
        auto* s = ParticleSystem::create(fallingDust());
        s->setGravity(engine::Vec2::ZERO);
        s->setPositionType(type);
        s->setPosition(100, 100);
        run(s, 0.2f);
        ASSERT_GT(s->getParticleCount(), 0);
        const engine::Vec2 before = s->getParticleWorldPosition(0);
        s->setPosition(300, 100);
        // No update runs between the two readings, so index 0 is the same particle and only the
        // move from 100 to 300 can shift it: by 200 when grouped, by 0 when free.
        const engine::Vec2 after = s->getParticleWorldPosition(0);
        const float expectedShift = type == ParticleSystem::PositionType::FREE ? 0.0f : 200.0f;
        EXPECT_NEAR(after.x - before.x, expectedShift, 1e-3f);
    }
}

TEST_F(ParticleTest, LoweringTheTotalCapsTheCount) {
    auto* s = ParticleSystem::create(fallingDust());
    // The cap becomes 40 - 30 = 10 while the rate stays as it was. A rate worked out again as 10 /
    // 2 = 5 would have only 4 or 5 particles out after 0.9 s.
    s->setTotalParticles(s->getTotalParticles() - 30);
    run(s, 0.9f);  // 18 would be out by now, none dead yet
    EXPECT_EQ(s->getParticleCount(), 10);
}

TEST_F(ParticleTest, HostileNumbersAreHeldOrRefusedWithALogLine) {
    struct Case {
        const char* key;
        double value;
        const char* logged;
    };
    const Case cases[] = {
        {"maxParticles", 2e9, "asks for maxParticles"},
        {"maxParticles", 5e7, "asks for maxParticles"},
        {"maxParticles", -5, "asks for maxParticles"},
        {"maxParticles", std::nan(""), "unusable maxParticles"},
        {"emitterType", 1e300, "asks for emitterType"},
        {"blendFuncSource", -3e9, "asks for blendFuncSource"},
        {"speed", 1e30, "asks for speed"},
        {"startParticleSize", 1e5, "asks for startParticleSize"},
        {"particleLifespan", 1e-40, nullptr},
    };
    for (const Case& c : cases) {
        // Several cases look for the same text, so a line left by the case before would satisfy
        // the check.
        engine::clearLogRing();
        ValueMap dict = fallingDust();
        dict[c.key] = Value(c.value);
        auto* s = ParticleSystem::create(dict);
        ASSERT_NE(s, nullptr) << c.key;
        EXPECT_LE(s->getTotalParticles(), 10000) << c.key;
        // A null text marks a value that need not be logged. That case is about the count: 40 /
        // 1e-40 is more than a float can hold.
        if (c.logged) {
            EXPECT_TRUE(engine::logContains(c.logged)) << c.key << " " << c.value;
        }
        run(s, 0.2f);  // a tiny lifespan makes the rate huge: the room bounds it
        EXPECT_LE(s->getParticleCount(), s->getTotalParticles()) << c.key;
        for (const auto& p : s->getParticles()) EXPECT_LE(p.size, 4096.0f) << c.key;
    }
    // The ceiling of 10000 also holds for a system made without a settings map.
    EXPECT_EQ(ParticleSystem::createWithTotalParticles(2000000000)->getTotalParticles(), 10000);
}

TEST_F(ParticleTest, ReadsAPlistFileAndSurvivesAMissingOne) {
    test_support::TempDir dir;
    const std::string path = dir.file("dust_test.plist");
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(fallingDust(), path));
    auto* s = ParticleSystem::create(path);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getTotalParticles(), 40);
    EXPECT_FLOAT_EQ(s->getGravity().y, -100.0f);
    EXPECT_FLOAT_EQ(s->getEndSize(), 2.0f);

    engine::clearLogRing();
    auto* missing = ParticleSystem::create("no such burst.plist");
    // A missing file still gives a usable system, one that emits nothing, so a caller gets no null
    // to handle.
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(engine::logContains("no such burst.plist"));
    run(missing, 1.0f);
    EXPECT_EQ(missing->getParticleCount(), 0);
}

TEST_F(ParticleTest, DrawsOneQuadPerParticle) {
    auto* s = ParticleSystem::create(fallingDust());
    run(s, 0.5f);
    engine::Renderer renderer;
    renderer.beginFrame();
    s->draw(renderer, engine::AffineTransform::IDENTITY);
    renderer.endFrame();
    ASSERT_EQ(renderer.size(), 1u);
    const auto& mesh = renderer.commands()[0].mesh;
    // The whole system goes out as one command. About 10 particles make 40 vertices and 60
    // indices, two triangles to a quad.
    EXPECT_EQ(mesh.vertices.size(), 4u * static_cast<std::size_t>(s->getParticleCount()));
    EXPECT_EQ(mesh.indices.size(), 6u * static_cast<std::size_t>(s->getParticleCount()));
}

}  // namespace

namespace {

using SceneParticleTest = engine::testing::HarnessTest;

// In a running scene the system updates itself and may remove itself in
// the middle of the scheduler's frame.
TEST_F(SceneParticleTest, RunsInTheSceneAndRemovesItselfWhenDone) {
    auto* s = ParticleSystem::create(fallingDust());
    s->setDuration(0.5f);
    s->setAutoRemoveOnFinish(true);
    add(s);
    runFor(0.25f);
    EXPECT_GT(s->getParticleCount(), 0);
    // The reference keeps the system alive after the scene lets go of it, so its parent can still
    // be read. It has to be taken before the run that removes the system.
    engine::RefPtr<ParticleSystem> watch(s);
    // Emission ends at 0.5 s and the last particle dies near 2.5 s, well inside the 3.25 s run in
    // total.
    runFor(3.0f);
    EXPECT_EQ(watch->getParent(), nullptr);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
