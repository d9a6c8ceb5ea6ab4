// The automation driver: how script lines read, how bad lines are reported,
// and what running them does to a small scene on the engine (no SDL).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "automation_driver.h"
#include "automation_script.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/file_utils.h"
#include "engine/gl_view.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/settings_store.h"
#include "support/temp_dir.h"

namespace {

using host::ScriptCommand;
using Kind = ScriptCommand::Kind;

// Parses a line expected to hold one good command. The checks are EXPECT, not ASSERT, because an
// ASSERT can only leave a function that returns void. A bad line therefore marks the test failed
// and the caller still gets a command to go on with.
ScriptCommand parseOne(const std::string& line) {
    const host::ParsedScript s = host::parseScript(line);
    EXPECT_TRUE(s.ok) << line << ": " << s.error;
    EXPECT_EQ(s.commands.size(), 1u) << line;
    // front() on an empty vector is undefined, so a line that yields no command gives a default
    // ScriptCommand instead.
    return s.commands.empty() ? ScriptCommand{} : s.commands.front();
}

// Each row is parsed alone and compared on three fields. A command that takes no selector or no
// time must leave those fields at "" and 0, and an expect without a number must carry the default
// timeout.
TEST(ScriptParse, LinesBecomeCommands) {
    struct Case {
        const char* line;
        Kind kind;
        const char* selector;
        float seconds;
    };
    // tap-on keeps the whole rest of the line as its selector, so "text=Play now" needs no quotes.
    // The expect commands split a final number off as seconds, and only quotes keep a number
    // inside the selector. The words after check-screen do not land in selector, which stays
    // empty.
    const Case cases[] = {
        {"wait 1.5", Kind::Wait, "", 1.5f},
        {"tap-on frame=Play.png", Kind::TapOn, "frame=Play.png", 0},
        {"tap-on text=Play now", Kind::TapOn, "text=Play now", 0},
        {"expect name=hub", Kind::Expect, "name=hub", host::kDefaultExpectSeconds},
        {"expect name=hub 2", Kind::Expect, "name=hub", 2},
        {"expect text=Level 5", Kind::Expect, "text=Level", 5},  // a trailing number is the timeout
        {"expect \"text=Level 5\"", Kind::Expect, "text=Level 5", host::kDefaultExpectSeconds},
        {"expect \"text=Level 5\" 0.5", Kind::Expect, "text=Level 5", 0.5f},
        {"expect-no class=Popup/tag=3 1", Kind::ExpectNo, "class=Popup/tag=3", 1},
        {"background 4", Kind::Background, "", 4},
        {"  quit  ", Kind::Quit, "", 0},
        {"back", Kind::Back, "", 0},
        {"check-screen", Kind::CheckScreen, "", 0},
        {"check-screen strict", Kind::CheckScreen, "", 0},
        {"check-screen kitchen", Kind::CheckScreen, "", 0},
    };
    for (const Case& c : cases) {
        const ScriptCommand cmd = parseOne(c.line);
        EXPECT_EQ(cmd.kind, c.kind) << c.line;
        EXPECT_EQ(cmd.selector, c.selector) << c.line;
        // FLOAT_EQ allows a few units in the last place, so a value read from text need not match
        // the literal bit for bit.
        EXPECT_FLOAT_EQ(cmd.seconds, c.seconds) << c.line;
    }
}

TEST(ScriptParse, ArgumentsOfTheOtherCommands) {
    // The kitchen's look adds what its stations hold to the screen check.
    EXPECT_EQ(parseOne("check-screen kitchen").number, 1);
    EXPECT_EQ(parseOne("check-screen").number, 0);
    // Five numbers in order: start x and y, end x and y, then seconds. Coordinates may be negative
    // or fractional, unlike a wait, whose seconds may not be negative.
    ScriptCommand c = parseOne("drag 10 20.5 -30 40 0.25");
    EXPECT_EQ(c.kind, Kind::Drag);
    EXPECT_FLOAT_EQ(c.x, 10);
    EXPECT_FLOAT_EQ(c.y, 20.5f);
    EXPECT_FLOAT_EQ(c.x2, -30);
    EXPECT_FLOAT_EQ(c.y2, 40);
    EXPECT_FLOAT_EQ(c.seconds, 0.25f);

    // The sign chooses the command: "+3600" and "-60" move the clock by that much, while a bare
    // number sets it. A plus sign is therefore not decoration, and "clock 3600" would mean
    // something else.
    c = parseOne("clock +3600");
    EXPECT_EQ(c.kind, Kind::ClockAdvance);
    EXPECT_EQ(c.clock, 3600);
    c = parseOne("clock -60");
    EXPECT_EQ(c.kind, Kind::ClockAdvance);
    EXPECT_EQ(c.clock, -60);
    // 4102444800 is above 2147483647, the largest signed 32-bit value, so the field and the parser
    // both have to work in 64 bits.
    c = parseOne("clock 4102444800");  // past 2038
    EXPECT_EQ(c.kind, Kind::ClockSet);
    EXPECT_EQ(c.clock, 4102444800);

    // The value is the rest of the line after the type, inner space included, without quotes. It
    // is kept as text here beside its type name.
    c = parseOne("setting set PlayerName string Chef Anna");
    EXPECT_EQ(c.kind, Kind::SettingSet);
    EXPECT_EQ(c.name, "PlayerName");
    EXPECT_EQ(c.type, "string");
    EXPECT_EQ(c.text, "Chef Anna");
    c = parseOne("setting get Coins");
    EXPECT_EQ(c.kind, Kind::SettingGet);
    EXPECT_EQ(c.name, "Coins");

    // Everything after the word host is kept as one string and is not split further, so the
    // meaning of the words is left to the target that receives them.
    c = parseOne("host purchase decline");
    EXPECT_EQ(c.kind, Kind::Host);
    EXPECT_EQ(c.text, "purchase decline");

    // The parser keeps the file name as written. Adding an extension to a name without one shows
    // up only when the script runs, as the shots test further down checks.
    EXPECT_EQ(parseOne("screenshot hub-1.png").name, "hub-1.png");

    c = parseOne("memory after-donut");
    EXPECT_EQ(c.kind, Kind::Memory);
    EXPECT_EQ(c.name, "after-donut");
    EXPECT_EQ(parseOne("screen-checks off").number, 0);
    EXPECT_EQ(parseOne("screen-checks on").number, 1);
}

TEST(ScriptParse, CommentsAndBlankLinesKeepLineNumbers) {
    const host::ParsedScript s = host::parseScript("# start\n\nwait 1\n   # indented\r\ntap 1 2\n");
    ASSERT_TRUE(s.ok) << s.error;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_EQ(s.commands[1].line, 5);
}

// Each bad line must stop the parse, name its line and give a reason. The reasons are matched as
// substrings, so the wording around them may change but the quoted part may not.
TEST(ScriptParse, BadLinesNameTheirLineAndWhy) {
    struct Case {
        const char* line;
        const char* why;
    };
    // Limits are checked while parsing: 3600 s for wait and the expects, 1e9 s for background.
    // Seconds are floats, so 1e39, above the float maximum of about 3.4e38, counts as not a
    // number. For a float setting, 1e39 and 1e-40 are instead reported as out of range, while a
    // double setting fails only past the double's own range, as with 1e999. Columns count from 1:
    // "tap-on frame=" is 13 characters, so the byte after it is at column 14.
    const Case cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"wait", "usage: wait SECONDS"},
        {"wait soon", "not a number: 'soon'"},
        {"wait -1", "must not be negative"},
        {"wait nan", "not a number"},
        {"wait 1e9", "1e+09 s is longer than a script can run (at most 3600 s)"},
        {"wait 3600.5", "longer than a script can run"},
        {"wait inf", "not a number"},
        {"wait 1e39", "not a number"},
        {"expect class=Title 1e9", "longer than a script can run"},
        {"expect-no class=Title 4000", "longer than a script can run"},
        {"background 2e9", "longer than a script can run (at most 1e+09 s)"},
        {"tap 1", "usage: tap X Y"},
        {"tap-px 1", "usage: tap-px X Y"},
        {"tap-on", "a selector is needed"},
        {"tap-on tag=abc", "bad selector"},
        {"expect \"text=open", "unclosed quote"},
        {"screenshot ../outside", "bad file name"},
        {"dump /etc/passwd", "bad file name"},
        {"screenshot a b", "a single file name"},
        {"memory", "a single file name"},
        {"screen-checks", "usage: screen-checks on|off"},
        {"screen-checks maybe", "usage: screen-checks on|off"},
        {"clock tomorrow", "not a whole number"},
        {"setting set Coins int lots", "not an int"},
        {"setting set Coins int 99999999999", "not an int"},
        {"setting set Music bool yes", "not a bool"},
        {"setting set Volume real 1", "unknown type 'real'"},
        {"setting set k float 1e-40", "out of range for a float"},
        {"setting set k float 1e39", "out of range for a float"},
        {"setting set k double 1e999", "not a number"},
        {"setting set k double 1e-400", "not a number"},
        {"setting set k double nan", "not a number"},
        {"setting drop Coins", "usage: setting get"},
        {"host", "usage: host"},
        {"quit now", "takes no arguments"},
        {"back twice", "takes no arguments"},
        {"tap-on \"frame=A.png", "tap-on: unclosed quote in \"frame=A.png"},
        {"tap-on frame=A.png\"", "unclosed quote in frame=A.png\""},
        {"expect frame=A.png\" 2", "unclosed quote in frame=A.png\""},
        // Bytes that are no text are named, not echoed.
        {"tap-on frame=\x1b[2J", "not text: byte 0x1B at column 14"},
        {"wait \xff\xfe", "not text: byte 0xFF at column 6"},
        {"wait 1\x01", "not text: byte 0x01 at column 7"},
        {"check-screen all", "usage: check-screen [strict|kitchen]"},
        {"end", "end: no until before it"},
        {"until name=x 1\nend\nend", "end: no until before it"},
        {"until name=x 1\nwait 1", "until: no end after it"},
        {"end now", "takes no arguments"},
    };
    for (const Case& c : cases) {
        const host::ParsedScript s = host::parseScript(std::string("wait 1\n# x\n") + c.line);
        EXPECT_FALSE(s.ok) << c.line;
        // The line at fault: an end with no until is the last, an until
        // with no end its own.
        const std::string text = c.line;
        const int lines = int(std::count(text.begin(), text.end(), '\n'));
        EXPECT_EQ(s.errorLine,
                  text.rfind("until", 0) == 0 && !text.ends_with("end") ? 3 : 3 + lines)
            << c.line;
        EXPECT_NE(s.error.find(c.why), std::string::npos) << c.line << " -> " << s.error;
    }
}

