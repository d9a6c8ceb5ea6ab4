#include "screen_check/screen_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/button.h"
#include "engine/clipping_node.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/log.h"
#include "engine/particle_system.h"
#include "engine/picture_fixture.h"
#include "engine/progress_timer.h"
#include "engine/scale9_sprite.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"
#include "screen_check/covers_on_purpose.h"
#include "screen_check/game_screen_options.h"
#include "screen_check/motion_start.h"

using namespace engine;
using namespace screen_check;

namespace {

// A small screen: a panel, a button, a label, made from pictures whose tap
// and opaque parts the table gives, as the asset generator's pictures.tsv does.
class ScreenCheckTest : public picture_test::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        writePng(assets() + "Panel.png", 400, 300);
        writePng(assets() + "Button.png", 100, 50);
        writePng(assets() + "Shade.png", 1136, 640);
        writePng(assets() + "Counter.png", 300, 100);
        pictures.add("Panel.png", {false, false, Size(400, 300), {Rect(10, 10, 380, 280)}});
        pictures.add("Button.png", {true, false, Size(100, 50), {Rect(5, 5, 90, 40)}});
        pictures.add("Shade.png", {false, true, Size(1136, 640), {}});
        // Opaque only in its lower half (stored top-down: rows 50..100).
        pictures.add("Counter.png", {false, false, Size(300, 100), {Rect(0, 50, 300, 50)}});
        // A machine that writes its name low on itself (stored top-down:
        // rows 134..154 of 180).
        writePng(assets() + "Juicer.png", 130, 180);
        PictureInfo juicer{false, false, Size(130, 180), {Rect(9, 9, 112, 162)}};
        juicer.shows = "Juicer";
        juicer.caption = Rect(37, 134, 56, 20);
        // In white with a dark outline.
        juicer.ink = Color4B(255, 255, 255, 255);
        juicer.inkOutline = Color4B(38, 38, 38, 255);
        pictures.add("Juicer.png", juicer);
        // A station that writes its name along its top (stored top-down:
        // rows 4..20 of 98).
        writePng(assets() + "Fryer.png", 150, 98);
        PictureInfo fryer{true, false, Size(150, 98), {Rect(5, 5, 140, 88)}};
        fryer.shows = "Fryer";
        fryer.caption = Rect(45, 4, 60, 16);
        pictures.add("Fryer.png", fryer);
        // Glows of one colour and strength all over (a grid of like cells).
        for (auto [name, alpha] : {std::pair{"Faint.png", 60}, std::pair{"Strong.png", 180}}) {
            writePng(assets() + name, 130, 180);
            PictureInfo glow;
            glow.size = Size(130, 180);
            glow.colours.assign(25, Color4B(255, 200, 60, uint8_t(alpha)));
            pictures.add(name, glow);
        }

        root = Scene::create();
        root->retain();
        screen = Layer::create();
        screen->setGameClassName("TestScreen");
        root->addChild(screen);
    }
    void TearDown() override {
        root->release();
        PictureTest::TearDown();
    }
    Sprite* picture(const char* name, Vec2 at, int z = 0, Node* parent = nullptr) {
        Sprite* s = Sprite::create(name);
        s->setPosition(at);
        (parent ? parent : screen)->addChild(s, z);
        return s;
    }
    Label* label(const char* text, Vec2 at, int z = 0, Node* parent = nullptr) {
        Label* l = Label::createWithSystemFont(text, "", 20, Size(120, 30));
        l->setPosition(at);
        (parent ? parent : screen)->addChild(l, z);
        return l;
    }
    // A list that clips its rows to its box, its corner at `corner`, at z 5.
    ScrollView* clippedList(Size box, Size inner, Vec2 corner) {
        ScrollView* view = ScrollView::create();
        view->setContentSize(box);
        view->setInnerContainerSize(inner);
        view->setClippingEnabled(true);
        view->setPosition(corner);
        screen->addChild(view, 5);
        return view;
    }
    // The centre-only look, which the first cases describe; the strict look
    // (the default) has its own cases below.
    static ScreenCheckOptions centres() {
        ScreenCheckOptions o;
        o.strict = false;
        return o;
    }
    // A bar on a picture, running down.
    void barRunDown(const char* name) {
        ProgressTimer* bar = ProgressTimer::create(Sprite::create(name));
        bar->setPosition(Vec2(300, 300));
        screen->addChild(bar);
        bar->runAction(ProgressTo::create(0.4f, 0));
    }
    // A kitchen's play area, whose pictures' names are held to the strict look.
    Node* kitchenPart() {
        Node* kitchen = Node::create();
        kitchen->setName("kitchen");
        screen->addChild(kitchen);
        return kitchen;
    }
    std::vector<std::string> check(ScreenCheckOptions options = centres()) {
        return checkScreen(root, pictures, options);
    }
    // The clear-motion check over the given view (empty: the whole stage).
    Faults clearMotion(const PictureTable& table, Rect view = Rect()) {
        ScreenCheckOptions options;
        options.screen = view;
        return checkClearMotion(ScreenView(root, table, options));
    }
    // A case of a table: its fault among those found, or none (nullptr).
    static void expectCase(const std::vector<std::string>& found, const char* fault,
                           const char* what) {
        const std::string faults = joined(found);
        if (fault)
            EXPECT_NE(faults.find(fault), std::string::npos) << what << ":\n" << faults;
        else
            EXPECT_EQ(faults, "") << what;
    }
    static std::string joined(const std::vector<std::string>& faults) {
        std::string out;
        for (const std::string& f : faults) out += f + "\n";
        return out;
    }

    PictureTable pictures;
    Scene* root = nullptr;
    Layer* screen = nullptr;
};

TEST_F(ScreenCheckTest, APanelWithItsButtonAndTextAbovePasses) {
    Sprite* panel = picture("Panel.png", {568, 320});
    label("Level 1", {200, 250}, 1, panel);
    Sprite* play = picture("Button.png", {200, 60}, 1, panel);
    label("Play", {50, 25}, 1, play);
    // A picture drawn over the label only where it is see-through.
    picture("Counter.png", {568, 400}, 2);
    label("Goals", {568, 420}, 1);
    EXPECT_EQ(joined(check()), "");
}

// Each named check finds its own rule's fault on a small scene made to
// break that rule, and nothing on a screen that keeps every rule.
TEST_F(ScreenCheckTest, EachNamedCheckFindsItsOwnRule) {
    writePng(assets() + "Speck.png", 2, 2);
    pictures.add("Speck.png", {false, false, Size(2, 2), {Rect(0, 0, 2, 2)}});
    writePng(assets() + "Plain.png", 100, 50);
    PictureInfo plain{false, false, Size(100, 50), {Rect(0, 0, 100, 50)}};
    plain.defaultLook = true;
    pictures.add("Plain.png", plain);
    writePng(assets() + "Sheet.png", 1136, 640);
    PictureInfo sheet{false, false, Size(1136, 640), {}};
    sheet.colours.assign(25, Color4B(255, 255, 255, 255));
    pictures.add("Sheet.png", sheet);
    writePng(assets() + "Tiny.png", 130, 180);
    PictureInfo tiny = *pictures.find("Juicer.png");
    tiny.capital = 3;
    pictures.add("Tiny.png", tiny);
    const auto inKitchen = [](ScreenCheckOptions& o) { o.uncoveredIn = {"name=kitchen"}; };
    struct Case {
        const char* check;
        Faults (*run)(const ScreenView&);
        std::function<void(ScreenCheckOptions&)> build;
        const char* fault;
    };
    const Case cases[] = {
        {"missing pictures", checkMissingPictures,
         [&](ScreenCheckOptions&) {
             picture("Button.png", {300, 300})->setMissingPicture("Close.png");
         },
         "Close.png could not be found"},
        {"taps reached", checkTapsReached,
         [&](ScreenCheckOptions&) {
             picture("Button.png", {300, 300});
             picture("Button.png", {310, 300}, 1);
         },
         "which takes the tap"},
        {"taps uncovered", checkTapsUncovered,
         [&](ScreenCheckOptions& o) {
             inKitchen(o);
             picture("Button.png", {300, 300}, 0, kitchenPart());
             picture("Panel.png", {300, 300}, 5);
         },
         "an opaque picture drawn above it"},
        {"taps on the screen", checkTapsOnScreen,
         [&](ScreenCheckOptions&) {
             picture("Button.png", {10, 300});
         },
         "lies partly off the screen"},
        {"taps apart", checkTapsApart,
         [&](ScreenCheckOptions&) {
             picture("Button.png", {300, 300});
             picture("Button.png", {390, 300});
         },
         "a finger cannot tell apart"},
        {"labels on the screen", checkLabelsOnScreen,
         [&](ScreenCheckOptions&) {
             label("Coins", {5, 300});
         },
         "lies off the screen"},
        {"labels apart", checkLabelsApart,
         [&](ScreenCheckOptions&) {
             label("Coins", {300, 300});
             label("Hearts", {305, 300});
         },
         "another label"},
        {"labels uncovered", checkLabelsUncovered,
         [&](ScreenCheckOptions&) {
             label("Coins", {300, 300});
             picture("Panel.png", {300, 300}, 5);
         },
         "an opaque picture drawn above it"},
        {"label contrast", checkLabelContrast,
         [&](ScreenCheckOptions&) {
             screen->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 1136, 640), -1);
             label("Coins", {300, 300})->setTextColor(Color4B(250, 250, 250, 255));
         },
         "below 3:1"},
        {"default looks", checkDefaultLooks,
         [&](ScreenCheckOptions&) {
             picture("Plain.png", {300, 300});
         },
         "the default look"},
        {"flat colour", checkFlatColour,
         [&](ScreenCheckOptions&) {
             picture("Sheet.png", {568, 320});
         },
         "one flat colour"},
        {"names shown", checkNamesShown,
         [&](ScreenCheckOptions& o) {
             o.mustShowName = {"name=dish"};
             picture("Button.png", {300, 300})->setName("dish");
         },
         "writes no name"},
        {"names cut", checkNamesCut,
         [&](ScreenCheckOptions&) {
             picture("Juicer.png", {20, 300});
         },
         "is cut by the screen's edge"},
        {"names covered", checkNamesCovered,
         [&](ScreenCheckOptions& o) {
             inKitchen(o);
             picture("Juicer.png", {300, 300}, 0, kitchenPart());
             picture("Panel.png", {300, 300}, 5);
         },
         "\"Juicer\", is covered"},
        {"names seen through", checkNamesSeeThrough,
         [&](ScreenCheckOptions& o) {
             inKitchen(o);
             Node* kitchen = kitchenPart();
             picture("Juicer.png", {300, 300}, 0, kitchen);
             picture("Strong.png", {300, 300}, 1, kitchen);
         },
         "below 3:1"},
        {"capitals", checkCapitals,
         [&](ScreenCheckOptions& o) {
             inKitchen(o);
             picture("Tiny.png", {300, 300}, 0, kitchenPart());
         },
         "too small to read"},
        {"must be on the screen", checkMustBeOnScreen,
         [&](ScreenCheckOptions& o) {
             o.mustBeOnScreen = {"name=coins"};
             picture("Button.png", {-100, 300})->setName("coins");
         },
         "(name=coins) lies off the screen"},
        {"station contents", checkStationContents,
         [&](ScreenCheckOptions& o) {
             inKitchen(o);
             picture("Juicer.png", {700, 300}, 1,
                     picture("Fryer.png", {300, 300}, 0, kitchenPart()));
         },
         "drawn mostly outside the station's picture"},
        {"clear motion", checkClearMotion,
         [&](ScreenCheckOptions&) {
             picture("Speck.png", {300, 300})
                 ->runAction(RepeatForever::create(RotateBy::create(0.1f, 2)));
         },
         "draws clear"},
    };
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        ScreenCheckOptions options;
        c.build(options);
        expectCase(c.run(ScreenView(root, pictures, options)), c.fault, c.check);
    }
    // A screen that keeps every rule passes each check.
    screen->removeAllChildrenWithCleanup(true);
    Sprite* panel = picture("Panel.png", {568, 320});
    picture("Button.png", {200, 60}, 1, panel);
    label("Level 1", {200, 250}, 1, panel);
    ScreenCheckOptions options;
    inKitchen(options);
    const ScreenView view(root, pictures, options);
    for (const Case& c : cases) expectCase(c.run(view), nullptr, c.check);
}

