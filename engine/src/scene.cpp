/*
 * Sets up Scene and Layer alike: a centred anchor that is flagged as ignored, and a content size
 * copied from the director's window size once, in init(), after Node::init() has succeeded.
 */
#include "engine/scene.h"

#include "engine/director.h"

namespace engine {

namespace {
Size winSize() { return Director::getInstance()->getWinSize(); }
}  // namespace

Scene::Scene() {
    ignoreAnchor_ = true;
    anchor_ = Vec2(0.5f, 0.5f);
}

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(winSize());
    return true;
}

Layer::Layer() {
    ignoreAnchor_ = true;
    anchor_ = Vec2(0.5f, 0.5f);
}

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(winSize());
    return true;
}

}  // namespace engine