// Ticks the director like the host does and records the lifecycle calls.
class FakeTarget : public host::DriverTarget {
public:
    // One call is one frame of exactly 1/60 s, whatever the real time. Tests can thus turn script
    // seconds into frame counts, such as 2.5 s into 150 frames, and run as fast as the machine
    // allows.
    void stepFrame() override {
        ++frames;
        engine::Director::getInstance()->tick(1.0f / 60.0f);
    }
    // Reports success without writing a picture. Tests read the path from calls, so what they
    // check is the file name and folder the driver chose.
    bool screenshot(const std::string& path, std::string&) override {
        calls.push_back("shot " + path);
        return true;
    }
    void enterBackground() override { calls.push_back("background"); }
    void enterForeground() override { calls.push_back("foreground"); }
    // Refuses each command with a fixed reason. That is enough to show that the line reaches the
    // target unchanged and that the target's reason ends up in the script's error.
    bool hostCommand(const std::string& line, std::string& error) override {
        calls.push_back("host " + line);
        error = "refused";
        return false;
    }
    bool isEnding() const override { return false; }
    // The map is searched with find rather than operator[], which would insert an entry and cannot
    // be used in a const method. A node that was not registered gives an empty string.
    std::string heldPicture(const engine::Node* node) const override {
        const auto it = held.find(node);
        return it == held.end() ? std::string() : it->second;
    }

    bool takesEveryTouch(const engine::Node* node) const override { return takers.count(node) > 0; }
    // With no function set, a default TouchRefusal is returned, which the driver takes as no
    // refusal. Tests that do not care about refusals can leave refuse empty.
    host::TouchRefusal touchRefusal(const engine::Node* node) const override {
        return refuse ? refuse(node) : host::TouchRefusal{};
    }