// A picture that could not be found leaves a button without its face (an
// empty nine-slice sprite) or a stand-in dot: a fault on the screen, in
// either look, naming the picture; given its picture later, it passes.
TEST_F(ScreenCheckTest, APictureThatCouldNotBeFoundFails) {
    Sprite* panel = picture("Panel.png", {568, 320});
    Scale9Sprite* button = Scale9Sprite::create();
    button->setPreferredSize(Size(187, 67));
    button->setPosition(200, 60);
    button->setMissingPicture("GreenButton.png");
    panel->addChild(button, 1);
    Sprite* dot = picture("Button.png", {350, 250}, 1, panel);
    dot->setMissingPicture("Close.png");
    Sprite* parked = picture("Button.png", {-500, -500});
    parked->setMissingPicture("Parked.png");
    for (const ScreenCheckOptions& options : {centres(), ScreenCheckOptions{}}) {
        const std::string faults = joined(check(options));
        EXPECT_NE(faults.find("shows no picture: GreenButton.png could not be found"),
                  std::string::npos)
            << faults;
        EXPECT_NE(faults.find("shows no picture: Close.png could not be found"), std::string::npos)
            << faults;
        EXPECT_EQ(faults.find("Parked.png"), std::string::npos) << "off the screen: " << faults;
    }
    dot->setTexture("Button.png");
    button->setVisible(false);
    EXPECT_EQ(joined(check()).find("could not be found"), std::string::npos);
}

TEST_F(ScreenCheckTest, ALabelUnderAnOpaquePictureFailsNamingBoth) {
    label("Customer wants a Donut", {568, 320});
    picture("Panel.png", {600, 300}, 5);
    const auto faults = check();
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_NE(faults[0].find("screen TestScreen"), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("text=\"Customer wants a Donut\""), std::string::npos) << faults[0];
    EXPECT_NE(faults[0].find("covered by Sprite frame=Panel.png"), std::string::npos) << faults[0];
    // The opaque colour layer and the box of a skeleton without a picture cover too.
    screen->removeAllChildrenWithCleanup(true);
    label("Coins", {100, 100});
    screen->addChild(LayerColor::create(Color4B(0, 0, 0, 255), 300, 300), 3);
    EXPECT_EQ(check().size(), 1u);
    screen->removeAllChildrenWithCleanup(true);
    label("Coins", {100, 100});
    screen->addChild(LayerColor::create(Color4B(0, 0, 0, 120), 300, 300), 3);
    EXPECT_EQ(joined(check()), "") << "a see-through shade hides nothing";
}

// A list's rows scrolled past its view are not drawn there: they cover
// nothing outside the view, and still cover what lies under them inside it.
TEST_F(ScreenCheckTest, AScrollViewsContentCoversOnlyInsideTheView) {
    ScrollView* view = clippedList({400, 200}, {400, 600}, {368, 300});
    label("Ok", {568, 250});
    // The inner container's foot stands 400 below the view's (its top at the
    // view's top): this row is centred below the view, over the label.
    Sprite* row = Sprite::create("Panel.png");
    row->setPosition({200, 350});
    view->getInnerContainer()->addChild(row);
    EXPECT_EQ(joined(check()), "") << "a row outside the view hides nothing";
    view->setClippingEnabled(false);
    EXPECT_EQ(check().size(), 1u) << "an unclipped view's row covers";
    view->setClippingEnabled(true);
    label("Inside", {568, 350});
    row->setPosition({200, 450});
    EXPECT_EQ(check().size(), 1u) << "inside the view it covers";
}

// A button of a list's row scrolled past its view is no tap target over a
// label outside the view (the title above a scrolled list).
TEST_F(ScreenCheckTest, AScrollViewsButtonTapsOnlyInsideTheView) {
    ScrollView* view = clippedList({400, 200}, {400, 200}, {368, 300});
    // The row's button (its box 50 high, what it draws 40) reaches 25 above
    // the view's top, its box into the title's and its drawing short of it.
    label("WORLD", {568, 530});
    picture("Button.png", {200, 200}, 0, view->getInnerContainer());
    ScreenCheckOptions strict;
    strict.strict = true;
    strict.tapTargets = {"frame=Button.png"};
    EXPECT_EQ(joined(check(strict)), "") << "the part past the view is not drawn";
    view->setClippingEnabled(false);
    EXPECT_NE(joined(check(strict)).find("a tap target drawn above it"), std::string::npos)
        << "an unclipped view's button lies over the title";
}

// A label of a list's row shows only inside the view: its part past the
// view overlaps no label outside it, and a label wholly past it reads as none.
TEST_F(ScreenCheckTest, AScrollViewsLabelsShowOnlyInsideTheView) {
    ScrollView* view = clippedList({400, 100}, {400, 100}, {368, 300});
    Label* row = Label::createWithSystemFont("Terms of the plan", "", 20, Size(380, 80));
    row->setAlignment(TextHAlign::Center, TextVAlign::Bottom);
    // Its box runs 30 below the view, its text at the box's foot.
    row->setPosition({200, 10});
    view->getInnerContainer()->addChild(row);
    label("Privacy", {568, 290});
    ScreenCheckOptions strict;
    strict.looks = false;
    EXPECT_EQ(joined(check(strict)), "") << "the row's text past the view is not drawn";
    view->setClippingEnabled(false);
    EXPECT_NE(joined(check(strict)).find("another label"), std::string::npos)
        << "an unclipped view shows it over the other label";
}

// Two lines overlap where their letters do: lines 18 apart whose boxes
// overlap pass while their letters keep apart (short letters under short
// ones), not where a descender meets a capital.
TEST_F(ScreenCheckTest, LabelsOverlapByTheirLettersNotTheirLineBoxes) {
    struct Case {
        const char* upper;
        const char* lower;
        bool overlaps;
    };
    const Case cases[] = {
        {"ace non", "ora sum", false},
        {"gag jog", "Bold Hill", true},
    };
    ScreenCheckOptions strict;
    strict.looks = false;
    for (const Case& c : cases) {
        Label* upper = Label::createWithSystemFont(c.upper, "", 25);
        upper->setPosition({568, 320});
        screen->addChild(upper);
        Label* lower = Label::createWithSystemFont(c.lower, "", 25);
        lower->setPosition({568, 302});
        screen->addChild(lower);
        const Rect box = upper->getTextBounds();
        ASSERT_GT(box.size.height - 18, 2) << "the line boxes overlap: " << c.upper;
        EXPECT_LT(upper->getInkBounds().size.height, box.size.height) << c.upper;
        EXPECT_EQ(joined(check(strict)).find("another label") != std::string::npos, c.overlaps)
            << c.upper << " over " << c.lower << ": " << joined(check(strict));
        upper->removeFromParent();
        lower->removeFromParent();
    }
}

// A picture in a clipping node draws only inside the stencil's box (an
// avatar in its round window): beyond it, it covers nothing.
TEST_F(ScreenCheckTest, AClippedPictureCoversOnlyInsideItsStencil) {
    ClippingNode* clip = ClippingNode::create(Sprite::create("Button.png"));
    clip->setPosition({300, 300});
    screen->addChild(clip, 5);
    clip->addChild(Sprite::create("Panel.png"));
    label("Near", {300, 400});
    EXPECT_EQ(joined(check()), "") << "outside the 100 x 50 window";
    clip->setInverted(true);
    EXPECT_EQ(check().size(), 1u) << "an inverted clip draws outside its stencil";
    clip->setInverted(false);
    label("Inside", {310, 305});
    EXPECT_EQ(check().size(), 1u) << "inside the window it covers";
}

TEST_F(ScreenCheckTest, AButtonUnderAnotherButtonFailsNamingWhatTakesTheTap) {
    Sprite* under = picture("Button.png", {300, 300});
    under->setName("settings");
    Sprite* over = picture("Button.png", {320, 310}, 1);
    over->setName("diamondBar");
    const auto faults = check();
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_NE(faults[0].find("name=settings: its centre (300,300)"), std::string::npos)
        << faults[0];
    EXPECT_NE(faults[0].find("under Sprite frame=Button.png name=diamondBar"), std::string::npos)
        << faults[0];
    // Apart, both are reachable; an icon on a button is part of it.
    over->setPosition(600, 300);
    picture("Button.png", {50, 25}, 1, under);
    EXPECT_EQ(joined(check()), "");
}

// A storage's stock, pictures of one family stacked at one place (cups on a
// plate, taken from the top), is one station to a person: neither takes the
// other's tap nor hides its name. Pictures of two families stacked so, or
// one family's apart from each other, still fail.
TEST_F(ScreenCheckTest, AStorageStockStackedInOnePlaceIsOneStation) {
    for (const char* name : {"Cup1.png", "Cup2.png", "Cup3.png", "Jar1.png"}) {
        writePng(assets() + name, 100, 50);
        PictureInfo cup{true, false, Size(100, 50), {Rect(5, 5, 90, 40)}};
        cup.shows = "Cream";
        cup.caption = Rect(20, 30, 60, 15);
        pictures.add(name, cup);
    }
    Node* kitchen = kitchenPart();
    Node* plate = Node::create();
    kitchen->addChild(plate);
    for (int j = 0; j < 3; ++j) {
        const std::string cup = "Cup" + std::to_string(j + 1) + ".png";
        picture(cup.c_str(), {300, 300}, 3 - j, plate);
    }
    EXPECT_EQ(joined(check(ScreenCheckOptions{})), "");
    Sprite* jar = picture("Jar1.png", {300, 300}, 5, plate);
    EXPECT_NE(joined(check(ScreenCheckOptions{})).find("which takes the tap"), std::string::npos);
    jar->removeFromParent();
    picture("Cup2.png", {330, 310}, 5, plate);
    EXPECT_NE(joined(check(ScreenCheckOptions{})).find("which takes the tap"), std::string::npos);
}

// A station a person cannot see: its centre under an opaque picture that is
// not its own (its food and parts, its children, are drawn on it).
TEST_F(ScreenCheckTest, ATapTargetUnderAnOpaquePictureFails) {
    struct Case {
        const char* what;
        std::function<void()> build;
        const char* fault;  // nullptr: passes
    };
    const std::vector<Case> cases = {
        {"a station under an opaque box drawn above it",
         [&] {
             picture("Button.png", {300, 300})->setName("fryer");
             picture("Panel.png", {400, 300}, 2);
         },
         "name=fryer: its centre (300,300) is covered by Sprite frame=Panel.png, an opaque "
         "picture drawn above it"},
        {"a station under an opaque colour layer",
         [&] {
             picture("Button.png", {300, 300});
             screen->addChild(LayerColor::create(Color4B(255, 255, 255, 255), 1136, 640), 2);
         },
         "is covered by LayerColor"},
        {"a station under its own food, an opaque child",
         [&] {
             Sprite* fryer = picture("Button.png", {300, 300});
             picture("Panel.png", {50, 25}, 1, fryer)->setScale(0.2f);
         },
         nullptr},
        {"a station under a picture see-through at its centre",
         [&] {
             picture("Button.png", {300, 300});
             picture("Counter.png", {300, 290}, 2);  // opaque only below y 290
         },
         nullptr},
        {"a station drawn over the opaque box",
         [&] {
             picture("Panel.png", {400, 300});
             picture("Button.png", {300, 300}, 2);
         },
         nullptr},
        {"a station under a faded picture",
         [&] {
             picture("Button.png", {300, 300});
             picture("Panel.png", {400, 300}, 2)->setOpacity(100);
         },
         nullptr},
    };
    ScreenCheckOptions kitchen = centres();
    kitchen.uncoveredIn = {"name=kitchen"};
    screen->setName("kitchen");
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        c.build();
        expectCase(check(kitchen), c.fault, c.what);
    }
    // The tutorial's message may stand over a station for a moment.
    screen->removeAllChildrenWithCleanup(true);
    picture("Button.png", {300, 300});
    picture("Panel.png", {400, 300}, 2)->setName("message");
    kitchen.mayCover = {"name=message"};
    EXPECT_EQ(joined(check(kitchen)), "");
    // Outside a kitchen (a map's locked shop under its key panel) a target
    // may carry a picture over it; in a popup, above its shade, it may not.
    screen->removeAllChildrenWithCleanup(true);
    picture("Button.png", {300, 300});
    picture("Panel.png", {400, 300}, 2);
    EXPECT_EQ(joined(check()), "");
    screen->removeAllChildrenWithCleanup(true);
    picture("Shade.png", {568, 320});
    picture("Button.png", {300, 300}, 1);
    picture("Panel.png", {400, 300}, 2);
    EXPECT_NE(joined(check()).find("an opaque picture drawn above it"), std::string::npos);
    // A popup's locked button carries its lock over its picture: the lock is
    // the button's own part, though not its picture's child.
    screen->removeAllChildrenWithCleanup(true);
    picture("Shade.png", {568, 320});
    Button* locked = Button::create("Button.png");
    locked->setPosition({300, 300});
    screen->addChild(locked, 1);
    const Size size = locked->getContentSize();
    picture("Panel.png", {size.width / 2, size.height / 2}, 1, locked)->setScale(0.2f);
    EXPECT_EQ(joined(check()), "");
}

