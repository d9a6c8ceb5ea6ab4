// The motion check on the drawn screen: each case starts one motion on a
// small scene drawn by the desktop host's drawer, and the frames after it
// name its fault, or none.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/director.h"
#include "engine/gl_view.h"
#include "engine/picture_fixture.h"
#include "engine/progress_timer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "png_file.h"
#include "screen_boxes.h"
#include "screen_check/motion_start.h"

using namespace engine;
using namespace screen_check;

namespace {

class ScreenCheckDrawnMotion : public picture_test::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        // A pulse's picture: stripes across it, so any turn or scale of it
        // shows.
        writePicture("Pulse.png", 90, 60, [](int x, int y) {
            return Color4B(x / 10 % 2 ? 250 : 30, uint8_t(y * 4), 90, 255);
        });
        // An opaque lid, and a round glow: the same at every angle.
        writePicture("Lid.png", 240, 200, [](int, int) { return Color4B(70, 70, 80, 255); });
        writePicture("Glow.png", 120, 120, [](int x, int y) {
            const float r = std::hypot(float(x) - 59.5f, float(y) - 59.5f) / 60.f;
            return Color4B(255, 220, 90, uint8_t(255 * std::max(0.f, 1 - r)));
        });
        // A raw dish and a cooked one drawn the same, and one drawn apart.
        for (const char* name : {"Raw.png", "Cooked.png"})
            writePicture(name, 100, 80,
                         [](int x, int) { return Color4B(200, uint8_t(100 + x), 60, 255); });
        // The table cannot tell the two apart: only the drawn screen can.
        PictureInfo unknown = *pictures.find("Cooked.png");
        unknown.colours.clear();
        pictures.add("Cooked.png", unknown);
        // A popup's shade: dark and see-through across the screen.
        writePicture("Shade.png", 1136, 640, [](int, int) { return Color4B(0, 0, 0, 180); });
        writePicture("Burnt.png", 100, 80, [](int, int) { return Color4B(40, 20, 10, 255); });
        // A figure 32 tall whose centre sits 18 below the screen's edge.
        writePicture("Boo.png", 60, 32,
                     [](int x, int) { return Color4B(240, 240, uint8_t(x * 4), 255); });
        // A torch's flame in two colours: an oval on a clear picture, so it
        // draws far fewer pixels than its box holds once it is turned.
        for (const char* name : {"FlameA.png", "FlameB.png"}) {
            const bool a = name[5] == 'A';
            writePicture(name, 30, 40, [a](int x, int y) {
                const float dx = (float(x) - 14.5f) / 15, dy = (float(y) - 19.5f) / 20;
                return dx * dx + dy * dy > 1 ? Color4B(0, 0, 0, 0)
                                             : Color4B(a ? 250 : 120, a ? 200 : 40, 30, 255);
            });
        }
        // A lamp's light, even and mid-grey: a dim by a third shows, a tenth
        // does not.
        writePicture("Lamp.png", 70, 70, [](int, int) { return Color4B(200, 200, 200, 255); });
        // A customer's patience bar on its dark back: a narrow column, so a
        // slow drain takes seconds to change a few rows.
        writePicture("Patience.png", 14, 104, [](int, int) { return Color4B(102, 187, 106, 255); });
        writePicture("PatienceBack.png", 20, 110,
                     [](int, int) { return Color4B(55, 71, 79, 255); });
        view = GLView::createWithRect("test", Rect(0, 0, 1136, 640));
        Director::getInstance()->setOpenGLView(view.get());
        root = Scene::create();
        screen = Layer::create();
        screen->setGameClassName("TestScreen");
        root->addChild(screen);
        Director::getInstance()->runWithScene(root);
        Director::getInstance()->tick(0);
    }
    void TearDown() override {
        Director::getInstance()->reset();
        PictureTest::TearDown();
    }
    // A picture of w x h, its pixels given, written and told to the table.
    void writePicture(const char* name, int w, int h,
                      const std::function<Color4B(int, int)>& pixel) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Color4B c = pixel(x, y);
                static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
                    uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
            }
        std::filesystem::create_directories(assets());
        std::string error;
        EXPECT_TRUE(host::savePng(s, assets() + name, error)) << error;
        SDL_FreeSurface(s);
        PictureInfo info{false, false, Size(float(w), float(h)), {Rect(0, 0, float(w), float(h))}};
        info.colours.assign(25, pixel(w / 2, h / 2));
        pictures.add(name, info);
    }
    Sprite* picture(const char* name, Vec2 at, int z = 0) {
        Sprite* s = Sprite::create(name);
        s->setPosition(at);
        screen->addChild(s, z);
        return s;
    }
    // Runs the frames of a few seconds of game time, as the driver does.
    static void run(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) Director::getInstance()->tick(1 / 60.0f);
    }
    // A popup over the screen: a layer whose see-through shade spans the
    // screen, drawn above what the screen shows.
    Layer* openPopup() {
        popup = Layer::create();
        screen->addChild(popup, 4);
        popup->addChild(centredAt(Sprite::create("Shade.png"), {568, 320}), -1);
        return popup;
    }
    static Sprite* centredAt(Sprite* s, Vec2 at) {
        s->setPosition(at);
        return s;
    }
    // Raw and burnt in turn, a tenth of a second each.
    static Animate* cooking() {
        return Animate::create(
            Animation::createWithSpriteFrames({frameOf("Raw.png"), frameOf("Burnt.png")}, 0.1f));
    }
    static SpriteFrame* frameOf(const char* name) { return Sprite::create(name)->getSpriteFrame(); }
    // The flame's two colours in turn, `delay` each, forever.
    static RepeatForever* flickering(float delay) {
        return RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(
            {frameOf("FlameA.png"), frameOf("FlameB.png")}, delay)));
    }
    // The game stops what runs on s after `seconds`, and shows it `then`.
    static void stopAfter(Sprite* s, float seconds, const char* then = nullptr) {
        s->runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create([s, then] {
                                           s->stopAllActions();
                                           if (then) s->setTexture(then);
                                       })}));
    }
    // A bar that fills upward on its back, run down from `from` to `to` in
    // `seconds`.
    void drain(float seconds, float from, float to) {
        Sprite* back = picture("PatienceBack.png", {700, 300});
        ProgressTimer* bar = ProgressTimer::create(Sprite::create("Patience.png"));
        bar->setType(ProgressTimer::Type::BAR);
        bar->setMidpoint(Vec2(0.5f, 0));
        bar->setBarChangeRate(Vec2(0, 1));
        bar->setPosition(10, 55);
        bar->setPercentage(from);
        back->addChild(bar, 1);
        bar->runAction(ProgressFromTo::create(seconds, from, to));
    }
    // The game does `then` `seconds` from now.
    void later(float seconds, std::function<void()> then) {
        screen->runAction(
            Sequence::create({DelayTime::create(seconds), CallFunc::create(std::move(then))}));
    }
    // A bar that draws nothing of its own, served: it shrinks to nothing in
    // 0.2 s, and as it nears nothing the faint round glow on it begins its
    // pulse (it grows and fades in, then back out).
    Node* glowOnAShrinkingBar() {
        Node* bar = Node::create();
        bar->setPosition(500, 300);
        screen->addChild(bar);
        bar->runAction(EaseBackIn::create(ScaleTo::create(0.2f, 0)));
        Sprite* glow = centredAt(Sprite::create("Glow.png"), {0, 0});
        bar->addChild(glow);
        glow->setScale(0.4f);
        glow->setOpacity(10);
        later(0.17f, [glow] {
            glow->runAction(Sequence::create(
                {Spawn::create({ScaleTo::create(0.38f, 0.7f), FadeTo::create(0.38f, 255)}),
                 DelayTime::create(0.3f),
                 Spawn::create({ScaleTo::create(0.38f, 0.4f), FadeTo::create(0.38f, 0)})}));
        });
        return bar;
    }
    static ActionInterval* pulse() {
        return Sequence::create({ScaleTo::create(0.05f, 1.2f), ScaleTo::create(0.05f, 1)});
    }

    PictureTable pictures;
    host::ScreenBoxes boxes;
    RefPtr<GLView> view;
    Scene* root = nullptr;
    Layer* screen = nullptr;
    Layer* popup = nullptr;
};