    // Counts on over all runs of a test, so a test that runs several scripts notes the value
    // before a run and compares the difference.
    int frames = 0;
    std::vector<std::string> calls;
    // Both containers key on the node's address and do not own the node. An entry means something
    // only while that node is alive, so each test fills them for nodes its own scene holds.
    std::map<const engine::Node*, std::string> held;                // what heldPicture answers
    std::set<const engine::Node*> takers;                           // what takesEveryTouch answers
    std::function<host::TouchRefusal(const engine::Node*)> refuse;  // what touchRefusal answers
};

// Gives each test a fresh director, a scene with one button, and a listener that records touches.
// A test changes the scene or the fake target, passes script text to run(), then looks at the
// error, touches, target.calls, out or the clock. These keep their contents between runs within a
// test, which is why some tests clear them.
class DriverRun : public ::testing::Test {
protected:
    // The writable path is set before the old settings store is dropped, so that a store made
    // later in the test works in the temporary folder and not with values left by an earlier test.
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        engine::SettingsStore::destroyInstance();
        engine::Director* d = engine::Director::getInstance();
        d->reset();
        // The view is 2272x1280 and the design size 1136x640. Both sides have the ratio 2, so one
        // design unit is two screenshot pixels and no part of the design is cut off. The tap-px
        // tests depend on this factor.
        auto* view = engine::GLView::createWithRect("test", engine::Rect(0, 0, 2272, 1280));
        view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
        d->setOpenGLView(view);
        scene = engine::Scene::create();
        button = engine::LayerColor::create(engine::Color4B{255, 0, 0, 255}, 100, 50);
        button->setName("button");
        // The position is the lower left corner of the 100x50 layer. It covers x 200 to 300 and y
        // 300 to 350, and its centre is (250, 325), the point that many tests and messages below
        // quote.
        button->setPosition(200, 300);
        scene->addChild(button);
        // The listener does no hit test: a tap anywhere is recorded, even one that misses the
        // button. Returning true claims the touch, which is what makes the release arrive too. One
        // tap therefore adds two points, and the tests count taps as touches.size() of 2 or 4.
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            touches.push_back(t->getLocation());
            return true;
        };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event*) {
            touches.push_back(t->getLocation());
            if (answer)
                answer();
            else
                button->setVisible(false);  // a tap closes it
        };
        d->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
        d->runWithScene(scene);
        // One frame is run before the script starts, so its first line meets a scene that is
        // already running. This tick goes straight to the director and is not counted in
        // target.frames.
        d->tick(1.0f / 60.0f);
    }
    // The director and the settings store are singletons that outlive the fixture. Dropping them
    // here keeps a test's nodes, listeners and settings from reaching the next test, and it
    // happens before the members, the temporary folder among them, are destroyed.
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::SettingsStore::destroyInstance();
    }

    // Builds a new driver for each script, so what a driver remembers, such as screen-checks off
    // or a screen already checked, ends with the call. Line numbers start at 1 again as well. The
    // scene, clock, output and target carry over. A parse failure is passed on too and comes back
    // through error like a failure while running.
    bool run(const std::string& text, std::string& error) {
        host::AutomationDriver driver(target, clock, dir.path(), out);
        return driver.run(host::parseScript(text), error);
    }

    test_support::TempDir dir;
    FakeTarget target;
    // Starts at second 1000 and moves only when told to, so the expected wall clock times below
    // are plain sums on that number.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(1000);
    std::ostringstream out;
    engine::Scene* scene = nullptr;
    engine::Node* button = nullptr;
    std::vector<engine::Vec2> touches;
    // While this is empty a release hides the button. Setting it replaces that, so the button
    // stays visible for the next tap.
    std::function<void()> answer;  // what a tap's release does, else it hides the button
};

TEST_F(DriverRun, TapsHitTheCentreInDesignUnits) {
    // The frame is twice the design size: the button's centre (250, 325) in
    // design units (origin bottom left) is pixel (500, 1280 - 650) of a
    // screenshot (origin top left).
    for (const char* tap : {"tap-on name=button", "tap 250 325", "tap-px 500 630"}) {
        SCOPED_TRACE(tap);
        // The previous round's tap hid the button, and tap-on finds only visible nodes, so it is
        // shown again. The recorded points are cleared to keep the count at one tap.
        button->setVisible(true);
        touches.clear();
        std::string error;
        // A timeout of 0 gives the button no further time to vanish, so the release must already
        // have been delivered when the tap line is done.
        ASSERT_TRUE(run(std::string(tap) + "\nexpect-no name=button 0", error)) << error;
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_NEAR(touches[0].x, 250, 0.01);
        EXPECT_NEAR(touches[0].y, 325, 0.01);
    }
}

TEST_F(DriverRun, TapPixelTakesAScreenshotPointWithTheOriginTopLeft) {
    // The frame is twice the design size: the button's centre (250, 325) in
    // design units is pixel (500, 1280 - 650) from the top left.
    std::string error;
    // By hand: x is 500 / 2 = 250, and y is (1280 - 630) / 2 = 325. Without the flip of the y
    // axis, 630 would come out as 315, still on the button, so the exact point is checked below
    // and not just that the button closed.
    ASSERT_TRUE(run("tap-px 500 630\nexpect-no name=button 0", error)) << error;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_NEAR(touches[0].x, 250, 0.01);
    EXPECT_NEAR(touches[0].y, 325, 0.01);
}

TEST_F(DriverRun, FailedLinesReportTheirNumber) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"wait 0.1\nexpect name=missing 0.5",
         "script line 2: expect name=missing: no visible node"},
        {"expect-no name=button 0.1", "script line 1: expect-no name=button: a visible node still"},
        {"\ntap-on name=nothing", "script line 2: tap-on name=nothing: no visible node matches"},
        {"host online off", "script line 1: host online off: refused"},
        {"wait 1\nwiat 2", "script line 2: unknown command 'wiat'"},
        {"wait 0.1\nwait 1e9", "script line 2: wait: 1e+09 s is longer than a script can run"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(run(c.script, error)) << c.script;
        // rfind with position 0 can match only at the very start, so this is a test for a prefix.
        // The messages may go on after the quoted part. The same form is used in many tests below.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST_F(DriverRun, BackSendsThePhonesBackKey) {
    std::vector<engine::EventKeyboard::KeyCode> keys;
    auto* listener = engine::EventListenerKeyboard::create();
    // Only the release is listened for, and the list must hold exactly one BACK. A key sent twice,
    // or pressed but not released, fails the comparison.
    listener->onKeyReleased = [&keys](engine::EventKeyboard::KeyCode key, engine::Event*) {
        keys.push_back(key);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        listener, 1);
    std::string error;
    ASSERT_TRUE(run("back", error)) << error;
    EXPECT_EQ(keys,
              (std::vector<engine::EventKeyboard::KeyCode>{engine::EventKeyboard::KeyCode::BACK}));
}