// What a kitchen's station cooks stands on its own picture: its food (a
// picture it carries) mostly inside the station's box, and its emitters
// starting inside it; only steam and smoke, which rise, and a pour, which
// falls, may start above it.
TEST_F(ScreenCheckTest, AStationsFoodDrawnMostlyOutsideItFails) {
    writePng(assets() + "Food.png", 40, 20);
    PictureInfo food;
    food.size = Size(40, 20);
    food.colours.assign(25, Color4B(200, 120, 40, 255));
    pictures.add("Food.png", food);
    writePng(assets() + "Nothing.png", 40, 20);
    PictureInfo clear;
    clear.size = Size(40, 20);
    clear.colours.assign(25, Color4B(0, 0, 0, 0));
    pictures.add("Nothing.png", clear);
    // A ladle: a picture its pot's size that shows only in its left column.
    writePng(assets() + "Ladle.png", 50, 50);
    PictureInfo ladle;
    ladle.size = Size(50, 50);
    ladle.colours.assign(25, Color4B(0, 0, 0, 0));
    for (int row = 0; row < 5; ++row)
        ladle.colours[std::size_t(row * 5)] = Color4B(90, 60, 40, 200);
    pictures.add("Ladle.png", ladle);
    // Bubbles, steam, smoke or a pour starting at a point of the station:
    // steam and smoke leave upwards and rise, a pour leaves downwards and
    // falls, bubbles spring up and fall back.
    enum class Flow { Bubbles, Rises, Pours };
    auto emitterAt = [](Vec2 at, Flow flow = Flow::Bubbles) {
        return [at, flow](Sprite* s) {
            ParticleSystem* specks = ParticleSystem::createWithTotalParticles(4);
            specks->setPosition(at);
            specks->setSpeed(40);
            specks->setAngle(flow == Flow::Pours ? 270 : 90);
            specks->setGravity(Vec2(0, flow == Flow::Rises ? 20 : -120));
            s->addChild(specks, 2);
        };
    };
    struct Case {
        const char* what;
        std::function<void(Sprite* station)> build;
        const char* fault;  // nullptr: passes
    };
    // The station, Button.png, is 100 x 50: its own space runs 0..100 x 0..50.
    const std::vector<Case> cases = {
        {"food on the station",
         [&](Sprite* s) {
             picture("Food.png", {50, 25}, 1, s);
         },
         nullptr},
        {"food half over its top edge",
         [&](Sprite* s) {
             picture("Food.png", {50, 50}, 1, s);
         },
         nullptr},
        {"food drawn above the station, as over a storage behind it",
         [&](Sprite* s) {
             picture("Food.png", {50, 80}, 1, s);
         },
         "Sprite frame=Food.png: what Sprite frame=Button.png name=fryer holds is drawn mostly "
         "outside the station's picture"},
        {"food on a pan the station carries, drawn outside it",
         [&](Sprite* s) {
             picture("Food.png", {20, 10}, 1, picture("Food.png", {130, 25}, 1, s));
         },
         "is drawn mostly outside the station's picture"},
        {"a ladle whose shown stick stands on it, its box mostly beside it",
         [&](Sprite* s) {
             picture("Ladle.png", {115, 25}, 1, s);
         },
         nullptr},
        {"the same ladle beside it",
         [&](Sprite* s) {
             picture("Ladle.png", {140, 25}, 1, s);
         },
         "Sprite frame=Ladle.png: what Sprite frame=Button.png name=fryer holds"},
        {"a picture that draws nothing, outside it",
         [&](Sprite* s) {
             picture("Nothing.png", {50, 100}, 1, s);
         },
         nullptr},
        {"food scaled to nothing, outside it",
         [&](Sprite* s) {
             picture("Food.png", {50, 100}, 1, s)->setScale(0);
         },
         nullptr},
        {"hidden food outside it",
         [&](Sprite* s) {
             picture("Food.png", {50, 100}, 1, s)->setVisible(false);
         },
         nullptr},
        {"food flying off it",
         [&](Sprite* s) {
             picture("Food.png", {50, 100}, 1, s)->runAction(MoveBy::create(1, Vec2(0, 50)));
         },
         nullptr},
        {"a station it carries, outside it (a plate on a tray)",
         [&](Sprite* s) {
             picture("Button.png", {50, 120}, 1, s);
         },
         nullptr},
        {"steam starting on it", emitterAt({50, 40}, Flow::Rises), nullptr},
        {"bubbles starting on it", emitterAt({50, 40}), nullptr},
        {"smoke starting above it, a little beside its corner", emitterAt({110, 90}, Flow::Rises),
         nullptr},
        {"a pour starting above it", emitterAt({50, 90}, Flow::Pours), nullptr},
        {"bubbles starting above it, on no oil", emitterAt({50, 90}),
         "starts at (300,365), outside the station's picture"},
        {"an emitter that gives no particle, above it",
         [&](Sprite* s) {
             ParticleSystem* none = ParticleSystem::createWithTotalParticles(0);
             none->setPosition(Vec2(50, 90));
             s->addChild(none, 2);
         },
         nullptr},
        {"bubbles starting beside it", emitterAt({150, 25}),
         "ParticleSystem: an emitter of Sprite frame=Button.png name=fryer starts at (400,300), "
         "outside the station's picture"},
        {"bubbles starting below it", emitterAt({50, -20}),
         "starts at (300,255), outside the station's picture"},
        {"the station's own front, a part drawn beside it",
         [&](Sprite* s) {
             picture("Food.png", {50, 80}, 1, s)->setTag(101);
         },
         nullptr},
    };
    ScreenCheckOptions kitchen;
    kitchen.looks = false;
    kitchen.uncoveredIn = {"name=kitchen"};
    kitchen.stationContents = true;
    kitchen.stationParts = {"tag=101"};
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        Node* part = kitchenPart();
        Sprite* station = picture("Button.png", {300, 300}, 0, part);
        station->setName("fryer");
        c.build(station);
        expectCase(check(kitchen), c.fault, c.what);
    }
    // Outside a kitchen's play area (a popup's card) nothing of the kind is
    // held, nor in a kitchen unless asked (in play a pour stands over a plate).
    screen->removeAllChildrenWithCleanup(true);
    picture("Food.png", {50, 80}, 1, picture("Button.png", {300, 300}));
    EXPECT_EQ(joined(check(kitchen)), "");
    screen->removeAllChildrenWithCleanup(true);
    picture("Food.png", {50, 80}, 1, picture("Button.png", {300, 300}, 0, kitchenPart()));
    EXPECT_NE(joined(check(kitchen)), "");
    kitchen.stationContents = false;
    EXPECT_EQ(joined(check(kitchen)), "");
}

