// The language check's least size: a label whose box shrinks its text under
// the least capital height fails in every language; one that reads at its
// size passes, and one still growing in is judged once it stands.
#include "language_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "support/harness.h"

namespace {

using namespace engine;

class LanguageCheckTest : public ::testing::Test, public engine::testing::Harness {
protected:
    void SetUp() override {
        boot();
        const std::string names = writablePath() + "names.txt";
        std::ofstream(names) << "# none\n";
        setenv("GAME_CHECK_LANGUAGES", names.c_str(), 1);
        holder = Node::create();
        holder->setPosition(300, 300);
        scene()->addChild(holder);
    }
    void TearDown() override {
        unsetenv("GAME_CHECK_LANGUAGES");
        shutdown();
    }
    // A label as the game makes one: centred, shrunk into its box.
    Label* label(const std::string& text, float size, Size box) {
        Label* l = Label::createWithSystemFont(
            text, "Arial Rounded MT Bold", size,
            LabelBox{box, TextHAlign::Center, TextVAlign::Center, LabelOverflow::SHRINK});
        holder->addChild(l);
        return l;
    }
    std::string faults() {
        std::string out;
        for (const std::string& f : host::languageFaults(scene(), Rect(0, 0, 1136, 640)))
            out += f + "\n";
        return out;
    }
    Node* holder = nullptr;
};

TEST_F(LanguageCheckTest, ALabelShrunkUnderTheLeastCapitalFails) {
    struct Case {
        const char* what;
        const char* text;
        float size;
        Size box;
        float parentScale;
        bool growing;  // its parent still growing in (a popup opening)
        Vec2 at;
        const char* fault;  // nullptr: passes
    };
    const Vec2 here(0, 0), offScreen(-2000, 0);
    const std::vector<Case> cases = {
        {"an English caption in its box", "Sign Out", 40, {50, 50}, 1, false, here, nullptr},
        {"a long word its box shrinks",
         "Déconnexion",
         40,
         {50, 50},
         1,
         false,
         here,
         "text=\"Déconnexion\": capitals"},
        {"the word broken over two lines", "Décon-\nnexion", 40, {50, 50}, 1, false, here, nullptr},
        {"a caption its parent draws small",
         "Play",
         20,
         {100, 30},
         0.3f,
         false,
         here,
         "text=\"Play\": capitals"},
        {"a small caption parked off the screen",
         "Déconnexion",
         40,
         {50, 50},
         1,
         false,
         offScreen,
         nullptr},
        {"a small caption on a popup still growing in",
         "Play",
         20,
         {100, 30},
         0.3f,
         true,
         here,
         nullptr},
        {"a count of digits drawn small",
         "1020/1050",
         30,
         {30, 30},
         1,
         false,
         here,
         "text=\"1020/1050\": capitals"},
        {"punctuation alone", "...", 30, {10, 10}, 1, false, here, nullptr},
    };
    for (const Case& c : cases) {
        holder->stopAllActions();
        holder->removeAllChildren();
        holder->setScale(c.parentScale);
        label(c.text, c.size, c.box)->setPosition(c.at);
        if (c.growing) holder->runAction(ScaleTo::create(0.3f, 1));
        const std::string found = faults();
        if (c.fault)
            EXPECT_NE(found.find(c.fault), std::string::npos) << c.what << ":\n" << found;
        else
            EXPECT_EQ(found, "") << c.what;
    }
}

TEST_F(LanguageCheckTest, CapitalsStandAtTheirDrawnSizeAndScale) {
    Label* big = label("H", 40, {});
    const float tall = host::labelCapitalOnScreen(big);
    EXPECT_NEAR(tall, big->getInkBounds().size.height, 0.5f);
    holder->setScale(0.5f);
    EXPECT_NEAR(host::labelCapitalOnScreen(big), tall / 2, 0.5f);
    holder->setScale(1);
    // A shrunk label stands at the size it is drawn, not the one asked for.
    Label* shrunk = label("Déconnexion", 40, {50, 50});
    EXPECT_LT(host::labelCapitalOnScreen(shrunk), tall / 3);
}

}  // namespace