TEST_F(DriverRun, CheckScreenFailsNamingWhatCoversALabel) {
    std::string error;
    // The scene with only the button passes first, which shows that the failure after the label is
    // added comes from the label and not from the fixture.
    ASSERT_TRUE(run("check-screen", error)) << error;
    auto* label = engine::Label::createWithSystemFont("Coins 10", "", 20, engine::Size(80, 20));
    // A label is placed by its centre, so the 80x20 text sits in the middle of the 100x50 button
    // and is covered completely.
    label->setPosition(250, 325);
    scene->addChild(label, -1);  // drawn under the opaque red button
    EXPECT_FALSE(run("wait 0.1\ncheck-screen", error));
    EXPECT_EQ(error.rfind("script line 2: check-screen: 1 fault(s)", 0), 0u) << error;
    EXPECT_NE(error.find("text=\"Coins 10\" at ("), std::string::npos) << error;
    EXPECT_NE(error.find(") is covered by LayerColor name=button"), std::string::npos) << error;
}

TEST_F(DriverRun, EachScreenIsCheckedBeforeItsFirstTouch) {
    auto* label = engine::Label::createWithSystemFont("Coins 10", "", 20, engine::Size(80, 20));
    label->setPosition(250, 325);
    scene->addChild(label, -1);  // drawn under the opaque red button
    std::string error;
    EXPECT_FALSE(run("wait 0.1\ntap 10 10", error));
    EXPECT_EQ(error.rfind("script line 2: the screen it touches, checked first: check-screen: 1 "
                          "fault(s)",
                          0),
              0u)
        << error;
    // No point was recorded, so the check came before the touch was sent and the failure kept it
    // from the game.
    EXPECT_TRUE(touches.empty());
    // `screen-checks off` (a script that measures rather than looks) lets the
    // touch through, until `on`; a check asked for still runs.
    EXPECT_FALSE(run("screen-checks off\ncheck-screen", error));
    // Each run has its own driver, so the checks must be switched off again in this script before
    // switching them on means anything.
    EXPECT_FALSE(run("screen-checks off\nscreen-checks on\ntap 10 10", error));
    EXPECT_TRUE(touches.empty());
    ASSERT_TRUE(run("screen-checks off\ntap 10 10", error)) << error;
    EXPECT_FALSE(touches.empty());
    // A sound screen is checked once; a popup opening makes a new screen.
    label->setPosition(600, 100);
    ASSERT_TRUE(run("tap 10 10\ntap 10 10", error)) << error;
    auto* popup = engine::Node::create();
    // The game class name is what the driver reports as the screen, as the last check of this test
    // shows. Adding a node with a new one makes a screen that has not been judged yet.
    popup->setGameClassName("GiftPopup");
    scene->addChild(popup, 5);
    auto* title = engine::Label::createWithSystemFont("Gift", "", 20, engine::Size(80, 20));
    title->setPosition(600, 100);
    popup->addChild(title);  // over the other label
    EXPECT_FALSE(run("tap 10 10\nwait 0.1\ntap 10 10", error));
    EXPECT_EQ(error.rfind("script line 1: the screen it touches", 0), 0u) << error;
    EXPECT_NE(error.find("screen GiftPopup"), std::string::npos) << error;
}

// One order bubble on the kitchen, then a second one with the same game
// class: the second is a new screen, judged before the next touch.
TEST_F(DriverRun, AnOrderThatComesLaterIsCheckedBeforeTheNextTouch) {
    auto* label = engine::Label::createWithSystemFont("Coins 10", "", 20, engine::Size(80, 20));
    label->setPosition(600, 100);
    scene->addChild(label);
    auto addBubble = [this](const engine::Vec2& at, bool overLabel) {
        auto* bubble = engine::Node::create();
        bubble->setGameClassName("CustPopup");
        bubble->setPosition(at);
        scene->addChild(bubble, 5);
        auto* dish = engine::LayerColor::create(engine::Color4B{255, 255, 255, 255}, 40, 30);
        dish->setName("OrderDish");
        bubble->addChild(dish);
        if (overLabel) {
            auto* name = engine::Label::createWithSystemFont("Pie", "", 20, engine::Size(80, 20));
            // A child's position is relative to its parent, so the bubble's own position is taken
            // off. For a bubble at (300, 400) this gives (300, -300), which puts the name at (600,
            // 100) in the scene, right on the label.
            name->setPosition(engine::Vec2(600, 100) - at);
            bubble->addChild(name);
        }
    };
    addBubble({100, 400}, false);
    // The second bubble arrives after 0.05 s, about three frames, so the wait of 0.2 s is long
    // enough for it to be there before the second tap. The inner function holds addBubble by
    // reference, which is sound only because the action fires while this test body is still
    // running.
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f),
                                              engine::CallFunc::create([&addBubble] {
                                                  addBubble({300, 400}, true);
                                              })));
    std::string error;
    EXPECT_FALSE(run("tap 10 10\nwait 0.2\ntap 10 10", error));
    EXPECT_EQ(error.rfind("script line 3: the screen it touches, checked first", 0), 0u) << error;
    EXPECT_EQ(touches.size(), 2u);  // the first tap only
}

TEST_F(DriverRun, MemoryPrintsTheProcesssMemoryUnderItsName) {
    std::string error;
    ASSERT_TRUE(run("memory after-map", error)) << error;
    // The heap reads 0 under AddressSanitizer, whose allocator malloc's
    // counts do not see.
    EXPECT_TRUE(std::regex_match(out.str(), std::regex("memory after-map: rss [1-9][0-9]* KB, peak "
                                                       "[1-9][0-9]* KB, heap [0-9]+ KB, "
                                                       "plist cache [0-9]+ KB, mapped files "
                                                       "[1-9][0-9]* KB, anonymous [1-9][0-9]* "
                                                       "KB, malloc free [0-9]+ KB\n")))
        << out.str();
}