// What moves must show: a jitter, a swing, a fade or a frame animation run on
// a picture the asset set draws clear (a 2 x 2 speck, or a picture wholly
// see-through) is seen by nobody, whatever else the screen shows.
TEST_F(ScreenCheckTest, AMotionOnAPictureDrawnClearFails) {
    writePng(assets() + "Speck.png", 2, 2);
    pictures.add("Speck.png", {false, false, Size(2, 2), {Rect(0, 0, 2, 2)}});
    writePng(assets() + "Veil.png", 130, 180);
    PictureInfo veil{false, false, Size(130, 180), {}};
    veil.colours.assign(25, Color4B(0, 0, 0, 0));
    pictures.add("Veil.png", veil);
    struct Case {
        const char* what;
        std::function<void()> build;
        const char* fault;
    };
    const char* kClear = "an action runs on a picture the asset set draws clear";
    const Case cases[] = {
        {"a speck jittering",
         [&] {
             picture("Speck.png", {300, 300})
                 ->runAction(RepeatForever::create(RotateBy::create(0.1f, 2)));
         },
         kClear},
        {"a see-through picture fading",
         [&] {
             picture("Veil.png", {300, 300})->runAction(FadeTo::create(0.4f, 150));
         },
         kClear},
        {"a speck playing frames",
         [&] {
             Sprite* s = picture("Speck.png", {300, 300});
             s->runAction(RepeatForever::create(
                 Animate::create(Animation::createWithSpriteFrames({s->getSpriteFrame()}, 0.05f))));
         },
         kClear},
        {"a bar on a speck running down", [&] { barRunDown("Speck.png"); }, kClear},
        {"a speck at rest",
         [&] {
             picture("Speck.png", {300, 300});
         },
         nullptr},
        {"a drawn picture swinging",
         [&] {
             picture("Juicer.png", {300, 300})
                 ->runAction(RepeatForever::create(RotateBy::create(0.1f, 2)));
         },
         nullptr},
        {"a hidden speck swinging",
         [&] {
             Node* hidden = Node::create();
             hidden->setVisible(false);
             screen->addChild(hidden);
             picture("Speck.png", {300, 300}, 0, hidden)
                 ->runAction(RepeatForever::create(RotateBy::create(0.1f, 2)));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        c.build();
        expectCase(clearMotion(pictures), c.fault, c.what);
    }
    EXPECT_TRUE(clearMotion(PictureTable()).empty());
    // A speck parked off the screen (an anchor a hint pulses on) is seen by
    // nobody, moving or not: given the view, it is left out.
    screen->removeAllChildrenWithCleanup(true);
    picture("Speck.png", {5410, 8})->runAction(RepeatForever::create(RotateBy::create(0.1f, 2)));
    EXPECT_NE(joined(clearMotion(pictures)).find(kClear), std::string::npos);
    EXPECT_TRUE(clearMotion(pictures, Rect(0, 0, 1136, 640)).empty());
    // The screen check holds a kitchen to it when asked.
    screen->removeAllChildrenWithCleanup(true);
    cases[0].build();
    ScreenCheckOptions played = centres();
    played.clearMotion = true;
    EXPECT_NE(joined(check(played)).find(kClear), std::string::npos);
    EXPECT_EQ(joined(check()), "");
}

// A picture the game only shows (a glass being poured, between the row's
// glasses) is no tap target, though the same picture is one elsewhere.
TEST_F(ScreenCheckTest, APictureThatOnlyShowsIsNoTapTarget) {
    ScreenCheckOptions options;
    options.looks = false;
    picture("Button.png", {300, 300}, 2);
    Sprite* poured = picture("Button.png", {330, 320}, 1);
    EXPECT_NE(joined(check(options)).find("two tap targets"), std::string::npos);
    poured->setName(kShownOnlyName);
    EXPECT_EQ(joined(check(options)), "");
}

// A screen a person sees as one colour (a blank picture over the play), and
// an order whose dish writes no name.
TEST_F(ScreenCheckTest, AFlatScreenAndAnUnnamedDishFail) {
    auto filled = [](Size size, std::vector<Color4B> rows) {
        PictureInfo info{false, false, size, {}};
        for (int row = 0; row < PictureInfo::kColourGrid; ++row)
            for (int col = 0; col < PictureInfo::kColourGrid; ++col)
                info.colours.push_back(rows[std::size_t(row) % rows.size()]);
        return info;
    };
    // A background shaded top to bottom, as the generator paints one.
    pictures.add("Back.png",
                 filled(Size(1136, 640), {Color4B(64, 82, 102, 255), Color4B(59, 76, 94, 255),
                                          Color4B(55, 70, 87, 255), Color4B(50, 64, 80, 255),
                                          Color4B(45, 58, 72, 255)}));
    // A white sheet that records no opaque part, drawn in the play area.
    pictures.add("Sheet.png", filled(Size(1136, 640), {Color4B(255, 255, 255, 255)}));
    writePng(assets() + "Back.png", 1136, 640);
    writePng(assets() + "Sheet.png", 1136, 640);
    PictureInfo named = filled(Size(100, 50), {Color4B(200, 120, 40, 255)});
    named.shows = "Donut";
    pictures.add("Donut.png", named);
    pictures.add("Bread.png", filled(Size(100, 50), {Color4B(200, 160, 90, 255)}));
    writePng(assets() + "Donut.png", 100, 50);
    writePng(assets() + "Bread.png", 100, 50);
    ScreenCheckOptions options = centres();
    options.mustShowName = {"name=OrderDish"};
    struct Case {
        const char* what;
        std::function<void()> build;
        const char* fault;  // nullptr: passes
    };
    const std::vector<Case> cases = {
        {"a kitchen on its shaded background",
         [&] {
             picture("Back.png", {568, 320});
             picture("Button.png", {300, 300}, 1);
             picture("Donut.png", {600, 500}, 1)->setName("OrderDish");
         },
         nullptr},
        {"a white sheet over the kitchen",
         [&] {
             picture("Back.png", {568, 320});
             picture("Sheet.png", {568, 320}, 1);
             picture("Button.png", {300, 300}, 2);
         },
         "one flat colour, #ffffff, covers 100% of the screen, drawn there by Sprite "
         "frame=Sheet.png"},
        {"a white sheet over half of it",
         [&] {
             picture("Back.png", {568, 320});
             picture("Sheet.png", {568, 0}, 1);
         },
         nullptr},
        {"an order's dish that writes no name",
         [&] {
             picture("Back.png", {568, 320});
             picture("Donut.png", {600, 500}, 1)->setName("OrderDish");
             picture("Bread.png", {600, 400}, 1)->setName("OrderDish");
         },
         "Sprite frame=Bread.png name=OrderDish (name=OrderDish) writes no name"},
        {"an unnamed dish parked off the screen",
         [&] {
             picture("Back.png", {568, 320});
             picture("Bread.png", {100000, 100000}, 1)->setName("OrderDish");
         },
         nullptr},
    };
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        c.build();
        const std::string faults = joined(check(options));
        if (c.fault)
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
        else
            EXPECT_EQ(faults, "") << c.what;
    }
    options.looks = false;
    EXPECT_EQ(joined(check(options)), "") << "part of the looks";
}

// A coin flying to the goal over a label: the check before an input leaves
// it out while it flies (or is about to), and judges it once it has landed.
TEST_F(ScreenCheckTest, PiecesInFlightAreLeftOutWhenAsked) {
    ScreenCheckOptions moving = centres();
    moving.judgeInFlight = false;
    ActionManager* actions = Director::getInstance()->getActionManager();
    struct Case {
        const char* what;
        std::function<FiniteTimeAction*()> action;
        bool flies;
    };
    const std::vector<Case> cases = {
        {"a move", [] { return MoveTo::create(1, Vec2(300, 300)); }, true},
        {"a jump", [] { return JumpBy::create(1, Vec2(0, 0), 20, 1); }, true},
        {"an eased curve",
         [] {
             return EaseSineOut::create(
                 BezierTo::create(1, BezierConfig{Vec2(0, 0), Vec2(100, 100), Vec2(300, 300)}));
         },
         true},
        {"a pop before its flight",
         [] {
             return Sequence::create(ScaleTo::create(0.3f, 1.3f), DelayTime::create(0.2f),
                                     MoveBy::create(1, Vec2(0, 0)));
         },
         true},
        {"a flight and a spin together",
         [] { return Spawn::create(RotateBy::create(1, 90), MoveBy::create(1, Vec2(0, 0))); },
         true},
        {"a pulse", [] { return ScaleTo::create(1, 1.2f); }, false},
        {"a fade then a wait",
         [] { return Sequence::create(FadeTo::create(0.1f, 250), DelayTime::create(1)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen->removeAllChildrenWithCleanup(true);
        label("COMBO", {300, 300});
        Sprite* coin = picture("Panel.png", {300, 300}, 2);
        coin->setScale(0.3f);
        coin->runAction(c.action());
        actions->resumeTarget(coin);  // the screen is not running: its actions start paused
        actions->update(0.01f);
        EXPECT_EQ(isInFlight(coin), c.flies);
        EXPECT_EQ(check(moving).empty(), c.flies);
        EXPECT_FALSE(check().empty()) << "the script's own check judges it";
    }
    // A sequence whose flight is over is no longer in flight; what a flying
    // piece carries flies with it.
    screen->removeAllChildrenWithCleanup(true);
    Sprite* coin = picture("Panel.png", {300, 300}, 2);
    Sprite* tail = picture("Button.png", {10, 10}, 1, coin);
    coin->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(5, 0)), DelayTime::create(5)));
    actions->resumeTarget(coin);
    actions->update(0.01f);
    EXPECT_TRUE(isInFlight(tail));
    actions->update(0.2f);
    EXPECT_FALSE(isInFlight(coin));
}

// A key that shakes over its panel for ever, and a piece whose loop runs
// each little move from a callback: a loop's moves never take it anywhere,
// so it is judged at the pose it began in, whatever moment of its cycle the
// check comes at, and is given back its pose after. A loop over a label
// fails even while its move has taken it away; one that rests clear of the
// label passes even while its move lays it over. A loop with a move that
// ends beside it is a piece on its way.
TEST_F(ScreenCheckTest, ALoopingPieceIsJudgedAtItsRestPose) {
    ScreenCheckOptions moving = centres();
    moving.judgeInFlight = false;
    ActionManager* actions = Director::getInstance()->getActionManager();
    const float keyScale = 0.3f;
    auto shake = [keyScale](Node*, Vec2 by) -> Action* {
        return RepeatForever::create(Sequence::create(
            {DelayTime::create(0.6f),
             Spawn::create(ScaleTo::create(0.12f, keyScale * 1.15f), MoveBy::create(0.12f, by)),
             Repeat::create(
                 Sequence::create(RotateTo::create(0.15f, -5), RotateTo::create(0.15f, 5)), 4),
             RotateTo::create(0.05f, 0),
             Spawn::create(ScaleTo::create(0.12f, keyScale), MoveBy::create(0.12f, -by)),
             DelayTime::create(1)}));
    };
    auto jitter = [](Node* n, Vec2 by) -> Action* {
        return RepeatForever::create(Sequence::create(
            CallFunc::create([n, by] {
                n->runAction(Sequence::create(MoveBy::create(1, by), MoveBy::create(1, -by)));
            }),
            DelayTime::create(2.5f)));
    };
    struct Case {
        const char* what;
        std::function<Action*(Node*, Vec2)> loop;
        Vec2 rest, by;
        bool thenFlies, covers;
    };
    const Vec2 over(300, 300), clear(300, 500);
    const std::vector<Case> cases = {
        {"a shake resting over the label", shake, over, Vec2(0, 200), false, true},
        {"a shake resting clear of it", shake, clear, Vec2(0, -200), false, false},
        {"a jitter resting over the label", jitter, over, Vec2(0, 200), false, true},
        {"a jitter resting clear of it", jitter, clear, Vec2(0, -200), false, false},
        {"a shaking key flown off by a move", shake, over, Vec2(0, 200), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen->removeAllChildrenWithCleanup(true);
        label("COMBO", over);
        Sprite* key = picture("Panel.png", c.rest, 2);
        key->setScale(keyScale);
        key->runAction(c.loop(key, c.by));
        if (c.thenFlies) key->runAction(MoveBy::create(5, Vec2(0, 10)));
        actions->resumeTarget(key);  // the screen is not running: its actions start paused
        actions->update(0.01f);
        // In its wait, moved out, and shaking (or jittering) away.
        float elapsed = 0;
        for (float moment : {0.05f, 0.75f, 1.2f}) {
            SCOPED_TRACE(moment);
            actions->update(moment - elapsed);
            elapsed = moment;
            const Pose now = key->getPose();
            if (moment > 0.5f && !c.thenFlies) {
                EXPECT_GT(std::abs(now.position.y - c.rest.y), 100) << "its loop took it away";
            }
            EXPECT_EQ(isInFlight(key), c.thenFlies);
            EXPECT_EQ(!check(moving).empty(), c.covers) << joined(check(moving));
            EXPECT_EQ(key->getPose().position.y, now.position.y) << "its pose is given back";
            EXPECT_EQ(key->getPose().rotation, now.rotation);
        }
    }
}

// A map's shop celebrated by a copy of its picture laid over it a little off
// its place, which waits, then grows and fades away: while its action is to
// scale it the copy is a piece in flight, not a second tap target over the
// shop. A copy that only fades or stays, one that carries parts of its own,
// or another picture growing there is still judged.
TEST_F(ScreenCheckTest, AGrowingCopyOfAPictureIsInFlight) {
    ScreenCheckOptions moving = centres();
    moving.judgeInFlight = false;
    ActionManager* actions = Director::getInstance()->getActionManager();
    auto celebration = [] {
        return Sequence::create(
            DelayTime::create(0.1f),
            Spawn::create(ScaleTo::create(0.5f, 1.35f), FadeTo::create(0.5f, 0)),
            RemoveSelf::create());
    };
    struct Case {
        const char* what;
        const char* copyOf;
        std::function<FiniteTimeAction*()> action;
        float after;  // seconds into its action
        bool carries;
        bool flies;
    };
    const std::vector<Case> cases = {
        {"the copy waiting to grow", "Button.png", celebration, 0.05f, false, true},
        {"the copy growing", "Button.png", celebration, 0.35f, false, true},
        {"the copy fading only", "Button.png", [] { return FadeTo::create(0.5f, 0); }, 0.2f, false,
         false},
        {"the copy standing", "Button.png", [] { return DelayTime::create(1); }, 0.2f, false,
         false},
        {"the copy carrying a part", "Button.png", celebration, 0.35f, true, false},
        {"another picture growing", "Fryer.png", celebration, 0.35f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen->removeAllChildrenWithCleanup(true);
        Sprite* shop = picture("Button.png", {300, 300});
        Sprite* copy = picture(c.copyOf, {320, 310}, 12);
        if (c.carries) picture("Panel.png", {0, 0}, 1, copy)->setScale(0.01f);
        copy->runAction(c.action());
        actions->resumeTarget(copy);  // the screen is not running: its actions start paused
        actions->update(c.after);
        EXPECT_EQ(isInFlight(copy), c.flies);
        EXPECT_FALSE(isInFlight(shop)) << "the shop under it is judged";
        EXPECT_EQ(check(moving).empty(), c.flies) << joined(check(moving));
        EXPECT_FALSE(check().empty()) << "the script's own check judges it";
    }
    // A lone picture that grows (a pulse) is judged where it stands.
    screen->removeAllChildrenWithCleanup(true);
    Sprite* lone = picture("Button.png", {300, 300});
    lone->runAction(ScaleTo::create(1, 1.3f));
    actions->resumeTarget(lone);
    actions->update(0.3f);
    EXPECT_FALSE(isInFlight(lone));
}

TEST_F(ScreenCheckTest, LabelsMustLieWhollyOnTheScreenUnlessParkedOffIt) {
    label("Heart 5", {20, 600});        // cut by the left edge
    label("Parked", {100000, 100000});  // put away by the game
    Label* hidden = label("Hidden", {-30, 320});
    hidden->setVisible(false);
    const auto faults = check();
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_NE(faults[0].find("text=\"Heart 5\" lies off the screen (-40..35"), std::string::npos)
        << faults[0];
}

// The letters are judged, not the label's box: a wide box whose short text
// stays on the screen reads. In a scroll view the letters cut by an edge the
// view never scrolls them from are a fault; what it scrolls or clips is not.
TEST_F(ScreenCheckTest, ALabelsLettersMustStayOnTheScreenWhereNoScrollBringsThem) {
    // A 150 x 300 list at (x, y), its label ("League", some 70 wide, in the
    // middle of its box) at `at` in it.
    auto inList = [&](ScrollView::Direction d, Vec2 corner, Vec2 at, float boxWidth) {
        ScrollView* list = ScrollView::create();
        list->setDirection(d);
        list->setClippingEnabled(true);
        list->setContentSize(Size(150, 300));
        list->setInnerContainerSize(Size(150, 300));
        list->setPosition(corner);
        screen->addChild(list);
        Label* l = Label::createWithSystemFont("League", "", 20, Size(boxWidth, 30));
        l->setAlignment(TextHAlign::Center, TextVAlign::Center);
        l->setPosition(at);
        list->getInnerContainer()->addChild(l);
    };
    label("Go", {1100, 320})->setDimensions(140, 30);
    EXPECT_EQ(joined(check()), "") << "a box past the right edge round a short text on the screen";
    using D = ScrollView::Direction;
    struct Case {
        const char* what;
        D direction;
        Vec2 corner, at;
        float boxWidth;
        const char* fault;  // nullptr: none
    };
    const Case cases[] = {
        {"letters past the right edge of an up-and-down list",
         D::VERTICAL,
         {1000, 100},
         {130, 100},
         140,
         "its letters are cut by the screen's edge"},
        {"the same list, its label's box past the edge round letters on the screen",
         D::VERTICAL,
         {1000, 100},
         {75, 100},
         300,
         nullptr},
        {"letters past the edge of a sideways list, which scrolls them in",
         D::HORIZONTAL,
         {1000, 100},
         {130, 100},
         140,
         nullptr},
        {"letters past the top of an up-and-down list, which scrolls them in",
         D::VERTICAL,
         {400, 400},
         {75, 230},
         140,
         nullptr},
        {"letters past the edge only where the list clips them",
         D::VERTICAL,
         {950, 100},
         {180, 100},
         140,
         nullptr},
    };
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        inList(c.direction, c.corner, c.at, c.boxWidth);
        const std::string faults = joined(check());
        if (!c.fault)
            EXPECT_EQ(faults, "") << c.what;
        else
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
    }
}

TEST_F(ScreenCheckTest, NothingUnderAPopupShadeIsChecked) {
    label("Level text", {568, 320});
    picture("Button.png", {300, 300});
    picture("Button.png", {310, 300}, 1);
    Node* popup = Layer::create();
    screen->addChild(popup, 10);
    Sprite* shade = picture("Shade.png", {568, 320}, 0, popup);
    shade->setOpacity(0);  // fading in: it takes the taps already
    Sprite* panel = picture("Panel.png", {568, 320}, 1, popup);
    label("Next", {200, 50}, 1, panel);
    EXPECT_EQ(joined(check()), "");
    shade->setVisible(false);
    EXPECT_EQ(check().size(), 2u) << "the level's label and button show again";

    // A loading overlay's back, a nine-slice stretched over the screen, takes
    // every tap too: the screen it covers is not its fault.
    popup->removeFromParent();
    Node* overlay = Layer::create();
    screen->addChild(overlay, 10);
    Scale9Sprite* back = Scale9Sprite::create("Shade.png");
    back->setPreferredSize(Size(1436, 854));
    back->setPosition(568, 320);
    overlay->addChild(back);
    label("Advice", {568, 120}, 1, overlay);
    EXPECT_EQ(joined(check()), "");
}

TEST_F(ScreenCheckTest, CountersThatMustShowAreOnTheScreen) {
    Sprite* bar = picture("Button.png", {30, 600});
    bar->setName("heartBar");
    ScreenCheckOptions options = centres();
    options.mustBeOnScreen = {"name=heartBar"};
    const auto faults = check(options);
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_NE(faults[0].find("(name=heartBar) lies off the screen"), std::string::npos)
        << faults[0];
    bar->setPosition(100, 600);
    EXPECT_EQ(joined(check(options)), "");
}

// A picture the table does not mark is a tap target where the options say
// so: a label under it, or another tap target against it, is a fault. Two
// tap targets are told apart by what they draw: boxes that meet only in
// their clear margins stand apart.
TEST_F(ScreenCheckTest, SelectedPicturesAreTapTargetsToo) {
    writePng(assets() + "Icon.png", 80, 80);
    pictures.add("Icon.png", {false, false, Size(80, 80), {Rect(20, 20, 40, 40)}});
    // The count on the icon's see-through rim, under its box.
    Label* count = Label::createWithSystemFont("30", "", 20, Size(30, 24));
    count->setPosition(300, 266);
    screen->addChild(count);
    picture("Icon.png", {300, 300});
    Sprite* next = picture("Icon.png", {370, 300});  // boxes across, opaque parts 30 apart
    ScreenCheckOptions strict;
    EXPECT_EQ(joined(check(strict)), "") << "pictures only shown";
    strict.tapTargets = {"frame=Icon.png"};
    std::string faults = joined(check(strict));
    EXPECT_EQ(faults.find("two tap targets a finger cannot tell apart"), std::string::npos)
        << faults;
    EXPECT_NE(faults.find("Label text=\"30\" is under Sprite frame=Icon.png"), std::string::npos)
        << faults;
    next->setPosition(340, 300);  // their opaque parts meet
    faults = joined(check(strict));
    EXPECT_NE(faults.find("two tap targets a finger cannot tell apart"), std::string::npos)
        << faults;
}

// The closer look: whole label boxes, labels against labels, tap targets
// against each other and the screen's edges. Each case is one small screen.
TEST_F(ScreenCheckTest, TheStrictLookFindsOverlapsTheCentresMiss) {
    ScreenCheckOptions strict;
    strict.strict = true;
    strict.uncoveredIn = {"name=kitchen"};
    // Burnt food: its name in white edged in red, no solid parts.
    PictureInfo burnt{false, false, Size(60, 30), {}};
    burnt.shows = "Burnt";
    burnt.caption = Rect(1, 2, 58, 20);
    burnt.ink = Color4B(255, 255, 255, 255);
    burnt.inkOutline = Color4B(140, 26, 13, 255);
    burnt.colours.assign(25, Color4B(62, 39, 35, 255));
    pictures.add("Burnt.png", burnt);
    writePng(assets() + "Burnt.png", 60, 30);
    // Burnt food under a glow, its next frame drawn over both, on a carrier
    // of its own (no stacked stock), at `copyOpacity`.
    auto burntTwice = [&](uint8_t copyOpacity) {
        Node* kitchen = kitchenPart();
        picture("Burnt.png", {500, 300}, 0, kitchen);
        picture("Strong.png", {500, 300}, 1, kitchen);
        Node* next = Node::create();
        kitchen->addChild(next, 2);
        picture("Burnt.png", {500, 300}, 0, next)->setOpacity(copyOpacity);
    };
    struct Case {
        const char* what;
        std::function<void()> build;
        const char* fault;  // nullptr: passes
    };
    const std::vector<Case> cases = {
        {"two labels across each other",
         [&] {
             label("Coins", {300, 300});
             label("Full", {320, 310});
         },
         "overlaps Label text=\"Coins\""},
        {"two label boxes across each other, wider than their texts, which stand apart",
         [&] {
             label("5", {300, 300});
             label("Full", {380, 300});
         },
         nullptr},
        {"a tap target over a label's empty box, beside its text",
         [&] {
             label("5", {300, 300});
             picture("Button.png", {360, 300}, 3);
         },
         nullptr},
        {"a label and its shadow",
         [&] {
             label("Coins", {300, 300});
             label("Coins", {302, 298});
         },
         nullptr},
        {"an opaque picture over the label's end, not its centre",
         [&] {
             label("Not Enough Keys", {300, 300});
             picture("Panel.png", {510, 300}, 3);  // opaque from x 320
         },
         "covered by Sprite frame=Panel.png"},
        {"a tap target drawn over part of a label",
         [&] {
             label("Not Enough Keys", {300, 300});
             picture("Button.png", {300 + 60 + 40, 300}, 3);
         },
         "is under Sprite frame=Button.png, a tap target drawn above it"},
        {"two buttons side by side, what they draw with no gap",
         [&] {
             picture("Button.png", {300, 300});
             picture("Button.png", {390, 300});  // opaque 255..345 and 345..435
         },
         "two tap targets a finger cannot tell apart"},
        {"two buttons a finger apart",
         [&] {
             picture("Button.png", {300, 300});
             picture("Button.png", {410, 300});
         },
         nullptr},
        {"a label under a button that takes no touches (a card in a list)",
         [&] {
             label("Live", {300, 300});
             Button* card = Button::create("Button.png");
             card->setPosition({330, 300});
             card->setTouchEnabled(false);
             screen->addChild(card, 3);
         },
         nullptr},
        {"a button cut by the screen's edge",
         [&] {
             picture("Button.png", {20, 300});
         },
         "a tap target, lies partly off the screen"},
        // A station may stand on the bottom edge where a finger can press
        // what shows of it and its name reads there.
        {"a station on the bottom edge, its name and room to press on the screen",
         [&] {
             picture("Fryer.png", {461, 14});  // y -35..63, its name at 43..59
         },
         nullptr},
        {"a named tap target on the bottom edge with too little of it on the screen",
         [&] {
             Sprite* b = picture("Button.png", {300, 10});  // y -15..35
             label("Fryer", {50, 40}, 1, b);
         },
         "Sprite frame=Button.png, a tap target, lies partly off the screen"},
        {"a tap target on the bottom edge that writes no name",
         [&] {
             picture("Button.png", {300, 22});  // y -3..47
         },
         "Sprite frame=Button.png, a tap target, lies partly off the screen"},
        {"a tap target on the bottom edge carrying a label with its name",
         [&] {
             Sprite* b = picture("Button.png", {300, 22});
             label("Fryer", {50, 25}, 1, b);
         },
         nullptr},
        {"a machine whose written name runs past the bottom edge",
         [&] {
             picture("Juicer.png", {1000, 50});  // its name at y -14..6
         },
         "Sprite frame=Juicer.png: the name it shows, \"Juicer\", is cut by the screen's edge"},
        {"a machine whose box runs past the edge, its name on the screen",
         [&] {
             picture("Juicer.png", {1000, 73});  // its name at y 9..29
         },
         nullptr},
        {"a machine whose name loses only its descenders at the bottom edge",
         [&] {
             picture("Juicer.png", {1000, 60});  // its name at y -4..16, a fifth off
         },
         nullptr},
        {"a machine whose name runs past the right edge",
         [&] {
             picture("Juicer.png", {1120, 300});  // its name at x 1092..1148 of 1136
         },
         "frame=Juicer.png: the name it shows, \"Juicer\", is cut by the screen's edge "
         "(1092..1148"},
        {"a kitchen's machine standing over the name another one writes low on itself",
         [&] {
             Node* kitchen = kitchenPart();
             picture("Juicer.png", {500, 300}, 0, kitchen);  // its name at y 236..256
             picture("Juicer.png", {500, 170}, 3, kitchen);  // opaque up to y 251
         },
         "frame=Juicer.png: the name it shows, \"Juicer\", is covered over 56 px of its width "
         "from (473,246) by Sprite frame=Juicer.png, an opaque picture drawn above it"},
        {"a kitchen's machine under a part of its own over its name's lower half",
         [&] {
             Node* kitchen = kitchenPart();
             Sprite* juicer = picture("Juicer.png", {500, 300}, 0, kitchen);
             picture("Counter.png", {65, 36}, 1, juicer)->setScale(0.2f);  // opaque at y 26..36
         },
         "by Sprite frame=Counter.png, an opaque picture drawn above it"},
        {"a kitchen's machine under a dial that writes no name",
         [&] {
             Node* kitchen = kitchenPart();
             picture("Juicer.png", {500, 300}, 0, kitchen);
             Sprite* dial = picture("Panel.png", {500, 110}, 3, kitchen);  // opaque up to y 250
             dial->addChild(ProgressTimer::create(Sprite::create("Counter.png")));
         },
         "frame=Juicer.png: the name it shows, \"Juicer\", is covered over "},
        {"a kitchen's machine under a picture that writes no name",
         [&] {
             Node* kitchen = kitchenPart();
             picture("Juicer.png", {500, 300}, 0, kitchen);
             picture("Panel.png", {500, 110}, 3, kitchen);  // opaque up to y 250
         },
         "frame=Juicer.png: the name it shows, \"Juicer\", is covered over "},
        {"a machine over another's name outside the parts held to it (a map)",
         [&] {
             picture("Juicer.png", {500, 300});
             picture("Juicer.png", {500, 170}, 3);
         },
         nullptr},
        {"a machine parked wholly off the screen",
         [&] {
             picture("Juicer.png", {1000, -300});
         },
         nullptr},
        {"a label on a card scaled to nothing, under a picture",
         [&] {
             Sprite* card = picture("Counter.png", {300, 300});
             card->setScale(0);
             label("New Restaurant", {150, 50}, 0, card);
             picture("Panel.png", {300, 300}, 3);
         },
         nullptr},
        {"a faint glow of its own over the name",
         [&] {
             Sprite* juicer = picture("Juicer.png", {500, 300}, 0, kitchenPart());
             picture("Faint.png", {65, 90}, 1, juicer);
         },
         nullptr},
        {"a strong glow of its own over the name",
         [&] {
             Sprite* juicer = picture("Juicer.png", {500, 300}, 0, kitchenPart());
             picture("Strong.png", {65, 90}, 1, juicer);
         },
         "frame=Juicer.png: the name it shows, \"Juicer\", reads at"},
        {"a burnt piece's name written again above the glow over it (its next frame)",
         [&] { burntTwice(255); }, nullptr},
        {"the copy above the glow still fading in", [&] { burntTwice(120); },
         "frame=Burnt.png: the name it shows, \"Burnt\", reads at"},
        {"two faint glows laid one over the other",
         [&] {
             Node* kitchen = kitchenPart();
             picture("Juicer.png", {500, 300}, 0, kitchen);
             for (int k = 0; k < 4; ++k) picture("Faint.png", {500, 300}, 1 + k, kitchen);
         },
         "through Sprite frame=Faint.png"},
        {"a strong glow beside the name, not over it",
         [&] {
             Node* kitchen = kitchenPart();
             picture("Juicer.png", {500, 300}, 0, kitchen);
             picture("Strong.png", {700, 300}, 1, kitchen);
         },
         nullptr},
        {"a strong glow drawn under the station",
         [&] {
             Node* kitchen = kitchenPart();
             picture("Strong.png", {500, 300}, 0, kitchen);
             picture("Juicer.png", {500, 300}, 1, kitchen);
         },
         nullptr},
        {"a strong glow in flight over it",
         [&] {
             Node* kitchen = kitchenPart();
             picture("Juicer.png", {500, 300}, 0, kitchen);
             picture("Strong.png", {500, 300}, 1, kitchen)
                 ->runAction(MoveBy::create(5, Vec2(100, 0)));
         },
         nullptr},
        {"a strong glow outside the kitchen's play area (a map)",
         [&] {
             picture("Juicer.png", {500, 300});
             picture("Strong.png", {500, 300}, 1);
         },
         nullptr},
        {"a button, a label and a named picture in a scroll view's content past the edge",
         [&] {
             ScrollView* list = ScrollView::create();
             list->setContentSize(Size(400, 300));
             list->setPosition(0, 100);
             screen->addChild(list);
             picture("Button.png", {20, 60}, 0, list->getInnerContainer());
             label("Row 9", {40, 10}, 0, list->getInnerContainer());
             // Its name at x -8..48.
             picture("Juicer.png", {20, 200}, 0, list->getInnerContainer());
         },
         nullptr},
    };
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        c.build();
        const std::string faults = joined(check(strict));
        if (!c.fault)
            EXPECT_EQ(faults, "") << c.what;
        else
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
    }
    // A name seen through a glow is judged with the looks only.
    ScreenCheckOptions plain = strict;
    plain.looks = false;
    screen->removeAllChildrenWithCleanup(true);
    Sprite* juicer = picture("Juicer.png", {500, 300}, 0, kitchenPart());
    picture("Strong.png", {65, 90}, 1, juicer);
    EXPECT_EQ(joined(check(plain)), "");
    // Without it, only centres count: the label's covered end passes.
    screen->removeAllChildrenWithCleanup(true);
    label("Not Enough Keys", {300, 300});
    picture("Panel.png", {510, 300}, 3);  // opaque from x 320
    EXPECT_EQ(joined(check()), "");
}

TEST_F(ScreenCheckTest, PictureTableReadsTheGeneratorsLinesAndSkipsBadOnes) {
    picture_test::writeText(writable() + "pictures.tsv",
                            "A.png\ttap\t100 50\t5 5 90 40\n"
                            "B.png\tmodal\t1136 640\t-\n"
                            "C.png\t-\t60 60\t0 0 60 30;0 30 30 30\n"
                            "broken line\n");
    PictureTable table;
    ASSERT_TRUE(table.loadFile(writable() + "pictures.tsv"));
    ASSERT_TRUE(table.find("A.png"));
    EXPECT_TRUE(table.find("A.png")->tapTarget);
    EXPECT_EQ(table.find("A.png")->opaque.size(), 1u);
    EXPECT_TRUE(table.find("B.png")->modal);
    EXPECT_TRUE(table.find("B.png")->opaque.empty());
    EXPECT_EQ(table.find("C.png")->opaque.size(), 2u);
    EXPECT_EQ(table.find("C.png")->size, Size(60, 60));
    EXPECT_EQ(table.find("broken line"), nullptr);
    EXPECT_FALSE(PictureTable().loadFile(writable() + "missing.tsv"));

    // The default-look mark and the colour grid; a short grid is dropped.
    std::string grid;
    for (int i = 0; i < 25; ++i) grid += std::string(i ? "," : "") + "ff8000c0";
    picture_test::writeText(writable() + "pictures.tsv",
                            "D.png\t-\t10 10\t-\tdefault\t" + grid + "\n" +
                                "E.png\t-\t10 10\t-\t-\tff8000c0,00000000\n");
    ASSERT_TRUE(table.loadFile(writable() + "pictures.tsv"));
    EXPECT_TRUE(table.find("D.png")->defaultLook);
    ASSERT_EQ(table.find("D.png")->colours.size(), 25u);
    EXPECT_EQ(table.find("D.png")->colours[24], Color4B(255, 128, 0, 192));
    EXPECT_FALSE(table.find("E.png")->defaultLook);
    EXPECT_TRUE(table.find("E.png")->colours.empty());

    // The name a picture shows, read by "shows=" selectors (a path by its
    // file), and the box it is written in.
    picture_test::writeText(writable() + "pictures.tsv",
                            "F.png\ttap\t10 10\t-\t-\t" + grid + "\tRaw Ribs\t1 6 8 3\n" +
                                "G.png\t-\t10 10\t-\t-\t" + grid + "\t-\t-\n");
    ASSERT_TRUE(table.loadFile(writable() + "pictures.tsv"));
    EXPECT_EQ(table.find("F.png")->caption, Rect(1, 6, 8, 3));
    EXPECT_EQ(table.find("G.png")->caption.size, Size(0, 0));
    const engine::ShownName shows = table.shownNames();
    ASSERT_TRUE(shows("F.png"));
    EXPECT_EQ(*shows("F.png"), "Raw Ribs");
    ASSERT_TRUE(shows("sheets/F.png"));
    EXPECT_EQ(shows("G.png"), nullptr);
    EXPECT_EQ(shows("nothing.png"), nullptr);

    // The colours that name is written in: its letters and their outline.
    picture_test::writeText(writable() + "pictures.tsv",
                            "H.png\t-\t10 10\t-\t-\t" + grid + "\tFryer\t1 6 8 3\tffffff 262626\n" +
                                "I.png\t-\t10 10\t-\t-\t" + grid + "\tRice\t1 6 8 3\t1a1a1a -\n");
    ASSERT_TRUE(table.loadFile(writable() + "pictures.tsv"));
    EXPECT_EQ(table.find("H.png")->ink, Color4B(255, 255, 255, 255));
    EXPECT_EQ(table.find("H.png")->inkOutline, Color4B(38, 38, 38, 255));
    EXPECT_EQ(table.find("I.png")->ink, Color4B(26, 26, 26, 255));
    EXPECT_EQ(table.find("I.png")->inkOutline.a, 0);
    EXPECT_EQ(table.find("F.png")->ink.a, 0) << "a line without the column";

    // The height of that name's capitals.
    picture_test::writeText(writable() + "pictures.tsv",
                            "J.png\t-\t10 10\t-\t-\t" + grid + "\tFryer\t1 6 8 3\tffffff -\t7.5\n");
    ASSERT_TRUE(table.loadFile(writable() + "pictures.tsv"));
    EXPECT_FLOAT_EQ(table.find("J.png")->capital, 7.5f);
    EXPECT_EQ(table.find("H.png")->capital, 0.0f) << "a line without the column";

    // Where its pixels are opaque: 6 x 2 cells, a row's bits in two hex
    // digits, the first cell the highest; a short or odd cell text is dropped.
    picture_test::writeText(writable() + "pictures.tsv", "K.png\t-\t60 20\t-\t-\t" + grid +
                                                             "\t-\t-\t-\t-\t-\t6x2 8c04\n"
                                                             "L.png\t-\t60 20\t-\t-\t" +
                                                             grid +
                                                             "\t-\t-\t-\t-\t-\t6x2 8c\n"
                                                             "M.png\t-\t60 20\t-\t-\t" +
                                                             grid + "\t-\t-\t-\t-\t-\t-\n");
    ASSERT_TRUE(table.loadFile(writable() + "pictures.tsv"));
    const PictureInfo& k = *table.find("K.png");
    EXPECT_TRUE(k.opaqueCellAt(5, 5));    // row 0, cell 0 (bit 8 of 8c)
    EXPECT_FALSE(k.opaqueCellAt(15, 5));  // cell 1
    EXPECT_TRUE(k.opaqueCellAt(45, 5));   // cell 4 (bit 4 of 8c)
    EXPECT_FALSE(k.opaqueCellAt(5, 15));  // row 1: 04, cell 5 only
    EXPECT_TRUE(k.opaqueCellAt(55, 15));
    EXPECT_FALSE(k.opaqueCellAt(60, 15)) << "outside the picture";
    EXPECT_TRUE(table.find("L.png")->opaqueCells.empty());
    EXPECT_TRUE(table.find("M.png")->opaqueCells.empty());
}

// The table reads a row when it is first asked for: a later file's row of a
// name wins over what was read or added before, the last of a repeated name
// counts, rows forgotten are read again, and a file changed under the
// table is logged, its rows not read yet unknown, the ones read kept.
TEST_F(ScreenCheckTest, PictureTableReadsARowWhenAskedAndTellsAChangedFile) {
    const std::string first = writable() + "first.tsv", second = writable() + "second.tsv";
    picture_test::writeText(first,
                            "A.png\ttap\t10 10\t-\nB.png\t-\t20 20\t-\nA.png\t-\t30 30\t-\n");
    picture_test::writeText(second, "C.png\tmodal\t40 40\t-\n");
    PictureTable table;
    PictureInfo added;
    added.size = Size(5, 5);
    table.add("C.png", added);
    ASSERT_TRUE(table.loadFile(first));
    ASSERT_TRUE(table.loadFile(second));
    ASSERT_TRUE(table.find("A.png"));
    EXPECT_EQ(table.find("A.png")->size, Size(30, 30));
    EXPECT_FALSE(table.find("A.png")->tapTarget);
    ASSERT_TRUE(table.find("C.png"));
    EXPECT_TRUE(table.find("C.png")->modal);
    table.add("C.png", added);
    EXPECT_EQ(table.find("C.png")->size, Size(5, 5)) << "added after the file";

    // Rows forgotten are read again; what was added stays.
    ASSERT_TRUE(table.find("B.png"));
    EXPECT_EQ(table.rowsRead(), 3u);  // A, B and the C of the file
    table.forgetRowsRead();
    EXPECT_EQ(table.rowsRead(), 0u);
    ASSERT_TRUE(table.find("B.png"));
    EXPECT_EQ(table.find("B.png")->size, Size(20, 20));
    EXPECT_EQ(table.find("C.png")->size, Size(5, 5));
    table.forgetRowsRead();
    ASSERT_TRUE(table.find("A.png"));

    engine::clearLogRing();
    picture_test::writeText(first, "B.png\t-\t99 99\t-\n");
    EXPECT_EQ(table.find("B.png"), nullptr);
    EXPECT_TRUE(engine::logContains("first.tsv changed since it was read"));
    ASSERT_TRUE(table.find("A.png"));
    EXPECT_EQ(table.find("A.png")->size, Size(30, 30));
    EXPECT_EQ(table.find("D.png"), nullptr);
}

// Any opaque picture over a kitchen picture's name hides it, whatever its
// look says of its solid parts: its pixels' opaque cells count (a food
// piece, a rim), and a cooking dial once it runs. What is see-through, a
// sliver narrower than half a letter and a dial not yet begun leave it.
TEST_F(ScreenCheckTest, AnyOpaquePictureOverANameHidesIt) {
    // One cell a pixel, opaque where `solid` says, no solid parts claimed.
    auto cells = [&](const char* name, int w, int h, auto solid) {
        writePng(assets() + name, w, h);
        PictureInfo info;
        info.size = Size(float(w), float(h));
        info.cellCols = w;
        info.cellRows = h;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) info.opaqueCells.push_back(solid(x + 0.5f, y + 0.5f));
        pictures.add(name, info);
    };
    // A cooking ring: a thick line round a clear centre, radius 30.
    cells("Ring.png", 60, 60, [](float x, float y) {
        const float r = std::hypot(x - 30, y - 30);
        return r >= 18 && r <= 30;
    });
    // A food piece, opaque all over; a see-through one.
    cells("Egg.png", 40, 30, [](float, float) { return true; });
    cells("Jelly.png", 40, 30, [](float, float) { return false; });
    // A machine's rim: a 20-px border round an open middle.
    cells("Rim.png", 200, 200,
          [](float x, float y) { return x < 20 || y < 20 || x >= 180 || y >= 180; });
    // A patty opaque in its upper half only.
    cells("Patty.png", 80, 40, [](float, float y) { return y < 20; });
    // Burnt pieces of one pan, each writing its word over its whole width.
    for (const char* name : {"Burnt1.png", "Burnt2.png"}) {
        cells(name, 60, 20, [](float, float) { return true; });
        PictureInfo burnt = *pictures.find(name);
        burnt.shows = "Burnt";
        burnt.caption = Rect(0, 0, 60, 20);
        pictures.add(name, burnt);
    }
    // The juicer at (500, 300) writes "Juicer" at x 472..528, y 236..256.
    struct Case {
        const char* what;
        std::function<void(Node* kitchen, Sprite* juicer)> build;
        const char* fault;
    };
    const auto dial = [&](Node* kitchen, float percent) {
        ProgressTimer* timer = ProgressTimer::create(Sprite::create("Ring.png"));
        timer->setPosition(Vec2(500, 246));
        timer->setPercentage(percent);
        kitchen->addChild(timer, 3);
    };
    const std::vector<Case> cases = {
        {"a cooking ring over the name, once it runs",
         [&](Node* kitchen, Sprite*) { dial(kitchen, 30); },
         "\"Juicer\", is covered over 10 px of its width from (473,246) by ProgressTimer "
         "frame=Ring.png"},
        {"a cooking ring that has not begun", [&](Node* kitchen, Sprite*) { dial(kitchen, 0); },
         nullptr},
        {"the station's own food over its name",
         [&](Node*, Sprite* juicer) {
             picture("Egg.png", {65, 34}, 1, juicer);
         },
         "\"Juicer\", is covered over 41 px of its width from (481,246) by Sprite frame=Egg.png"},
        {"a see-through food piece over it",
         [&](Node*, Sprite* juicer) {
             picture("Jelly.png", {65, 34}, 1, juicer);
         },
         nullptr},
        {"a food piece whose edge only reaches the last letter's tip",
         [&](Node* kitchen, Sprite*) {
             picture("Egg.png", {545, 246}, 1, kitchen);
         },
         nullptr},
        {"a food piece over the last letter",
         [&](Node* kitchen, Sprite*) {
             picture("Egg.png", {538, 246}, 1, kitchen);
         },
         "by Sprite frame=Egg.png"},
        {"a rim whose side stands over the name's start",
         [&](Node* kitchen, Sprite*) {
             picture("Rim.png", {565, 246}, 2, kitchen);
         },
         "\"Juicer\", is covered over 13 px of its width from (473,246) by Sprite "
         "frame=Rim.png"},
        {"the next burnt piece of a pan over the word the last one writes",
         [&](Node* kitchen, Sprite*) {
             picture("Burnt1.png", {300, 100}, 1, kitchen);
             picture("Burnt2.png", {330, 100}, 2, kitchen);
         },
         nullptr},
        {"a piece whose solid half stands above the name",
         [&](Node* kitchen, Sprite*) {
             picture("Patty.png", {500, 266}, 1, kitchen);
         },
         nullptr},
        {"the same piece drawn upside down: its solid half over the name",
         [&](Node* kitchen, Sprite*) {
             picture("Patty.png", {500, 266}, 1, kitchen)->setFlippedY(true);
         },
         "by Sprite frame=Patty.png"},
        {"a rim whose open middle frames the name",
         [&](Node* kitchen, Sprite*) {
             picture("Rim.png", {500, 246}, 2, kitchen);
         },
         nullptr},
    };
    ScreenCheckOptions options;
    options.uncoveredIn = {"name=kitchen"};
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        Node* kitchen = kitchenPart();
        c.build(kitchen, picture("Juicer.png", {500, 300}, 0, kitchen));
        expectCase(checkNamesCovered(ScreenView(root, pictures, options)), c.fault, c.what);
    }
}

