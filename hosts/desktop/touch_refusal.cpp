#include "touch_refusal.h"

#include "core/popup_base.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/event.h"
#include "engine/node_query.h"
#include "engine/scene.h"
#include "level/walkthrough.h"
#include "screen_check/screen_check.h"
#include "trucks/framework/stations.h"
#include "trucks/framework/truck_layer.h"

namespace host {
namespace {

// The kitchen's play area (TruckLayer::buildKitchen names it).
constexpr const char* kKitchen = "kitchen";

// Whether the node runs an action that ends: an endless loop (a play
// button's pulse, a video button's wiggle) never lets it rest, and the game
// takes taps on such nodes.
bool settling(const engine::Node* node) {
    return engine::Director::getInstance()->getActionManager()->getNumberOfEndingActionsInTarget(
               node) > 0;
}

// The tutorial's overlay standing over the level with a message that waits
// for a tap anywhere (the level's welcome, a goal's hint): its "Tap anywhere
// to continue" shown, or on its way; null when none shows.
const Walkthrough* tapAnywhereMessage() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* n : engine::findNodes(scene, "class=Walkthrough")) {
        const auto* overlay = dynamic_cast<const Walkthrough*>(n);
        const engine::Label* line = overlay ? overlay->getTapLabel() : nullptr;
        if (line && (line->isVisible() || line->getNumberOfRunningActions() > 0)) return overlay;
    }
    return nullptr;
}

TouchRefusal kitchenRefusal(const engine::Node* node, const TruckLayer* truck) {
    // The level waits, paused, under such a message: a tap anywhere closes
    // it once "Tap anywhere to continue" shows and goes no further; the
    // level then goes on where it stopped.
    if (const Walkthrough* message = tapAnywhereMessage())
        return {"the level's message \"" + message->getMessageLabel()->getString() +
                    "\" stands over the kitchen (Walkthrough): the kitchen takes no tap while "
                    "it shows. A tap anywhere closes it once \"Tap anywhere to continue\" "
                    "shows, about 2 s after it opens (tap 568 320), and the level goes on",
                false};
    // The kitchen answers only stations drawn whole (isUsable): the locked
    // opacity marks one it takes no tap on, the tapped picture or one that
    // carries it.
    for (const engine::Node* n = node; n && n != truck; n = n->getParent()) {
        if (n->getOpacity() != kLockedSlotOpacity) continue;
        const std::string what = screen_check::describeNode(n);
        if (settling(n))
            return {what +
                        " is in its first-time unlock highlight (drawn at opacity 254 while it "
                        "grows and shrinks back, about 2 s), when the kitchen takes no tap on it",
                    true};
        return {what +
                    " is locked (drawn at opacity 254, the kitchen's mark of a slot or storage "
                    "not owned): the kitchen takes no tap on it",
                false};
    }
    if (!truck->isTouchEnabled())
        return {"the kitchen takes no touch yet (its touch is off for the level's first second)",
                true};
    return {};
}

TouchRefusal popupRefusal(const PopupBase* popup, const engine::Node* node) {
    const std::string name = screen_check::describeNode(popup);
    const engine::EventListenerTouchOneByOne* listener = popup->getTouchListener();
    if (listener && listener->isRegistered() && !listener->isEnabled())
        return {name + " takes no touch now (its touch is off for a moment)", true};
    // The popups' handlers drop every tap while a content layer of theirs
    // (the one that carries the buttons, or the page beside it) runs an
    // action: the entry's, the exit's, a button's answer; and a tap on a
    // button still popping in or bouncing. What runs on the popup itself or
    // on what carries the button is a timer or a look; taps count then.
    if (node != popup && settling(node))
        return {name + " takes no tap on " + screen_check::describeNode(node) +
                    " while it runs an action (popping in, or a bounce)",
                true};
    for (const engine::Node* child : popup->getChildren()) {
        const bool layer = dynamic_cast<const engine::Layer*>(child) != nullptr &&
                           dynamic_cast<const PopupBase*>(child) == nullptr;
        if (layer && settling(child))
            return {name + " takes no tap while its " + screen_check::describeNode(child) +
                        " runs an action (the popup opening, closing or answering a tap)",
                    true};
    }
    return {};
}

}  // namespace

TouchRefusal gameTouchRefusal(const engine::Node* node) {
    bool inKitchen = false;
    for (const engine::Node* n = node; n; n = n->getParent()) {
        if (const auto* popup = dynamic_cast<const PopupBase*>(n)) return popupRefusal(popup, node);
        if (const auto* truck = dynamic_cast<const TruckLayer*>(n))
            return inKitchen ? kitchenRefusal(node, truck) : TouchRefusal{};
        inKitchen = inKitchen || n->getName() == kKitchen;
    }
    return {};
}

}  // namespace host