// A coin flying over a label is left out of the check before an input; the
// script's own check-screen still judges it.
TEST_F(DriverRun, TheCheckBeforeATouchLeavesOutPiecesInFlight) {
    auto* label = engine::Label::createWithSystemFont("COMBO", "", 20, engine::Size(80, 20));
    label->setPosition(600, 100);
    scene->addChild(label);
    auto* coin = engine::LayerColor::create(engine::Color4B{255, 200, 0, 255}, 120, 60);
    coin->setPosition(560, 70);
    scene->addChild(coin, 2);
    // The move goes nowhere but lasts 1 s, so the coin counts as moving while it stays over the
    // label. The delay after it keeps an action running once the move is over, which shows that it
    // is motion, not just a running action, that excuses a piece from the check.
    coin->runAction(engine::Sequence::create(engine::MoveBy::create(1, engine::Vec2(0, 0)),
                                             engine::DelayTime::create(5)));
    std::string error;
    ASSERT_TRUE(run("wait 0.2\ntap 10 10", error)) << error;
    EXPECT_FALSE(run("check-screen", error));
    EXPECT_NE(error.find("covered by LayerColor"), std::string::npos) << error;
    // Landed over the label and still there: the touch's check fails.
    EXPECT_FALSE(run("wait 1\ntap 10 10", error));
    EXPECT_EQ(error.rfind("script line 2: the screen it touches, checked first", 0), 0u) << error;
}

TEST_F(DriverRun, TapOnFailsOnAMatchOutsideTheScreen) {
    auto* far = engine::LayerColor::create(engine::Color4B{0, 0, 255, 255}, 100, 50);
    far->setName("far");
    far->setPosition(1300, 300);  // a shop card before its strip is scrolled
    scene->addChild(far);
    std::string error;
    // The layer covers x 1300 to 1400 on a screen 1136 wide, so no part of it shows and there is
    // no point to press. The message gives its centre, (1300 + 50, 300 + 25).
    EXPECT_FALSE(run("tap-on name=far", error));
    EXPECT_EQ(error.rfind("script line 1: tap-on name=far: its first visible match (LayerColor "
                          "name=far) has its centre (1350,325) outside the screen",
                          0),
              0u)
        << error;
    EXPECT_TRUE(touches.empty());
    far->setPosition(1000, 500);
    ASSERT_TRUE(run("tap-on name=far", error)) << error;
    EXPECT_EQ(touches.size(), 2u);
    // A station standing past the bottom edge, its centre below the screen:
    // pressed in the middle of what shows of it.
    touches.clear();
    // The layer now covers y -40 to 10, and only 0 to 10 is on the screen. Its own centre would be
    // at -15, so the press goes to the middle of the strip that shows, at y 5, with x unchanged at
    // 450.
    far->setPosition(400, -40);
    ASSERT_TRUE(run("tap-on name=far", error)) << error;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_NEAR(touches[0].x, 450, 0.01);
    EXPECT_NEAR(touches[0].y, 5, 0.01);
}

TEST_F(DriverRun, TapOnFailsUnderAScreenThatTakesTheTouch) {
    // A level select opened by itself over the map: drawn over the button,
    // it takes every touch, so the tap would press what it shows there.
    auto* select = engine::Layer::create();
    select->setName("select");
    scene->addChild(select, 5);
    // The fake target answers for the driver here: being in this set is what makes the layer take
    // each touch. Its place in the scene then decides whether it stands in the button's way.
    target.takers.insert(select);
    std::string error;
    EXPECT_FALSE(run("wait 0.1\ntap-on name=button", error));
    EXPECT_EQ(error,
              "script line 2: tap-on name=button: its first visible match (LayerColor "
              "name=button) has its centre (250,325) under Layer name=select, which takes every "
              "touch while it shows: close it first");
    EXPECT_TRUE(touches.empty());
    // Hidden, it still takes the touches handed to it.
    select->setVisible(false);
    EXPECT_FALSE(run("tap-on name=button", error));
    // Drawn under the button, or holding it, it takes nothing meant for it.
    select->setVisible(true);
    select->setLocalZOrder(-1);
    ASSERT_TRUE(run("tap-on name=button", error)) << error;
    EXPECT_EQ(touches.size(), 2u);
    button->setVisible(true);
    // Nodes are reference counted and the parent holds a reference. Taking the button out would
    // drop it and could free the button before it has a new parent, so an extra reference is held
    // over the move and given back afterwards.
    button->retain();
    button->removeFromParent();
    select->addChild(button);
    button->release();
    // The layer is again drawn over the rest of the scene, as when it blocked the tap. The
    // difference is that the button is now inside it, so this tap must go through.
    select->setLocalZOrder(5);
    ASSERT_TRUE(run("tap-on name=button", error)) << error;
    EXPECT_EQ(touches.size(), 4u);
}

TEST_F(DriverRun, TapOnWaitsForItsMatchToTakeTouches) {
    // The game drops a touch on the button while it runs an action (a popup
    // opening): the tap-on runs frames until it takes one, says so, and taps.
    button->runAction(engine::DelayTime::create(0.5f));
    target.refuse = [this](const engine::Node* n) -> host::TouchRefusal {
        // The second field, true, marks a refusal that will pass, which the driver waits out. With
        // false it would be taken as lasting and the line would fail at once.
        if (n == button && n->getNumberOfRunningActions() > 0) return {"it opens", true};
        return {};
    };
    std::string error;
    ASSERT_TRUE(run("wait 0.1\ntap-on name=button", error)) << error;
    EXPECT_EQ(touches.size(), 2u);
    const std::string log = out.str();
    EXPECT_NE(log.find("script line 2: tap-on name=button: waited 0.4"), std::string::npos) << log;
    EXPECT_NE(log.find(" frames) for it to take touches: it opens\n"), std::string::npos) << log;
    // Taking touches at once, it is tapped at once and nothing is said.
    out.str("");
    button->setVisible(true);
    const int before = target.frames;
    ASSERT_TRUE(run("tap-on name=button", error)) << error;
    // Two frames is the cost of the tap alone. A larger difference would mean that the driver
    // waited although the button took touches from the start.
    EXPECT_EQ(target.frames - before, 2);
    EXPECT_EQ(out.str().find("waited"), std::string::npos) << out.str();
}

