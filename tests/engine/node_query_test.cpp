/*
 * Runs selector strings such as "name=popup/frame=OkBtn.png" over a small node tree, and checks
 * the tree dumps, world boxes and tap points worked out from the same kind of nodes. The fixture
 * rebuilds its tree before each test, so a test may hide or rename nodes freely. Most queries go
 * through the inherited find helpers. Queries that need a table of what pictures show or nodes
 * hold call the engine's functions directly and pass the table in.
 */
#include "engine/node_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "support/harness.h"

namespace {

using engine::Node;
using engine::NodeSelector;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using engine::testing::HarnessTest;

// Poses as a sprite or a label without loading a picture: what it reports is whatever frame and
// text the test gave it. Both kinds report the class "Sprite".
class Pic : public Node {
public:
    ENGINE_CREATE_FUNC(Pic)
    static Pic* make(const std::string& frame, const std::string& text = "") {
        Pic* p = create();
        p->frame = frame;
        p->text = text;
        // The fixed size gives the 10 x 10 boxes that the dump and bounding box tests expect.
        p->setContentSize(Size(10, 10));
        return p;
    }
    const char* getClassName() const override { return "Sprite"; }
    std::string getDisplayFrameName() const override { return frame; }
    std::string getDisplayText() const override { return text; }
    std::string frame, text;
};

// Turns matches into readable names for comparison. Each Pic in the fixture has either a frame or
// a text, so joining the two gives just the one that is set.
std::vector<std::string> frames(const std::vector<Node*>& nodes) {
    std::vector<std::string> out;
    for (Node* n : nodes) out.push_back(n->getDisplayFrameName() + n->getDisplayText());
    return out;
}

// In draw order the tree is other, hidden, clear, popup, behind, panel, ok, label. The button lies
// two levels below the popup and the label three, so paths have levels to skip.
class NodeQueryTest : public HarnessTest {
protected:
    void SetUp() override {
        HarnessTest::SetUp();
        popup = Node::create();
        popup->setName("popup");
        popup->setGameClassName("ShopScreen");
        popup->setTag(1242);
        // The z of 10 puts the popup after the nodes at 1, 2 and 3. That is why other comes before
        // ok in the results, although it is added later.
        add(popup, 10);
        Pic* panel = Pic::make("panel.png");
        popup->addChild(panel, 0);
        ok = Pic::make("OkBtn.png");
        ok->setPosition(100, 100);
        panel->addChild(ok, 1);
        label = Pic::make("", "Play");
        ok->addChild(label);
        behind = Pic::make("shadow.png");
        // A negative z draws this node before its own parent, the panel.
        panel->addChild(behind, -1);
        other = Pic::make("OkBtn.png");  // outside the popup
        add(other, 1);
        hidden = Pic::make("res/hidden/Secret.png");
        hidden->setVisible(false);
        add(hidden, 2);
        clear = Pic::make("Ghost.png");
        // Still flagged visible, but fully transparent: the second way for a node not to show.
        clear->setOpacity(0);
        add(clear, 3);
    }
    Node* popup = nullptr;
    Pic *ok = nullptr, *label = nullptr, *behind = nullptr, *other = nullptr, *hidden = nullptr,
        *clear = nullptr;
};

TEST_F(NodeQueryTest, SingleStepsMatchFrameTextTagNameAndClass) {
    EXPECT_EQ(findAll("frame=OkBtn.png"), (std::vector<Node*>{other, ok}));  // draw order
    EXPECT_EQ(find("text=Play"), label);
    EXPECT_EQ(find("tag=1242"), popup);
    EXPECT_EQ(find("name=popup"), popup);
    EXPECT_EQ(find("popup"), popup);  // a bare word is a name
    EXPECT_EQ(find("class=ShopScreen"), popup);
    // The five are other, panel, ok, label and behind. The hidden and the transparent Pic are left
    // out, and the popup is no Pic.
    EXPECT_EQ(findAll("class=Sprite").size(), 5u);
    // With ~= a part of the value is enough: "la" lies inside "Play".
    EXPECT_EQ(find("text~=la"), label);
    EXPECT_EQ(find("frame=nothing.png"), nullptr);
}

TEST_F(NodeQueryTest, PathsMatchDescendantsAtAnyDepth) {
    // The step skips the panel between popup and button. The same frame outside the popup does not
    // match.
    EXPECT_EQ(findAll("name=popup/frame=OkBtn.png"), (std::vector<Node*>{ok}));
    EXPECT_EQ(findAll("tag=1242/frame=OkBtn.png/text=Play"), (std::vector<Node*>{label}));
    // Steps run from ancestor to descendant, so the reversed path finds nothing.
    EXPECT_TRUE(findAll("frame=OkBtn.png/name=popup").empty());
    EXPECT_EQ(frames(findAll("name=popup/class=Sprite")),
              (std::vector<std::string>{"shadow.png", "panel.png", "OkBtn.png", "Play"}));
}

TEST_F(NodeQueryTest, ShowsStepsMatchWhatAPictureShowsAPerson) {
    const std::string ok = "OK", backing = "Back";
    // Maps a frame name to what the picture shows, or to null when it shows nothing. It returns
    // pointers to the two strings above, which must outlive the queries.
    const engine::ShownName shows = [&](const std::string& frame) -> const std::string* {
        if (frame == "OkBtn.png") return &ok;
        if (frame == "panel.png" || frame == "res/hidden/Secret.png") return &backing;
        return nullptr;
    };
    Node* root = scene();
    // The local string ok hides the fixture's member of that name, hence this->ok.
    EXPECT_EQ(engine::findNodes(root, "shows=OK", true, shows),
              (std::vector<Node*>{other, this->ok}));
    EXPECT_EQ(engine::findNode(root, "name=popup/shows=OK/text=Play", true, shows), label);
    EXPECT_EQ(engine::findNode(root, "shows~=Ba", true, shows)->getDisplayFrameName(), "panel.png");
    // Hidden pictures stay hidden; a picture that shows nothing never matches.
    EXPECT_EQ(engine::findNodes(root, "shows=Back", true, shows).size(), 1u);
    // Passing false lets hidden nodes in, so Secret.png joins panel.png.
    EXPECT_EQ(engine::findNodes(root, "shows=Back", false, shows).size(), 2u);
    // The value is compared with what the table gives, not with the frame name itself.
    EXPECT_EQ(engine::findNode(root, "shows=shadow.png", true, shows), nullptr);
    // Without a table of what pictures show, the step matches nothing.
    EXPECT_EQ(find("shows=OK"), nullptr);
}

TEST_F(NodeQueryTest, HoldsStepsMatchWhatANodeHolds) {
    // Two plates that look alike, one holding a finished dish.
    const engine::HeldName holds = [&](const Node* n) {
        // Told apart by node, not by frame: other has the same picture but holds an empty string.
        return n == ok ? std::string("Ribs With Fries") : std::string();
    };
    Node* root = scene();
    EXPECT_EQ(engine::findNodes(root, "holds=Ribs With Fries", true, {}, holds),
              (std::vector<Node*>{ok}));
    EXPECT_EQ(engine::findNode(root, "holds~=Fries", true, {}, holds), ok);
    EXPECT_EQ(engine::findNode(root, "name=popup/holds=Ribs With Fries/text=Play", true, {}, holds),
              label);
    // A plain = needs the whole value, so "Ribs" does not match "Ribs With Fries".
    EXPECT_EQ(engine::findNode(root, "holds=Ribs", true, {}, holds), nullptr);
    popup->setVisible(false);
    EXPECT_EQ(engine::findNode(root, "holds=Ribs With Fries", true, {}, holds), nullptr);
    popup->setVisible(true);
    // Without a reader of what nodes hold, the step matches nothing.
    EXPECT_EQ(find("holds=Ribs With Fries"), nullptr);
}

TEST_F(NodeQueryTest, VisibilityFollowsAncestorsAndOpacity) {
    EXPECT_EQ(find("frame=res/hidden/Secret.png"), nullptr);
    EXPECT_EQ(findAllIncludingHidden("frame=Secret.png").size(), 1u);  // by file name too
    EXPECT_EQ(find("frame=Ghost.png"), nullptr);
    popup->setVisible(false);
    EXPECT_EQ(find("text=Play"), nullptr);
    // The label's own flag is untouched; its hidden ancestor three levels up decides.
    EXPECT_FALSE(engine::isNodeVisible(label));
    popup->setVisible(true);
    EXPECT_TRUE(engine::isNodeVisible(label));
}

TEST_F(NodeQueryTest, BadSelectorsMatchNothing) {
    EXPECT_FALSE(NodeSelector::parse("").valid);
    EXPECT_FALSE(NodeSelector::parse("colour=red").valid);
    EXPECT_FALSE(NodeSelector::parse("tag=abc").valid);
    // An invalid selector gives an empty result, not every node.
    EXPECT_TRUE(findAll("colour=red").empty());
    // A value with a slash stays one step.
    NodeSelector s = NodeSelector::parse("text=1/3/frame=a/b.png");
    ASSERT_TRUE(s.valid);
    // The text splits just before "frame=". The pieces "3" and "b.png" carry no key of their own,
    // so they stay in the value before them.
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[0].value, "1/3");
    EXPECT_EQ(s.steps[1].value, "a/b.png");
}