// Each kind of motion a person cannot see fails, named with its picture and
// what covers it; the same motions seen pass.
TEST_F(ScreenCheckDrawnMotion, AMotionIsJudgedOnTheDrawnScreen) {
    struct Case {
        const char* what;
        std::function<void()> start;
        const char* fault;   // the fault's key, or null: it passes
        const char* naming;  // what else the fault names
        float seconds = 6;   // game time run after it starts
    };
    const Case cases[] = {
        {"a pulse under an opaque lid",
         [&] {
             picture("Pulse.png", {300, 300})->runAction(pulse());
             picture("Lid.png", {300, 300}, 1);
         },
         "[covered Pulse.png]", "under Sprite frame=Lid.png"},
        {"the same pulse in sight",
         [&] {
             picture("Pulse.png", {300, 300})->runAction(pulse());
         },
         nullptr, nullptr},
        {"a round glow turned",
         [&] {
             picture("Glow.png", {500, 300})
                 ->runAction(RepeatForever::create(RotateBy::create(2, 360)));
         },
         "[alike Glow.png]", "draws as before"},
        {"a round glow turned by a repeat run billions of times, after a wait",
         [&] {
             picture("Glow.png", {500, 300})
                 ->runAction(
                     Sequence::create({DelayTime::create(0.5f),
                                       Repeat::create(RotateBy::create(2, 360), 4294967295u)}));
         },
         "[alike Glow.png]", "draws as before"},
        {"a band of colours turned",
         [&] {
             picture("Pulse.png", {500, 300})
                 ->runAction(RepeatForever::create(RotateBy::create(2, 360)));
         },
         nullptr, nullptr},
        {"a cooked dish faded in over a raw one drawn the same",
         [&] {
             picture("Raw.png", {400, 200});
             Sprite* cooked = picture("Cooked.png", {400, 200}, 1);
             cooked->setOpacity(0);
             cooked->runAction(FadeIn::create(0.3f));
         },
         "[alike Cooked.png]", "draws as before"},
        {"a burnt dish faded in over the raw one",
         [&] {
             picture("Raw.png", {400, 200});
             Sprite* burnt = picture("Burnt.png", {400, 200}, 1);
             burnt->setOpacity(0);
             burnt->runAction(FadeIn::create(0.3f));
         },
         nullptr, nullptr},
        {"an endless turn nested in a sequence, which the engine refuses",
         [&] {
             picture("Pulse.png", {300, 300})
                 ->runAction(Sequence::create(
                     {DelayTime::create(0.1f), RepeatForever::create(RotateBy::create(1, 90))}));
         },
         "[still Pulse.png]", "refused by the engine and never runs"},
        // Actions whose values change nothing are no motion.
        {"a move, a scale and a fade to the values the picture has",
         [&] {
             Sprite* s = picture("Pulse.png", {300, 300});
             s->runAction(Spawn::create({MoveTo::create(0.2f, Vec2(300, 300)),
                                         ScaleTo::create(0.2f, 1), FadeTo::create(0.2f, 255)}));
         },
         nullptr, nullptr},
        {"a bar run to the progress it shows",
         [&] {
             ProgressTimer* bar = ProgressTimer::create(Sprite::create("Pulse.png"));
             bar->setPosition(300, 300);
             bar->setPercentage(40);
             screen->addChild(bar);
             bar->runAction(ProgressTo::create(0.2f, 40));
         },
         nullptr, nullptr},
        // A long tween is drawn again at shares of its own run: a bar run
        // down over a minute is seen draining within its first quarter.
        {"a patience bar run down over a minute", [&] { drain(60, 100, 0); }, nullptr, nullptr, 20},
        {"a bar run down a single point over a minute", [&] { drain(60, 100, 99); },
         "[alike Patience.png]", "draws as before", 62},
        {"a zero-length scale to its own size",
         [&] {
             picture("Pulse.png", {300, 300})->runAction(ScaleTo::create(0, 1));
         },
         nullptr, nullptr},
        // The screen in front is the popup: what its shade and panel lie
        // over is the screen behind, shown under it on purpose.
        {"a pulse on the screen under a popup's shade and panel",
         [&] {
             picture("Pulse.png", {300, 300})->runAction(RepeatForever::create(pulse()));
             openPopup()->addChild(centredAt(Sprite::create("Lid.png"), {300, 300}));
         },
         nullptr, nullptr},
        {"a pulse on the popup under the popup's own lid",
         [&] {
             Layer* popup = openPopup();
             Sprite* pulsing = centredAt(Sprite::create("Pulse.png"), {300, 300});
             popup->addChild(pulsing, 1);
             pulsing->runAction(RepeatForever::create(pulse()));
             popup->addChild(centredAt(Sprite::create("Lid.png"), {300, 300}), 2);
         },
         "[covered Pulse.png]", "under Sprite frame=Lid.png"},
        {"a pulse on the screen drawn above the popup",
         [&] {
             openPopup()->addChild(centredAt(Sprite::create("Lid.png"), {300, 300}));
             Sprite* pulsing = picture("Pulse.png", {300, 300}, 5);
             pulsing->runAction(RepeatForever::create(pulse()));
             picture("Lid.png", {300, 300}, 6);
         },
         "[covered Pulse.png]", "under Sprite frame=Lid.png"},
        {"a pour growing from a machine that throbs at half its size",
         [&] {
             Node* machine = Node::create();
             machine->setPosition(300, 300);
             machine->setScale(0.5f);
             screen->addChild(machine);
             machine->runAction(RepeatForever::create(
                 Sequence::create({ScaleTo::create(0.1f, 0.49f), ScaleTo::create(0.1f, 0.5f)})));
             Sprite* pour = centredAt(Sprite::create("Pulse.png"), {400, 0});
             machine->addChild(pour);
             pour->setScale(0);
             pour->runAction(ScaleTo::create(0.3f, 1));
         },
         nullptr, nullptr},
        // A paused screen (under a hint) plays nothing: its motions are
        // judged as they play once it runs again.
        {"a pulse under an opaque lid on a screen paused a while",
         [&] {
             Sprite* s = picture("Pulse.png", {300, 300});
             s->runAction(RepeatForever::create(pulse()));
             s->pause();
             picture("Lid.png", {300, 300}, 1);
             run(5.5f);
             s->resume();
         },
         "[covered Pulse.png]", "under Sprite frame=Lid.png"},
        // A clear piece is judged from the moment it shows, not from the
        // first squash of what carries it.
        {"a clear egg its pan squashes at the tap, shown and dropped seconds later",
         [&] {
             Node* pan = Node::create();
             pan->setPosition(400, 300);
             screen->addChild(pan);
             Sprite* egg = centredAt(Sprite::create("Pulse.png"), {0, 0});
             pan->addChild(egg);
             egg->setOpacity(0);
             egg->runAction(Sequence::create(
                 {DelayTime::create(3), FadeIn::create(0), MoveBy::create(0.2f, Vec2(0, -100))}));
             pan->runAction(
                 Sequence::create({ScaleTo::create(0.05f, 0.9f), ScaleTo::create(0.05f, 1)}));
         },
         nullptr, nullptr},
        {"a figure pulsing just below the screen",
         [&] {
             picture("Boo.png", {941, -18})->runAction(RepeatForever::create(pulse()));
         },
         "[off screen Boo.png]", "lies off the screen"},
        {"a figure walking in from below the screen",
         [&] {
             picture("Boo.png", {941, -18})->runAction(MoveTo::create(0.5f, Vec2(941, 100)));
         },
         nullptr, nullptr},
        // A frame loop stopped by the game (a machine's reset) in the first
        // frame of a cycle: every cycle before it played and was seen.
        {"a frame loop stopped before its cycle's next picture was due",
         [&] {
             Sprite* s = picture("Raw.png", {400, 200});
             s->runAction(RepeatForever::create(cooking()));
             stopAfter(s, 0.65f);
         },
         nullptr, nullptr},
        {"a frame loop stopped as a cycle starts, to show where it landed",
         [&] {
             Sprite* s = picture("Raw.png", {400, 200});
             s->runAction(RepeatForever::create(cooking()));
             stopAfter(s, 0.4f, "Burnt.png");
         },
         nullptr, nullptr},
        // A paused node's motion waits to be judged as it plays; stopped
        // while still paused, it never played, past its next picture or not.
        {"frames held paused and stopped before they played",
         [&] {
             Sprite* s = picture("Raw.png", {400, 200});
             s->runAction(cooking());
             s->pause();
             stopAfter(s, 0.5f);
         },
         nullptr, nullptr},
        // A small piece's share is of its own box, not of the margin drawn
        // round it.
        {"a small flame turned aside, its frames in a loop",
         [&] {
             Sprite* s = picture("FlameA.png", {808, 620});
             s->setScale(0.3f);
             s->setRotation(35);
             s->runAction(flickering(0.08f));
         },
         nullptr, nullptr, 1},
        // A pan's oil loops on as it cooks away to nothing: the cycle that
        // starts faint and small is seen as the oil going, not faulted.
        {"a frame loop's cycle on oil shrinking and fading to nothing",
         [&] {
             Sprite* s = picture("FlameA.png", {500, 300});
             s->runAction(flickering(0.3f));
             s->runAction(Sequence::create(
                 {DelayTime::create(1),
                  Spawn::create({ScaleTo::create(1.5f, 0), FadeOut::create(1.5f)})}));
         },
         nullptr, nullptr, 8},
        // A station's bar shrunk away at a serve as the glow on it begins its
        // pulse: the glow goes with the bar, whose going is seen as its own.
        {"a glow's pulse on a bar that shrinks away as the pulse begins",
         [&] { glowOnAShrinkingBar(); }, nullptr, nullptr, 6},
        {"a loop turning a round glow on a bar shown again after it shrank away",
         [&] {
             Node* bar = glowOnAShrinkingBar();
             Node* glow = bar->getChildren().front();
             glow->runAction(RepeatForever::create(RotateBy::create(2, 360)));
             later(2, [bar, glow] {
                 bar->setScale(1);
                 glow->setOpacity(255);
             });
         },
         "[alike Glow.png]", "draws as before", 12},
        // A loop on a piece whose holder pops in from nothing starts tiny:
        // it is judged on the drawn screen, not faulted small.
        {"frames on an egg whose holder pops in from nothing",
         [&] {
             Node* holder = Node::create();
             holder->setPosition(400, 300);
             holder->setScale(0);
             screen->addChild(holder);
             Sprite* egg = centredAt(Sprite::create("FlameA.png"), {0, 0});
             holder->addChild(egg);
             holder->runAction(ScaleTo::create(0.25f, 1));
             Director::getInstance()->tick(1 / 60.0f);
             egg->runAction(flickering(0.1f));
         },
         nullptr, nullptr, 1},
        {"frames on a piece kept tiny",
         [&] {
             Sprite* s = picture("FlameA.png", {400, 300});
             s->setScale(0.1f);
             s->runAction(flickering(0.1f));
         },
         "[small FlameA.png]", "under 8 x 8", 1},
        {"a frame animation of the picture shown, run to its end",
         [&] {
             picture("Raw.png", {400, 200})
                 ->runAction(Animate::create(
                     Animation::createWithSpriteFrames({frameOf("Raw.png")}, 0.3f)));
         },
         "[still Raw.png]", "nothing of how it is drawn changes"},
        {"a state swap to a picture drawn the same",
         [&] {
             Sprite* s = picture("Raw.png", {600, 400});
             Director::getInstance()->tick(1 / 60.0f);
             s->setTexture("Cooked.png");
         },
         "[alike Cooked.png]", "draws as before"},
        // A motion that cannot be seen as it starts is judged once it shows,
        // by every rule, while it runs.
        {"a loop started on a piece before it is laid under a lid",
         [&] {
             Sprite* s = Sprite::create("Pulse.png");
             s->setPosition(300, 300);
             s->runAction(RepeatForever::create(pulse()));
             later(0.5f, [this, s] { screen->addChild(s); });
             picture("Lid.png", {300, 300}, 1);
         },
         "[covered Pulse.png]", "under Sprite frame=Lid.png"},
        {"a loop on a hidden piece, shown later under a lid",
         [&] {
             Sprite* s = picture("Pulse.png", {300, 300});
             s->setVisible(false);
             s->runAction(RepeatForever::create(pulse()));
             picture("Lid.png", {300, 300}, 1);
             later(1, [s] { s->setVisible(true); });
         },
         "[covered Pulse.png]", "under Sprite frame=Lid.png", 8},
        {"a loop past the screen's left side, brought under a lid",
         [&] {
             Sprite* s = picture("Pulse.png", {-300, 300});
             s->runAction(RepeatForever::create(pulse()));
             picture("Lid.png", {300, 300}, 1);
             later(1, [s] { s->setPosition(300, 300); });
         },
         "[covered Pulse.png]", "under Sprite frame=Lid.png", 8},
        {"a tiny flame faded in from clear",
         [&] {
             Sprite* s = picture("FlameA.png", {400, 300});
             s->setScale(0.1f);
             s->setOpacity(0);
             s->runAction(FadeIn::create(0.3f));
         },
         "[small FlameA.png]", "under 8 x 8", 1},
        {"a sparkle under a lid shown and gone between its first and last look",
         [&] {
             Sprite* s = picture("Pulse.png", {300, 300});
             s->setOpacity(0);
             s->runAction(Sequence::create(
                 {FadeIn::create(0.2f), RotateBy::create(1, 90), FadeOut::create(0.2f)}));
             picture("Lid.png", {300, 300}, 1);
         },
         "[covered Pulse.png]", "under Sprite frame=Lid.png"},
        // An endless loop is judged again later in its life.
        {"an endless pulse a lid is laid over after it was seen",
         [&] {
             picture("Pulse.png", {300, 300})->runAction(RepeatForever::create(pulse()));
             later(2, [this] { picture("Lid.png", {300, 300}, 1); });
         },
         "[covered Pulse.png]", "under Sprite frame=Lid.png", 12},
        {"an endless pulse under a lid, begun behind a popup that closes",
         [&] {
             picture("Pulse.png", {300, 300})->runAction(RepeatForever::create(pulse()));
             picture("Lid.png", {300, 300}, 1);
             openPopup();
             later(1, [this] {
                 popup->removeFromParent();
                 popup = nullptr;
             });
         },
         "[covered Pulse.png]", "under Sprite frame=Lid.png", 8},
        // A loop judged again starts at any point of its cycle: a lamp's
        // blink met mid-dim changes little from there at any one look, but
        // runs across the range a person sees over them.
        {"a lamp dimmed by a third and back for ever, judged again mid-blink",
         [&] {
             picture("Lamp.png", {500, 300})
                 ->runAction(RepeatForever::create(
                     Sequence::create({FadeTo::create(0.5f, 180), FadeTo::create(0.5f, 255)})));
         },
         nullptr, nullptr, 12},
        // A sparkle between its flashes: the loop judged again as it fades
        // out is judged once more when it shows again.
        {"an endless turn on a piece faded near clear, then clear a while, shown again",
         [&] {
             Sprite* s = picture("Pulse.png", {300, 300});
             s->runAction(RepeatForever::create(RotateBy::create(2, 360)));
             later(0.9f, [s] { s->setOpacity(13); });
             later(1.3f, [s] { s->setOpacity(0); });
             later(9, [s] { s->setOpacity(255); });
         },
         nullptr, nullptr, 12},
        {"a frame loop the game stops mid-cycle, its piece still shown",
         [&] {
             Sprite* s = picture("FlameA.png", {500, 300});
             s->runAction(flickering(0.3f));
             later(0.45f, [s] { s->stopAllActions(); });
         },
         "[stopped FlameB.png]", "mid-motion", 4},
        {"a state swap to a picture drawn apart",
         [&] {
             Sprite* s = picture("Raw.png", {600, 400});
             Director::getInstance()->tick(1 / 60.0f);
             s->setTexture("Burnt.png");
         },
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        screen->stopAllActions();
        popup = nullptr;
        MotionStartCheck check(pictures);
        check.drawWith(&boxes);
        // The screen and its popup take every touch, as the game's do.
        check.frontWith([&](const Node* n) { return n == screen || (popup && n == popup); });
        c.start();
        run(c.seconds);
        std::string faults;
        for (const std::string& f : check.take()) faults += f + "\n";
        if (!c.fault) {
            EXPECT_EQ(faults, "") << c.what;
            continue;
        }
        EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
        EXPECT_NE(faults.find(c.naming), std::string::npos) << c.what << ":\n" << faults;
    }
    // Only the boxes judged are drawn, a few frames each (a long tween, and a
    // loop judged again, a few more).
    EXPECT_LT(boxes.boxesDrawn(), 400u);
}

// A part laid on a dish is seen as it lands, whatever the dish holds, and
// stays seen while the dish stands: each case lays parts on a plate in
// turn, the check before a touch judging the plate after each.
TEST_F(ScreenCheckDrawnMotion, APartLaidOnADishIsSeenAsItLandsAndAfter) {
    writePicture("Plate.png", 200, 120, [](int, int) { return Color4B(235, 235, 225, 255); });
    writePicture("Berry.png", 40, 40, [](int, int) { return Color4B(60, 40, 160, 255); });
    writePicture("Cream.png", 120, 90, [](int, int) { return Color4B(250, 240, 200, 255); });
    // Each part's pieces carry its tag, as a kitchen's do.
    const auto tagOf = [](const std::string& picture) { return picture == "Berry.png" ? 1 : 2; };
    struct Lay {
        const char* picture;
        Vec2 at;  // on the plate
        int z;
    };
    struct Case {
        const char* what;
        std::vector<Lay> parts;  // laid in this order, a moment apart
        const char* fault;       // the fault's key, or null: it passes
    };
    const Case cases[] = {
        {"berries laid under the cream already there",
         {{"Cream.png", {100, 60}, 2}, {"Berry.png", {100, 60}, 1}},
         "[part unseen Berry.png]"},
        {"berries laid in a place of their own beside the cream",
         {{"Cream.png", {70, 60}, 2}, {"Berry.png", {170, 60}, 1}},
         nullptr},
        {"berries laid over the cream",
         {{"Cream.png", {100, 60}, 1}, {"Berry.png", {100, 60}, 2}},
         nullptr},
        {"berries covered by the cream laid after them",
         {{"Berry.png", {100, 60}, 1}, {"Cream.png", {100, 60}, 2}},
         "[part covered Berry.png]"},
    };
    for (const Case& c : cases) {
        screen->removeAllChildrenWithCleanup(true);
        MotionStartCheck check(pictures);
        check.drawWith(&boxes);
        Sprite* plate = picture("Plate.png", {400, 300});
        check.dishesWith([plate](const Node* n) { return n == plate; });
        std::vector<Sprite*> parts;
        for (const Lay& lay : c.parts) {
            Sprite* part = Sprite::create(lay.picture);
            part->setPosition(lay.at);
            part->setTag(tagOf(lay.picture));
            part->setVisible(false);
            plate->addChild(part, lay.z);
            parts.push_back(part);
        }
        run(0.2f);
        for (Sprite* part : parts) {
            part->setVisible(true);
            run(0.5f);
            check.judgeDishes();
        }
        std::string faults;
        for (const std::string& f : check.take()) faults += f + "\n";
        if (c.fault)
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ":\n" << faults;
        else
            EXPECT_EQ(faults, "") << c.what;
    }
    // A part added to the dish shown, as a topping laid there new, lands too.
    screen->removeAllChildrenWithCleanup(true);
    MotionStartCheck check(pictures);
    check.drawWith(&boxes);
    Sprite* plate = picture("Plate.png", {400, 300});
    check.dishesWith([plate](const Node* n) { return n == plate; });
    run(0.2f);
    plate->addChild(centredAt(Sprite::create("Cream.png"), {100, 60}), 2, tagOf("Cream.png"));
    run(0.2f);
    plate->addChild(centredAt(Sprite::create("Berry.png"), {100, 60}), 1, tagOf("Berry.png"));
    run(0.5f);
    std::string faults;
    for (const std::string& f : check.take()) faults += f + "\n";
    EXPECT_NE(faults.find("[part unseen Berry.png]"), std::string::npos) << faults;
    EXPECT_NE(faults.find("under Sprite frame=Cream.png"), std::string::npos) << faults;
}

// A served dish flies from its plate to its customer over the next plate:
// the parts it passes over are judged once it has gone, while the same
// picture standing there hides what the cream laid after them leaves seen.
TEST_F(ScreenCheckDrawnMotion, APartADishFliesOverIsJudgedOnceItHasGone) {
    writePicture("Plate.png", 200, 120, [](int, int) { return Color4B(235, 235, 225, 255); });
    writePicture("Berry.png", 40, 40, [](int, int) { return Color4B(60, 40, 160, 255); });
    writePicture("Cream.png", 120, 90, [](int, int) { return Color4B(250, 240, 200, 255); });
    writePicture("Served.png", 120, 90, [](int, int) { return Color4B(200, 120, 40, 255); });
    for (const bool flies : {true, false}) {
        screen->removeAllChildrenWithCleanup(true);
        MotionStartCheck check(pictures);
        check.drawWith(&boxes);
        Sprite* plate = picture("Plate.png", {400, 300});
        check.dishesWith([plate](const Node* n) { return n == plate; });
        // The cream, laid after the berries, hides their left 40 %.
        const std::pair<Sprite*, Vec2> parts[] = {{Sprite::create("Berry.png"), {100, 60}},
                                                  {Sprite::create("Cream.png"), {36, 60}}};
        for (const auto& [part, at] : parts) {
            part->setVisible(false);
            plate->addChild(centredAt(part, at), 1, part == parts[0].first ? 1 : 2);
        }
        run(0.2f);
        for (const auto& [part, at] : parts) {
            part->setVisible(true);
            run(0.5f);
            check.judgeDishes();
        }
        // The served dish stands over their right 40 % as it starts up.
        Sprite* served = picture("Served.png", {464, 300}, 5);
        if (flies) served->runAction(MoveTo::create(1, Vec2(464, 700)));
        run(1 / 60.0f);
        check.judgeDishes();  // a touch as it leaves, over the berries
        run(1.2f);
        check.judgeDishes();  // and one once it has gone, or still stands there
        std::string faults;
        for (const std::string& f : check.take()) faults += f + "\n";
        if (flies)
            EXPECT_EQ(faults, "") << "a dish flown over the berries";
        else
            EXPECT_NE(faults.find("[part covered Berry.png]"), std::string::npos) << faults;
    }
}

// An exception may name what covers the motion: it lets the fault pass
// under that cover alone.
TEST_F(ScreenCheckDrawnMotion, AnExceptionUnderACoverPassesThatCoverAlone) {
    const std::string list = writable() + "motion_exceptions.txt";
    picture_test::writeText(list, "covered Pulse.png under Lid.png\ta board dropped over it\n");
    writePicture("Board.png", 240, 200, [](int, int) { return Color4B(120, 90, 60, 255); });
    for (const char* cover : {"Lid.png", "Board.png"}) {
        screen->removeAllChildrenWithCleanup(true);
        MotionStartCheck check(pictures);
        ASSERT_TRUE(check.loadExceptions(list));
        check.drawWith(&boxes);
        picture("Pulse.png", {300, 300})->runAction(RepeatForever::create(pulse()));
        picture(cover, {300, 300}, 1);
        run(6);
        std::string faults;
        for (const std::string& f : check.take()) faults += f + "\n";
        if (std::string(cover) == "Lid.png") {
            EXPECT_EQ(faults, "");
            EXPECT_TRUE(check.exceptionsUnmet().empty());
        } else {
            EXPECT_NE(faults.find("[covered Pulse.png]"), std::string::npos) << faults;
        }
    }
}

// A fault the pending list names for this run is known, not failed; one it
// names that the run no longer meets is told, so the list stays true.
TEST_F(ScreenCheckDrawnMotion, KnownFaultsAreToldApartAndMendedOnesAreNamed) {
    const std::string list = writable() + "motion_pending.txt";
    picture_test::writeText(
        list,
        "# where, the fault, its screen, node and cover\n"
        "this_run\tcovered Pulse.png\tTestScreen\tSprite\tSprite frame=Lid.png\n"
        "this_run\tstill Gone.png\tTestScreen\tSprite\t-\n"
        "other_run\tcovered Pulse.png\tTestScreen\tSprite\t-\n");
    MotionStartCheck check(pictures);
    check.drawWith(&boxes);
    ASSERT_TRUE(check.loadPending(list, "this_run"));
    picture("Pulse.png", {300, 300})->runAction(pulse());
    picture("Lid.png", {300, 300}, 1);
    run(6);
    EXPECT_TRUE(check.take().empty());
    const Faults known = check.takeKnown();
    ASSERT_EQ(known.size(), 1u);
    EXPECT_NE(known[0].find("[covered Pulse.png]"), std::string::npos) << known[0];
    ASSERT_EQ(check.pendingUnmet().size(), 1u);
    EXPECT_EQ(check.pendingUnmet()[0].rfind("this_run\tstill Gone.png", 0), 0u);
    ASSERT_EQ(check.pendingLines().size(), 1u);
    EXPECT_EQ(check.pendingLines()[0].rfind("this_run\tcovered Pulse.png\tTestScreen\t", 0), 0u);
    EXPECT_FALSE(check.loadPending(writable() + "none.txt", "this_run"));
}

}  // namespace
