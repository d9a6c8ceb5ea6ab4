/*
 * Builds and runs a one-screen demo: launching makes sure there is a view, sets the design
 * resolution and hands a freshly built scene to the director. The scene places everything relative
 * to the window size, and a single touch listener links the box to the label through a shared
 * counter. Going to the background pauses the director and coming back resumes it.
 */
#include "demo_app.h"

#include <string>

#include "engine/director.h"
#include "engine/event_dispatcher.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_frame.h"

namespace host {
namespace {

engine::Scene* demoScene() {
    engine::Scene* scene = engine::Scene::create();
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    scene->addChild(engine::LayerColor::create(engine::Color4B{40, 60, 90, 255}));
    // The backdrop is optional: when the picture cannot be made, the scene simply goes without it.
    if (engine::Sprite* back = engine::Sprite::create("Splash.png")) {
        back->setPosition(size.width / 2, size.height / 2);
        back->setOpacity(120);
        scene->addChild(back);
    }
    engine::Label* status = engine::Label::createWithSystemFont("Tap the box", "Arial", 40);
    status->setName("status");
    status->setPosition(size.width / 2, size.height * 0.75f);
    scene->addChild(status);

    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("QorCommon_UI_3.plist");
    engine::Node* box = engine::Sprite::createWithSpriteFrameName("BoosPur_Box.png");
    // A plain 90 by 90 coloured square stands in when the sprite frame is not found, so there is
    // still something to tap.
    if (!box) box = engine::LayerColor::create(engine::Color4B{200, 120, 40, 255}, 90, 90);
    box->setName("demoButton");
    box->setPosition(size.width / 2, size.height * 0.4f);
    scene->addChild(box);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Held by shared_ptr because the closure outlives this function; a captured local by reference
    // would dangle.
    auto taps = std::make_shared<int>(0);
    listener->onTouchBegan = [box](engine::Touch* t, engine::Event*) {
        // The touch is converted to the parent's space because that is the space the bounding box
        // is compared in.
        return box->getBoundingBox().containsPoint(
            box->getParent()->convertToNodeSpace(t->getLocation()));
    };
    listener->onTouchEnded = [status, taps](engine::Touch*, engine::Event*) {
        status->setString("Tapped " + std::to_string(++*taps));
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, box);
    return scene;
}

}  // namespace

bool DemoApp::applicationDidFinishLaunching() {
    engine::Director* d = engine::Director::getInstance();
    if (!d->getOpenGLView()) d->setOpenGLView(engine::GLView::create("demo"));
    // Set before demoScene runs, since the scene takes its positions from getWinSize.
    d->getOpenGLView()->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
    d->runWithScene(demoScene());
    return true;
}

void DemoApp::applicationDidEnterBackground() { engine::Director::getInstance()->pause(); }

void DemoApp::applicationWillEnterForeground() { engine::Director::getInstance()->resume(); }

}  // namespace host