TEST_F(DriverRun, ATapOnThatStartsNothingSaysSo) {
    // What the game does as the tap is released, and what the line says:
    // nothing, or only the tapped node's own short squash, is told on
    // stdout; anything else a player would see, or a stored change, is not.
    engine::Node* other = engine::LayerColor::create(engine::Color4B{0, 0, 255, 255}, 50, 50);
    other->setPosition(600, 300);
    scene->addChild(other);
    engine::Label* label = engine::Label::createWithSystemFont("Tap", "Arial", 20);
    label->setPosition(600, 500);
    scene->addChild(label);
    struct Case {
        const char* what;
        std::function<void()> answer;
        const char* said;  // null: nothing said
    };
    // Only the first two rows count as nothing happening. The squash, 0.1 + 0.2 s of scaling that
    // ends at 1.0, leaves the button as it was. The neighbouring rows mark the edge: a short move,
    // a long fade, or a delay with a call behind it all count as an answer, even on the tapped
    // node itself.
    const Case cases[] = {
        {"nothing", [] {}, "started nothing: no action,"},
        {"its own squash",
         [this] {
             button->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.2f),
                                                        engine::ScaleTo::create(0.2f, 1.0f)));
         },
         "started nothing but a short motion of its own (a squash, a shake): no other action,"},
        {"a short move of its own",
         [this] { button->runAction(engine::MoveBy::create(0.2f, engine::Vec2(5, 0))); }, nullptr},
        {"a long fade of its own", [this] { button->runAction(engine::FadeOut::create(1)); },
         nullptr},
        {"another node's fade", [other] { other->runAction(engine::FadeOut::create(0.2f)); },
         nullptr},
        {"an answer that waits",
         [this] {
             button->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                        engine::CallFunc::create([] {})));
         },
         nullptr},
        {"a node hidden", [other] { other->setVisible(false); }, nullptr},
        {"a label's text", [label] { label->setString("Tapped"); }, nullptr},
        {"a node moved", [other] { other->setPosition(610, 300); }, nullptr},
        {"a node added", [this] { scene->addChild(engine::Node::create()); }, nullptr},
        {"a setting stored",
         [] { engine::SettingsStore::getInstance()->setIntegerForKey("Tapped", 1); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one scene, so what the last row changed is put back first. Otherwise an
        // action still running or a label already reading "Tapped" could hide, or pass for, the
        // effect of this row.
        button->stopAllActions();
        other->stopAllActions();
        other->setVisible(true);
        other->setPosition(600, 300);
        label->setString("Tap");
        answer = c.answer;
        out.str("");
        std::string error;
        // The second line taps the same point by coordinates and so sets off the same answer. It
        // is there to show that plain tap gives no verdict, which is checked at the end of the
        // loop.
        ASSERT_TRUE(run("tap-on name=button\ntap 250 325", error)) << error;
        const std::string log = out.str();
        const std::string line = "script line 1: tap-on name=button: the tap on ";
        if (c.said) {
            EXPECT_NE(log.find(line), std::string::npos) << log;
            EXPECT_NE(log.find(c.said), std::string::npos) << log;
        } else {
            // For these rows only the verdict must be missing. The whole log is printed on
            // failure, so that a wrong one can be read.
            EXPECT_EQ(log.find("started nothing"), std::string::npos) << log;
        }
        // `tap X Y` says nothing either way.
        EXPECT_EQ(log.find("script line 2"), std::string::npos) << log;
    }
}