// A row of the names covered on purpose lets pass the cover it names only,
// unless it means the cover's whole family; a frame's path is read by its
// file, and the named picture must be the row's own.
TEST(CoversOnPurposeTest, ARowMatchesItsCoverOrItsFamilyOnlyWhereItSaysSo) {
    const std::vector<CoverOnPurpose> rows = {
        {"Pan1.png", "Pan11.png", CoverMatch::ThisPicture, "the rim"},
        {"Tray.png", "Stock3.png", CoverMatch::ItsFamily, "the stock"},
    };
    struct Case {
        const char* named;
        const char* cover;
        bool passes;
    };
    const Case cases[] = {
        {"Pan1.png", "Pan11.png", true},
        {"sheet/Pan1.png", "sheet/Pan11.png", true},
        {"Pan1.png", "Pan5.png", false},  // the pan's food, of the rim's family
        {"Pan1.png", "Pan.png", false},
        {"Pan2.png", "Pan11.png", false},  // another picture's name
        {"Tray.png", "Stock3.png", true},
        {"Tray.png", "Stock7.png", true},  // another frame of the stock
        {"Tray.png", "Stocks7.png", false},
        {"Pan11.png", "Pan1.png", false},  // the row read the other way round
    };
    for (const Case& c : cases)
        EXPECT_EQ(coversOnPurpose(rows, c.named, c.cover), c.passes)
            << c.named << " under " << c.cover;
}

