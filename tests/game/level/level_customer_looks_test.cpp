// What a player reads off a customer: the figure drawn from the game's own
// skeleton files moves while it waits, and its mood shows on it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/custom_actions.h"
#include "core/globals.h"
#include "engine/render.h"
#include "engine/skeleton.h"
#include "level/customer_layer.h"
#include "support/harness.h"

namespace {

// The meshes a skeleton file's pictures drew this frame: each one's
// picture, corners and colour, in draw order.
struct Look {
    std::vector<std::string> pictures;  // shown parts, file names from the figure's own
    std::vector<float> numbers;         // every corner and colour channel
    bool operator==(const Look&) const = default;
};

Look lookOf(const engine::Renderer& r, const std::string& skeleton) {
    Look look;
    for (const engine::DrawCommand& c : r.commands()) {
        if (c.kind != engine::DrawCommand::Kind::Mesh) continue;
        const std::size_t at = c.mesh.texture.find(skeleton + ".");
        if (at == std::string::npos) continue;
        look.pictures.push_back(c.mesh.texture.substr(at + skeleton.size() + 1));
        for (const engine::Vertex& v : c.mesh.vertices)
            look.numbers.insert(look.numbers.end(),
                                {v.pos.x, v.pos.y, float(v.color.r), float(v.color.g),
                                 float(v.color.b), float(v.color.a)});
    }
    return look;
}

bool shows(const Look& look, const std::string& picture) {
    for (const std::string& p : look.pictures)
        if (p == picture) return true;
    return false;
}

// The mean red less blue over the figure's vertices: warmer when angry,
// cooler when sad.
float warmth(const Look& look) {
    float sum = 0;
    int n = 0;
    for (std::size_t i = 0; i + 5 < look.numbers.size(); i += 6, ++n)
        sum += look.numbers[i + 2] - look.numbers[i + 4];
    return n ? sum / n : 0;
}

class CustomerLooksTest : public engine::testing::HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        layer = CustomerLayer::create();
        add(layer);
    }
    Look seated() { return lookOf(render(), "john.skel"); }
    CustomerLayer* layer = nullptr;
};

TEST_F(CustomerLooksTest, ASeatedCustomerMovesAndShowsItsMood) {
    layer->createCustomer(0, 1, 0);  // john, at once in seat 1
    runFor(2.0f);                    // seated, greeted, waiting content
    std::vector<Look> idle;
    for (int i = 0; i < 8; ++i) {
        idle.push_back(seated());
        ASSERT_FALSE(idle.back().pictures.empty()) << "the customer draws nothing";
        runFor(0.25f);
    }
    for (std::size_t i = 1; i < idle.size(); ++i)
        EXPECT_NE(idle[i], idle[i - 1]) << "a waiting customer stands still at " << i;
    EXPECT_TRUE(shows(idle[0], "face.png") || shows(idle[0], "face_blink.png"));

    // A mood shows once what is queued has played.
    layer->changeCustMood(1, 2);
    runFor(9.0f);
    const Look sad = seated();
    layer->changeCustMood(1, 3);
    runFor(2.0f);
    const Look angry = seated();
    EXPECT_TRUE(shows(sad, "face_sad.png"));
    EXPECT_FALSE(shows(sad, "face.png"));
    EXPECT_TRUE(shows(angry, "face_angry.png"));
    EXPECT_FALSE(shows(angry, "face_sad.png"));
    EXPECT_LT(warmth(sad), warmth(idle[0]));
    EXPECT_GT(warmth(angry), warmth(idle[0]));
    EXPECT_NE(sad, angry);
}

TEST_F(CustomerLooksTest, AHiddenSlotIsNotDrawn) {
    auto* chef =
        engine::SkeletonAnimation::createWithFile("Main Character.skel", "Main Character.atlas", 1);
    ASSERT_NE(chef, nullptr);
    chef->setPosition({300, 300});
    add(chef);
    chef->setAnimation(0, "Idle", true);
    step(2);
    ASSERT_TRUE(shows(lookOf(render(), "Main Character.skel"), "Ch-back.png"));
    HideSlot(chef, "Ch-back");
    HideSlotSubStr(chef, "face");
    step(2);
    const Look hidden = lookOf(render(), "Main Character.skel");
    EXPECT_FALSE(shows(hidden, "Ch-back.png"));
    EXPECT_TRUE(shows(hidden, "Ch-back1.png"));
    EXPECT_FALSE(shows(hidden, "face.png"));
    EXPECT_TRUE(shows(hidden, "head.png"));
    ShowSlot(chef, "Ch-back");
    step(1);
    EXPECT_TRUE(shows(lookOf(render(), "Main Character.skel"), "Ch-back.png"));
}

}  // namespace
