// The check of what moves: a motion run on a picture drawn clear shows a
// person nothing.

#include "engine/action.h"
#include "engine/director.h"
#include "engine/node_query.h"
#include "screen_check/scene_reading.h"

namespace screen_check {

using namespace engine;

bool drawnClear(const PictureInfo& info) {
    constexpr float kSpeck = 3.0f;
    if (info.size.width < kSpeck && info.size.height < kSpeck) return true;
    if (info.colours.empty()) return false;
    for (const Color4B& c : info.colours)
        if (c.a > 0) return false;
    return true;
}

Faults checkClearMotion(const ScreenView& v) {
    Faults faults;
    if (!v.root || v.pictures.empty()) return faults;
    // The screen's name without "screen ", as this check has always named it.
    const std::string screen = screenName(v.root) + ": ";
    const Rect& view = v.view();
    ActionManager* actions = Director::getInstance()->getActionManager();
    std::vector<Node*> todo{v.root};
    while (!todo.empty()) {
        Node* n = todo.back();
        todo.pop_back();
        if (!n->isVisible()) continue;
        todo.insert(todo.end(), n->getChildren().begin(), n->getChildren().end());
        if (actions->getNumberOfRunningActionsInTarget(n) == 0) continue;
        // A bar a kitchen runs down (a cake cut away) moves its picture too.
        const PictureInfo* info = std::string(n->getClassName()) == "ProgressTimer"
                                      ? v.pictures.find(n->getDisplayFrameName())
                                      : infoOf(n, v.pictures);
        if (!info || !drawnClear(*info) || info->clearOnPurpose) continue;
        if (view.size.width > 0 && !view.intersectsRect(worldBoundingBox(n))) continue;
        faults.push_back(screen + describeNode(n) +
                         ": an action runs on a picture the asset set draws clear, so a person "
                         "sees nothing of it move");
    }
    return faults;
}

}  // namespace screen_check