// A name a kitchen's picture writes on itself reads only as large as it is
// drawn: its capitals, at the picture's scale and its parents', stand at the
// least height asked for; an order's dish is judged once its bubble has grown.
TEST_F(ScreenCheckTest, NamesDrawnTooSmallToReadFail) {
    PictureInfo glass{true, false, Size(40, 60), {Rect(2, 2, 36, 56)}};
    glass.shows = "Smoothie";
    glass.caption = Rect(3, 4, 34, 8);
    glass.capital = 6;
    pictures.add("Glass.png", glass);
    writePng(assets() + "Glass.png", 40, 60);
    ScreenCheckOptions kitchen = centres();
    kitchen.uncoveredIn = {"name=kitchen"};
    kitchen.mustShowName = {"name=OrderDish"};
    kitchen.leastCapital = 9;
    struct Case {
        const char* what;
        float scale, parentScale;
        const char* name;  // the picture's node name ("kitchen": the part checked)
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"a name drawn large enough", 1.5f, 1, "", nullptr},
        {"a name too small", 1, 1, "", "is written with capitals 6.0 px, under 9 px tall"},
        {"a name its parent shrinks", 1.5f, 0.5f, "", "capitals 4.5 px"},
        {"an order's dish too small", 1, 1, "OrderDish", "capitals 6.0 px"},
    };
    for (const Case& c : cases) {
        screen->removeAllChildren();
        screen->setName("kitchen");
        Node* holder = Node::create();
        holder->setScale(c.parentScale);
        screen->addChild(holder);
        Sprite* s = picture("Glass.png", {300, 300}, 0, holder);
        s->setScale(c.scale);
        s->setName(c.name);
        expectCase(check(kitchen), c.fault, c.what);
    }
    // Outside the parts named, and at any size once the rule is off, it passes.
    screen->removeAllChildren();
    screen->setName("");
    picture("Glass.png", {300, 300});
    expectCase(check(kitchen), nullptr, "outside the kitchen");
    screen->setName("kitchen");
    kitchen.leastCapital = 0;
    expectCase(check(kitchen), nullptr, "no least size");
    // An order's dish still growing in its bubble is passed over.
    kitchen.leastCapital = 9;
    kitchen.uncoveredIn = {};
    screen->removeAllChildren();
    Sprite* dish = picture("Glass.png", {300, 300});
    dish->setName("OrderDish");
    dish->runAction(ScaleTo::create(0.2f, 1.0f));
    expectCase(check(kitchen), nullptr, "a dish growing");
    dish->stopAllActions();
    expectCase(check(kitchen), "capitals 6.0 px", "a dish grown");
    // A kitchen's piece growing into its place (a cupcake set on its plate)
    // is judged once it stands: before a touch, as a piece in flight is;
    // the script's own check judges it as it stands.
    kitchen.uncoveredIn = {"name=kitchen"};
    screen->removeAllChildren();
    picture("Glass.png", {300, 300})->runAction(ScaleTo::create(0.2f, 1.0f));
    kitchen.judgeInFlight = false;
    expectCase(check(kitchen), nullptr, "a kitchen's piece growing, before a touch");
    kitchen.judgeInFlight = true;
    expectCase(check(kitchen), "capitals 6.0 px", "a kitchen's piece growing, checked");
}