TEST_F(DriverRun, TapOnFailsWhereTheGameTakesNoTouch) {
    // What the game answers for the button, the frames the line runs, and
    // how it fails: a lasting rule at once, a moment that outlasts the wait
    // after it, a covered match by its cover without waiting.
    struct Case {
        host::TouchRefusal refusal;
        bool covered;
        int frames;
        const char* error;
    };
    // A refusal is a reason and whether it will pass. A lasting one fails with no frame run. A
    // passing one is waited on for 3 s, which is 180 frames at 60 a second. In the third row the
    // cover is found first, so the same passing refusal costs no frames.
    const Case cases[] = {
        {{"locked, for good", false},
         false,
         0,
         "script line 1: tap-on name=button: the game takes no touch on its first visible match "
         "(LayerColor name=button): locked, for good"},
        {{"an entry that never ends", true},
         false,
         180,
         "script line 1: tap-on name=button: the game takes no touch on its first visible match "
         "(LayerColor name=button) within 3 s: an entry that never ends"},
        {{"an entry that never ends", true},
         true,
         0,
         "script line 1: tap-on name=button: its first visible match (LayerColor name=button) has "
         "its centre (250,325) under Layer name=cover, which takes every touch while it shows: "
         "close it first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        target.refuse = [&](const engine::Node* n) {
            return n == button ? c.refusal : host::TouchRefusal{};
        };
        // The cover is not removed after its round and would block the button in later ones. The
        // covered row therefore has to stay the last in the table.
        if (c.covered) {
            auto* cover = engine::Layer::create();
            cover->setName("cover");
            scene->addChild(cover, 5);
            target.takers.insert(cover);
        }
        out.str("");
        const int before = target.frames;
        std::string error;
        EXPECT_FALSE(run("tap-on name=button", error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(target.frames - before, c.frames);
        EXPECT_TRUE(touches.empty());
        // Both sides are true or both false: the log speaks of waiting exactly when frames were
        // run, also when the wait ended in a failure.
        EXPECT_EQ(out.str().find("waited") == std::string::npos, c.frames == 0) << out.str();
    }
}

TEST_F(DriverRun, TapOnFailsOnARowItsScrollViewHides) {
    // A list 200 high showing its top rows; its fourth row lies below the view.
    auto* list = engine::ScrollView::create();
    list->setDirection(engine::ScrollView::Direction::VERTICAL);
    list->setClippingEnabled(true);
    list->setContentSize(engine::Size(300, 200));
    list->setInnerContainerSize(engine::Size(300, 400));
    list->setPosition(engine::Vec2(400, 300));
    scene->addChild(list);
    for (int i = 0; i < 4; ++i) {
        auto* row = engine::LayerColor::create(engine::Color4B{0, 0, 255, 255}, 300, 90);
        row->setName("row" + std::to_string(i));
        // Rows sit at y 300, 200, 100 and 0 in the inner container, from the top down. With the
        // container moved to -200 and the list at 300, that is 400, 300, 200 and 100 on the
        // screen. The view spans 300 to 500, so row3, centred at (400 + 150, 100 + 45), lies below
        // it.
        row->setPosition(0, 300 - 100 * i);
        list->getInnerContainer()->addChild(row);
    }
    list->setInnerContainerPosition(engine::Vec2(0, -200));  // rows 0 and 1 in view
    std::string error;
    EXPECT_FALSE(run("tap-on name=row3", error));
    EXPECT_EQ(error.rfind("script line 1: tap-on name=row3: its first visible match (LayerColor "
                          "name=row3) has its centre (550,145) outside its ScrollView",
                          0),
              0u)
        << error;
    EXPECT_TRUE(touches.empty());
    // A row in view is tapped (the list itself takes the touch).
    ASSERT_TRUE(run("tap-on name=row1", error)) << error;
    // Clipping off, the view hides nothing.
    list->setClippingEnabled(false);
    // Nothing has moved since the failure above: row3 is still at (550, 145), a point on the
    // screen. Clipping alone decides whether a row past the edge of the view can be pressed.
    ASSERT_TRUE(run("tap-on name=row3", error)) << error;
}

TEST_F(DriverRun, HoldsTapsWhatHoldsTheDishAnOrderNames) {
    // Two plates alike; the second holds the dish whose order picture shows
    // "Ribs With Fries" (pictures.tsv, the last column).
    std::ofstream(dir.path() + "/pictures.tsv")
        << "R_RibsFries.png\t-\t10 10\t-\t-\t-\tRibs With Fries\n";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // FileUtils is shared by all tests, so the search paths are saved here and put back at the
    // end. The test folder goes in front, so its pictures.tsv is found before one in another
    // folder.
    const std::vector<std::string> paths = files->getSearchPaths();
    files->addSearchPath(dir.path(), true);
    auto* full = engine::LayerColor::create(engine::Color4B{0, 0, 255, 255}, 100, 50);
    full->setPosition(500, 300);
    scene->addChild(full);
    target.held[full] = "R_RibsFries.png";
    target.held[button] = "R_Unknown.png";  // a picture that shows no name
    std::string error;
    ASSERT_TRUE(run("tap-on \"holds=Ribs With Fries\"", error)) << error;
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_NEAR(touches[0].x, 550, 0.01);
    EXPECT_NEAR(touches[0].y, 325, 0.01);
    // Nothing holds a dish by another name: the tap fails, as for any selector.
    EXPECT_FALSE(run("tap-on holds=Ribs", error));
    EXPECT_NE(error.find("tap-on holds=Ribs: no visible node matches"), std::string::npos) << error;
    files->setSearchPaths(paths);
}

TEST_F(DriverRun, ExpectWaitsOnlyAsLongAsNeeded) {
    scene->scheduleOnce([this](float) { button->setVisible(false); }, 0.5f, "hide");
    std::string error;
    ASSERT_TRUE(run("expect-no name=button 2", error)) << error;
    // Half a second is 30 frames. The range leaves room for rounding in the timer while staying
    // far from the 120 frames that the full 2 s would take.
    EXPECT_GE(target.frames, 29);
    EXPECT_LE(target.frames, 32);
}

TEST_F(DriverRun, SimulatedTimeMovesTheWallClock) {
    std::string error;
    ASSERT_TRUE(run("wait 2.5\nclock +100\nbackground 30", error)) << error;
    EXPECT_EQ(target.frames, 150);
    // The clock holds whole seconds, so of the 2.5 s waited only 2 show. The 100 comes from the
    // clock line and the 30 from the background line, which moves the clock without running
    // frames: the count above is 150, the wait alone.
    EXPECT_EQ(clock->now(), 1000 + 2 + 100 + 30);
    EXPECT_EQ(target.calls, (std::vector<std::string>{"background", "foreground"}));
    ASSERT_TRUE(run("clock 5000\nwait 1", error)) << error;
    EXPECT_EQ(clock->now(), 5001);
}

TEST_F(DriverRun, SettingsAreWrittenThroughAndReadBack) {
    std::string error;
    ASSERT_TRUE(
        run("setting set Coins int 250\nsetting set Name string Chef Anna\n"
            "setting get Coins\nsetting get Name\nsetting get Nothing",
            error))
        << error;
    // A key that was never stored is printed as not set and does not fail the script, unlike
    // setting expect, which does fail on a difference.
    EXPECT_EQ(out.str(), "Coins=250\nName=Chef Anna\nNothing is not set\n");
    engine::SettingsStore::destroyInstance();  // reopen from disk: it was flushed
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("Coins"), 250);
}

TEST_F(DriverRun, DoublesKeepTheirPrecisionAndRange) {
    std::string error;
    ASSERT_TRUE(
        run("setting set Big double 1e300\nsetting set Pi double 3.141592653589793\n"
            "setting set Half float 0.5",
            error))
        << error;
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    // The values are compared exactly. 1e300 would overflow a float, and the digits of Pi would be
    // cut by one, so either shows at once if a double passes through a float on the way to the
    // store.
    EXPECT_EQ(store->getDoubleForKey("Big"), 1e300);
    EXPECT_EQ(store->getDoubleForKey("Pi"), 3.141592653589793);
    EXPECT_EQ(store->getFloatForKey("Half"), 0.5f);
}

TEST_F(DriverRun, SettingExpectComparesTheStoredText) {
    std::string error;
    // The word unset in place of a value asks that the key is missing. The last check of this test
    // shows that leaving the value out altogether is an error and not a short form of this.
    ASSERT_TRUE(run(
        "setting set Coins int 250\nsetting expect Coins 250\nsetting expect Gone unset", error))
        << error;
    EXPECT_FALSE(run("setting expect Coins 9", error));
    EXPECT_NE(error.find("setting Coins is 250, expected 9"), std::string::npos) << error;
    EXPECT_FALSE(run("setting expect Coins", error));
}

// "${KEY}" in a selector is the key's value as the line runs: a script
// looks for the count the store holds, whatever a draw made it.
TEST_F(DriverRun, ASelectorReadsStoredValues) {
    auto* label = engine::Label::createWithSystemFont("33/10", "", 20);
    label->setPosition(100, 100);
    scene->addChild(label);
    std::string error;
    ASSERT_TRUE(run("setting set Tokens int 33\nexpect text=${Tokens}/10 0", error)) << error;
    // The label still reads 33/10 and only the stored number changes. The selector becomes 31/10
    // and finds nothing, and the message quotes it with the value filled in, so the log shows what
    // was really looked for.
    EXPECT_FALSE(run("setting set Tokens int 31\nexpect text=${Tokens}/10 0", error));
    EXPECT_NE(error.find("expect text=31/10: no visible node"), std::string::npos) << error;
    // A key that is not set stops the line with its own message. It is not replaced by empty text,
    // which would search for "/10" and blame the scene instead.
    EXPECT_FALSE(run("expect text=${Missing}/10 0", error));
    EXPECT_NE(error.find("text=${Missing}/10: Missing is not set"), std::string::npos) << error;
    EXPECT_FALSE(run("expect text=${Tokens 0", error));
    EXPECT_NE(error.find("no '}' after '${'"), std::string::npos) << error;
}

// "hidden:" reaches what lies hidden under a cover; "${frame:SELECTOR}"
// waits, in an expect, until a picture it names is drawn at rest.
TEST_F(DriverRun, HiddenMatchesAndShownPictures) {
    auto* gift = engine::Label::createWithSystemFont("gift", "", 20);
    gift->setName("gift");
    gift->setPosition(100, 100);
    gift->setVisible(false);
    scene->addChild(gift);
    std::string error;
    EXPECT_FALSE(run("expect name=gift 0", error));
    EXPECT_TRUE(run("expect hidden:name=gift 0", error)) << error;
    // The gift shows no picture, so the name cannot be filled in. For expect-no that counts as no
    // match and passes, while expect waits out its 0.1 s and then fails with the selector as
    // written.
    EXPECT_TRUE(run("expect-no name=${frame:name=gift} 0.1", error)) << error;
    EXPECT_FALSE(run("expect name=${frame:name=gift} 0.1", error));
    EXPECT_NE(error.find("expect name=${frame:name=gift}: no visible node matched within 0.1 s"),
              std::string::npos)
        << error;
    EXPECT_FALSE(run("tap-on name=${frame:name=gift}", error));
    EXPECT_NE(error.find("no picture drawn at rest matches name=gift"), std::string::npos) << error;
}

// A loop's body runs again until its selector shows (even an empty body
// lets frames pass), and fails at the until's line past its seconds.
TEST_F(DriverRun, UntilRepeatsItsBodyUntilTheSelectorShows) {
    auto* late = engine::Label::createWithSystemFont("late", "", 20);
    late->setName("late");
    late->setPosition(100, 100);
    late->setVisible(false);
    scene->addChild(late);
    scene->scheduleOnce([late](float) { late->setVisible(true); }, 0.5f, "show");
    std::string error;
    // The name shows at 0.5 s. Passes of 0.2 s begin at 0, 0.2 and 0.4, and the look after the
    // third, at 0.6 s, finds it. The get line prints once in each pass and so serves as a counter.
    ASSERT_TRUE(run("until name=late 2\nsetting get Passes\nwait 0.2\nend\nquit", error)) << error;
    const std::string said = out.str();
    EXPECT_NE(said.find("\nPasses is not set\nPasses is not set\nPasses is not set\n"),
              std::string::npos)
        << said;
    // Together with the check above this pins the count to three: three lines in a row must be
    // there, and a fourth straight after them must not.
    EXPECT_EQ(said.find("Passes is not set\nPasses is not set\nPasses is not set\nPasses"),
              std::string::npos)
        << "three passes: 0.6 s of them, the name showing at 0.5 s\n"
        << said;
    late->setVisible(false);
    EXPECT_FALSE(run("# never\nuntil name=late 0.5\nend", error));
    EXPECT_NE(error.find("script line 2: until name=late: no visible node matched within 0.5 s"),
              std::string::npos)
        << error;
    // Nested: the inner loop ends each pass of the outer one.
    late->setVisible(true);
    EXPECT_TRUE(run("until name=late 1\nuntil name=late 1\nend\nend", error)) << error;
}

TEST_F(DriverRun, ShotsAndDumpsLandInTheShotsFolder) {
    std::string error;
    ASSERT_TRUE(run("screenshot first\ndump tree\nquit\nscreenshot never", error)) << error;
    // Only one shot was asked for: quit ends the script before the last line and still counts as
    // success. The name without an extension has become first.png, and the dump below tree.json,
    // both in the folder given to the driver.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"shot " + dir.path() + "first.png"}));
    std::ifstream json(dir.path() + "tree.json");
    std::stringstream text;
    text << json.rdbuf();
    EXPECT_NE(text.str().find("\"name\":\"button\""), std::string::npos) << text.str();
}

// A dump is the host's file, not the game's: writing it leaves the parses
// the game's file cache holds (the plist worker's preloads among them).
TEST_F(DriverRun, ADumpKeepsTheGamesParsedFiles) {
    std::ofstream(dir.file("held.plist"))
        << "<plist version=\"1.0\"><dict><key>k</key><string>v</string></dict></plist>";
    auto* files = engine::FileUtils::getInstance();
    // Reading the file once puts its parse into the cache. The size noted next must be above zero,
    // or the comparison after the dump would hold even for a cache that had been emptied.
    ASSERT_EQ(files->getValueMapFromFile(dir.file("held.plist"))["k"].asString(), "v");
    const std::size_t held = files->cachedPlistBytes();
    ASSERT_GT(held, 0u);
    std::string error;
    ASSERT_TRUE(run("dump tree", error)) << error;
    EXPECT_TRUE(std::filesystem::exists(dir.file("tree.json")));
    EXPECT_EQ(files->cachedPlistBytes(), held);
}

TEST_F(DriverRun, AShotThroughALinkOutOfTheShotsFolderIsRefused) {
    test_support::TempDir outside;
    // The link points at a file that does not exist. A check that followed the link would find
    // nothing there and see no reason to stop, so the driver has to look at the link itself.
    std::filesystem::create_symlink(outside.file("victim.png"), dir.file("evil.png"));
    std::string error;
    EXPECT_FALSE(run("screenshot evil", error));
    EXPECT_NE(error.find("screenshot evil: refused: a symbolic link"), std::string::npos) << error;
    // The refusal comes before the target is asked for a picture. This matters because the fake
    // target writes nothing, so the missing file alone would not show that the shot was stopped.
    EXPECT_TRUE(target.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(outside.file("victim.png")));
}

}  // namespace
