#include "tap_watch.h"

#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "engine/settings_store.h"

namespace host {
namespace {

// The longest motion of a tapped node's own that is only the game's answer
// to a tap (TapEffect's squash runs 0.3 s).
constexpr float kOwnSquashSeconds = 0.5f;

engine::ActionManager* actions() { return engine::Director::getInstance()->getActionManager(); }

// The motions the engine reports that are a tap's answer besides the
// actions the action manager counts: a picture swapped, an action refused.
// A frame animation's start is the action that runs it (a loop's next pass
// is no start), and a skeleton's is none: its queued animations follow one
// another on their own (a customer's idle, the chef's).
bool answers(const engine::MotionStart& start) {
    using Kind = engine::MotionStart::Kind;
    return start.kind == Kind::Picture || start.kind == Kind::Refused;
}

// A short motion of the tapped node's own (its squash, a shake): an action
// that ends on its own within kOwnSquashSeconds, started on it.
bool ownSquash(const engine::MotionStart& start, const engine::Node* tapped) {
    return start.node.get() == tapped && start.kind == engine::MotionStart::Kind::Action &&
           start.duration > 0 && start.duration <= kOwnSquashSeconds;
}

std::string shownText(const engine::Node* node) {
    const auto* label = dynamic_cast<const engine::Label*>(node);
    return label ? label->getString() : std::string();
}

}  // namespace

TapWatch::TapWatch(engine::Node* tapped)
    : tapped_(tapped),
      actions_(actions()->getActionsStarted()),
      stored_(engine::SettingsStore::changeCount()),
      focused_(engine::EditBox::getFocused()),
      looks_(looks()) {
    before_ = engine::motion_watch::set([this](const std::vector<engine::MotionStart>& started) {
        for (const engine::MotionStart& s : started) {
            motions_ += answers(s) ? 1 : 0;
            squashes_ += ownSquash(s, tapped_.get()) ? 1 : 0;
        }
        if (before_) before_(started);
    });
}

TapWatch::~TapWatch() { engine::motion_watch::set(std::move(before_)); }

TapWatch::Looks TapWatch::looks() {
    Looks out;
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    std::vector<engine::Node*> todo;
    if (scene) todo.push_back(scene);
    while (!todo.empty()) {
        engine::Node* n = todo.back();
        todo.pop_back();
        out[n] = Look{.parent = n->getParent(),
                      .picture = n->getDisplayFrameName(),
                      .text = shownText(n),
                      .x = n->getPosition().x,
                      .y = n->getPosition().y,
                      .visible = n->isVisible(),
                      .busy = actions()->getNumberOfRunningActionsInTarget(n) > 0};
        for (engine::Node* child : n->getChildren()) todo.push_back(child);
    }
    return out;
}

std::string TapWatch::nothingStarted() const {
    // A short motion that moves the node is a start of its own.
    const bool squashed = squashes_ > 0;
    if (motions_ > 0 || (squashed && actions()->isTargetMoving(tapped_.get())) ||
        actions()->getActionsStarted() > actions_ + squashes_ ||
        engine::SettingsStore::changeCount() != stored_ ||
        engine::EditBox::getFocused() != focused_)
        return {};
    const Looks now = looks();
    if (now.size() != looks_.size()) return {};
    for (const auto& [node, look] : now) {
        const auto was = looks_.find(node);
        if (was == looks_.end()) return {};  // a node added in place of one taken away
        const Look& a = was->second;
        if (a.busy || look.busy) continue;
        if (a.parent != look.parent || a.picture != look.picture || a.text != look.text ||
            a.x != look.x || a.y != look.y || a.visible != look.visible)
            return {};
    }
    return std::string(squashed ? " but a short motion of its own (a squash, a shake): no other "
                                  "action"
                                : ": no action") +
           ", no picture or text changed, no node shown, hidden, moved, added or removed, no "
           "text field focused, no setting stored";
}

}  // namespace host