TEST_F(ScreenCheckTest, DefaultLooksAndPaleTextsFail) {
    auto filled = [](Color4B c) {
        PictureInfo info{false, false, Size(400, 300), {}};
        info.colours.assign(25, c);
        return info;
    };
    pictures.add("Pink.png", filled(Color4B(244, 143, 177, 255)));
    pictures.add("Cream.png", filled(Color4B(255, 248, 225, 255)));
    writePng(assets() + "Pink.png", 400, 300);
    writePng(assets() + "Cream.png", 400, 300);
    PictureInfo plain{false, false, Size(100, 50), {}};
    plain.defaultLook = true;
    pictures.add("Unchosen.png", plain);
    writePng(assets() + "Unchosen.png", 100, 50);
    struct Case {
        const char* what;
        std::function<void()> build;
        const char* fault;  // nullptr: passes
    };
    const std::vector<Case> cases = {
        {"a picture in the default look",
         [&] {
             picture("Unchosen.png", {300, 300});
         },
         "Sprite frame=Unchosen.png shows the default look"},
        {"a default-look picture parked off the screen",
         [&] {
             picture("Unchosen.png", {100000, 100000});
         },
         nullptr},
        {"pale pink text on a pink picture",
         [&] {
             picture("Pink.png", {568, 320});
             label("Birthday", {568, 320}, 1)->setTextColor(Color4B(255, 220, 230, 255));
         },
         "text=\"Birthday\" is drawn in #ffdce6 on #f48fb1"},
        {"the same text with a dark outline",
         [&] {
             picture("Pink.png", {568, 320});
             Label* l = label("Birthday", {568, 320}, 1);
             l->setTextColor(Color4B(255, 220, 230, 255));
             l->enableOutline(Color4B(90, 20, 40, 255), 2);
         },
         nullptr},
        {"white text on a cream colour layer",
         [&] {
             screen->addChild(LayerColor::create(Color4B(255, 248, 225, 255), 1136, 640));
             label("Remove Ads", {568, 320}, 1);
         },
         "text=\"Remove Ads\" is drawn in #ffffff on #fff8e1"},
        {"white text on the cream picture tinted dark by its node",
         [&] {
             picture("Cream.png", {568, 320})->setColor(Color3B(60, 60, 60));
             label("Remove Ads", {568, 320}, 1);
         },
         nullptr},
        {"a yellow count edged in red on the pink picture",
         [&] {
             picture("Pink.png", {568, 320});
             Label* front = label("X3", {568, 320}, 2);
             front->setTextColor(Color4B(255, 242, 64, 255));
             front->enableOutline(Color4B(190, 0, 0, 255), 2);
         },
         "text=\"X3\" is drawn in #fff240 on #f48fb1"},
        {"the same count over its white halo: the edge stands on the halo",
         [&] {
             picture("Pink.png", {568, 320});
             label("X3", {568, 320}, 1)->enableOutline(Color4B(255, 255, 255, 255), 6);
             Label* front = label("X3", {568, 320}, 2);
             front->setTextColor(Color4B(255, 242, 64, 255));
             front->enableOutline(Color4B(190, 0, 0, 255), 2);
         },
         nullptr},
        {"a caption greyed with its greyed button",
         [&] {
             Sprite* button = picture("Cream.png", {568, 320});
             button->setCascadeColorEnabled(true);
             label("Free Play", {200, 150}, 1, button);
             button->setColor(Color3B(150, 150, 150));
         },
         nullptr},
        {"a greyed caption on a picture that is not greyed",
         [&] {
             picture("Cream.png", {568, 320});
             label("Free Play", {568, 320}, 1)->setColor(Color3B(150, 150, 150));
         },
         "text=\"Free Play\" is drawn in #969696 on #fff8e1"},
        {"pale text scrolled out of its clipping view, over the pink picture",
         [&] {
             picture("Pink.png", {568, 320});
             ScrollView* view = clippedList({200, 100}, {200, 100}, {100, 100});
             Label* way = Label::createWithSystemFont("Roll The Dice", "", 20, Size(120, 30));
             way->setTextColor(Color4B(255, 220, 230, 255));
             way->setPosition({468, 220});
             view->getInnerContainer()->addChild(way);
         },
         nullptr},
        {"dark text on cream, and white text beside the picture on the black screen",
         [&] {
             picture("Cream.png", {568, 320});
             label("Shop", {568, 320}, 1)->setTextColor(Color4B(60, 30, 10, 255));
             label("Coins", {100, 600}, 1);
         },
         nullptr},
    };
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        c.build();
        const std::string faults = joined(check());
        if (c.fault) {
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
        } else {
            EXPECT_EQ(faults, "") << c.what;
        }
    }
    ScreenCheckOptions off = centres();
    off.looks = false;
    EXPECT_EQ(joined(check(off)), "") << "the looks are checked only when asked";
}

}  // namespace