TEST_F(NodeQueryTest, DumpsShowTheTree) {
    ok->setName("ok");
    const std::string text = dumpTree();
    EXPECT_NE(text.find("Node(ShopScreen) tag=1242 name=\"popup\""), std::string::npos) << text;
    // The tag of -1 is what a node reports when none was set; z is the local order given to
    // addChild and gz the global one.
    EXPECT_NE(
        text.find(
            "      Sprite tag=-1 name=\"ok\" frame=\"OkBtn.png\" bbox=(100,100,10,10) visible=1"
            " opacity=255 z=1 gz=0"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("text=\"Play\""), std::string::npos);
    const std::string json = dumpTreeJson();
    EXPECT_EQ(json.front(), '{');
    EXPECT_NE(json.find("\"gameClass\":\"ShopScreen\""), std::string::npos);
    EXPECT_NE(json.find("\"frame\":\"OkBtn.png\""), std::string::npos);
    EXPECT_NE(json.find("\"children\":["), std::string::npos);
}

// A label's dump tells how it is set: size, box, overflow, colours.
TEST_F(NodeQueryTest, DumpsTellALabelsLook) {
    using engine::Color4B;
    engine::Label* l = engine::Label::createWithSystemFont("Tap", "", 30, Size(80, 30));
    l->setOverflow(engine::LabelOverflow::SHRINK);
    l->setTextColor(Color4B(253, 255, 53, 255));
    l->enableOutline(Color4B(255, 0, 0, 255), 1);
    l->setRotation(-20);
    add(l, 4);
    const std::string json = dumpTreeJson();
    // Matched as one unbroken string, so the order of the keys counts too. The outline lists its
    // four colour channels and then its width, 1.
    EXPECT_NE(json.find("\"rotation\":-20,\"font\":{\"size\":30,\"box\":[80,30],"
                        "\"overflow\":\"shrink\",\"colour\":[253,255,53,255],"
                        "\"outline\":[255,0,0,255,1]}"),
              std::string::npos)
        << json;
}

TEST_F(NodeQueryTest, WorldBoundingBoxAndTapUseIt) {
    // The popup and panel sit unscaled at the origin, so the world box equals the button's own.
    const Rect b = engine::worldBoundingBox(ok);
    EXPECT_TRUE(b.origin.equalsWithin(Vec2(100, 100), 1e-3f));
    EXPECT_EQ(b.size, Size(10, 10));
}

// A finger presses what shows of a node: a station standing past the
// screen's edge is pressed in the middle of its part on the screen.
TEST_F(NodeQueryTest, ATapPointIsTheCentreOfWhatShowsOnTheScreen) {
    const Rect screen(0, 0, 1136, 640);
    struct Case {
        const char* what;
        Vec2 at;  // the bottom-left corner of a 90 x 138 node
        Vec2 pressed;
    };
    // Past the bottom edge the node spans y -92 to 46. The part from 0 to 46 shows, so the press
    // is at y 23, with x at 139 + 45 = 184. In the corner case 1100 to 1136 and 600 to 640 show,
    // giving (1118, 620).
    const Case cases[] = {
        {"wholly on the screen", Vec2(100, 100), Vec2(145, 169)},
        {"past the bottom edge", Vec2(139, -92), Vec2(184, 23)},
        {"past the left edge", Vec2(-30, 100), Vec2(30, 169)},
        {"past the top right corner", Vec2(1100, 600), Vec2(1118, 620)},
        {"wholly off: its own centre", Vec2(100, -200), Vec2(145, -131)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = Pic::make("Stand.png");
        n->setContentSize(Size(90, 138));
        n->setPosition(c.at);
        add(n);
        EXPECT_TRUE(engine::tapPoint(n, screen).equalsWithin(c.pressed, 1e-3f))
            << engine::tapPoint(n, screen).x << "," << engine::tapPoint(n, screen).y;
    }
}

}  // namespace