namespace {

// What moves is judged at the frame it starts, on the running scene: each
// case starts one motion, and the frame's end names its fault, or none.
class MotionStartTest : public ScreenCheckTest {
protected:
    void SetUp() override {
        ScreenCheckTest::SetUp();
        writePng(assets() + "Speck.png", 2, 2);
        pictures.add("Speck.png", {false, false, Size(2, 2), {Rect(0, 0, 2, 2)}});
        for (const char* name : {"Veil.png", "Through.png"}) {
            writePng(assets() + name, 130, 180);
            PictureInfo veil{false, false, Size(130, 180), {}};
            veil.colours.assign(25, Color4B(0, 0, 0, 0));
            veil.clearOnPurpose = std::string(name) == "Through.png";
            pictures.add(name, veil);
        }
        // Two pictures the asset set draws alike, and a third drawn apart.
        PictureInfo oven{false, false, Size(120, 90), {Rect(0, 0, 120, 90)}};
        oven.colours.assign(25, Color4B(200, 80, 40, 255));
        for (const char* name : {"OvenIdle.png", "OvenClosed.png", "OvenGlow.png"}) {
            writePng(assets() + name, 120, 90);
            if (std::string(name) == "OvenGlow.png") oven.colours[12] = Color4B(255, 40, 20, 255);
            pictures.add(name, oven);
        }
        Director::getInstance()->runWithScene(root);
        Director::getInstance()->tick(0);
    }
    void TearDown() override {
        Director::getInstance()->reset();
        ScreenCheckTest::TearDown();
    }
    static Animate* frames(std::initializer_list<const char*> names) {
        std::vector<SpriteFrame*> list;
        for (const char* name : names) list.push_back(Sprite::create(name)->getSpriteFrame());
        return Animate::create(Animation::createWithSpriteFrames(list, 0.05f));
    }
};

TEST_F(MotionStartTest, EveryMotionIsJudgedAsItStarts) {
    struct Case {
        const char* what;
        std::function<void()> start;
        const char* fault;
    };
    const auto spin = [] { return RepeatForever::create(RotateBy::create(0.1f, 2)); };
    const Case cases[] = {
        {"a speck swinging",
         [&] {
             picture("Speck.png", {300, 300})->runAction(spin());
         },
         "[clear Speck.png]"},
        {"a see-through picture fading",
         [&] {
             picture("Veil.png", {300, 300})->runAction(FadeTo::create(0.4f, 150));
         },
         "[clear Veil.png]"},
        {"a picture drawn clear on purpose fading",
         [&] {
             picture("Through.png", {300, 300})->runAction(FadeTo::create(0.4f, 150));
         },
         nullptr},
        {"a bar on a speck running down", [&] { barRunDown("Speck.png"); }, "[clear Speck.png]"},
        {"a machine scaled to 5 x 4 on the screen swinging",
         [&] {
             Sprite* s = picture("OvenGlow.png", {300, 300});
             s->setScale(0.04f);
             s->runAction(spin());
         },
         "[small OvenGlow.png]"},
        {"a machine popping in from nothing",
         [&] {
             Sprite* s = picture("OvenGlow.png", {300, 300});
             s->setScale(0);
             s->runAction(ScaleTo::create(0.2f, 1));
         },
         nullptr},
        {"frames that all draw the same",
         [&] {
             picture("OvenIdle.png", {300, 300})
                 ->runAction(RepeatForever::create(frames({"OvenIdle.png", "OvenClosed.png"})));
         },
         "[frames OvenIdle.png]"},
        {"frames drawn apart, started late in a sequence",
         [&] {
             picture("OvenIdle.png", {300, 300})
                 ->runAction(Sequence::create(
                     {DelayTime::create(0), frames({"OvenIdle.png", "OvenGlow.png"})}));
         },
         nullptr},
        {"a state swap to a picture drawn alike",
         [&] {
             Sprite* s = picture("OvenIdle.png", {300, 300});
             Director::getInstance()->tick(0);
             s->setTexture("OvenClosed.png");
         },
         "[swap OvenClosed.png]"},
        {"a state swap to a picture drawn apart",
         [&] {
             Sprite* s = picture("OvenIdle.png", {300, 300});
             Director::getInstance()->tick(0);
             s->setTexture("OvenGlow.png");
         },
         nullptr},
        {"a speck swinging while hidden",
         [&] {
             Sprite* s = picture("Speck.png", {300, 300});
             s->setVisible(false);
             s->runAction(spin());
         },
         nullptr},
        {"a speck parked off the screen swinging",
         [&] {
             picture("Speck.png", {5410, 8})->runAction(spin());
         },
         nullptr},
        {"a delay and a call on a speck",
         [&] {
             picture("Speck.png", {300, 300})
                 ->runAction(Sequence::create({DelayTime::create(1), CallFunc::create([] {})}));
         },
         nullptr},
    };
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        MotionStartCheck check(pictures);
        c.start();
        Director::getInstance()->tick(1 / 60.0f);
        expectCase(check.take(), c.fault, c.what);
    }
}

// A fault is told once, and one the exceptions list names is left out; a
// listed one never met is told as such.
TEST_F(MotionStartTest, AFaultIsToldOnceAndListedOnesAreLeftOut) {
    const std::string list = writable() + "motion_exceptions.txt";
    picture_test::writeText(list,
                            "# rule picture, a tab, why\nclear Veil.png\tan overlay\n"
                            "swap Gone.png\tfixed since\nno reason here\n");
    MotionStartCheck check(pictures);
    ASSERT_TRUE(check.loadExceptions(list));
    for (int i = 0; i < 2; ++i) {
        picture("Speck.png", {300, 300})->runAction(FadeTo::create(0.4f, 150));
        picture("Veil.png", {300, 300})->runAction(FadeTo::create(0.4f, 150));
        Director::getInstance()->tick(1 / 60.0f);
    }
    const Faults faults = check.take();
    ASSERT_EQ(faults.size(), 1u) << joined(faults);
    EXPECT_NE(faults[0].find("[clear Speck.png]"), std::string::npos) << faults[0];
    EXPECT_EQ(check.exceptionsUnmet(), std::vector<std::string>{"swap Gone.png"});
    EXPECT_FALSE(check.loadExceptions(writable() + "none.txt"));
}

}  // namespace

// Truck 27's waffle machines take their taps on a target the kitchen lays
// behind the play, under the machine's picture: the game's options judge it
// as a station, and the machine drawn over it is what a person taps; any
// other picture over it hides it.
TEST_F(ScreenCheckTest, AWaffleMachineIsTappedThroughItsPicture) {
    for (const char* name :
         {"QorT27_WaffleMDummy.png", "QorT27_Base0.png", "QorT27_WaffleMachine1.png"}) {
        writePng(assets() + name, 130, 70);
        pictures.add(name, {false, false, Size(130, 70), {Rect(0, 0, 130, 70)}});
    }
    const ScreenCheckOptions options = gameScreenOptions(Rect(0, 0, 1136, 640), false, false);
    for (const char* over : {"QorT27_WaffleMachine1.png", "Panel.png"}) {
        screen->removeAllChildrenWithCleanup(true);
        Node* kitchen = kitchenPart();
        picture("QorT27_WaffleMDummy.png", {794, 176}, -1, kitchen);
        picture("QorT27_Base0.png", {790, 170}, 0, kitchen);
        picture(over, {805, 176}, 9, kitchen);
        const std::string faults = joined(checkTapsUncovered(ScreenView(root, pictures, options)));
        if (std::string(over) == "Panel.png")
            EXPECT_NE(faults.find("an opaque picture drawn above it"), std::string::npos) << faults;
        else
            EXPECT_EQ(faults, "");
    }
}
