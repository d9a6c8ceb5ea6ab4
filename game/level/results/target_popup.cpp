/*
 * Shows the level's goals for a fixed time and then starts the level, with no touch handling of
 * its own. init builds and enters the popup, then queues one sequence: stay, startExit, the exit
 * waits, the start call and the removal. startExit only launches animations; the sequence in init
 * keeps the time, and both read kExitWaits, so they stay in step.
 */
#include "level/results/target_popup.h"

#include <algorithm>
#include <string>

#include "core/globals.h"
#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sc9_sprite.h"
#include "core/sound.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "level/boost_top_panel.h"

using namespace engine;

TargetPopup* openTargetPopup(engine::Node* bar, int z) { return addPopupTo<TargetPopup>(bar, z); }

namespace {
// Goals come in (kind, value) pairs; the third kind alone is a restriction.
constexpr std::size_t kMaxGoals = 3;
}  // namespace

Scene* TargetPopup::createScene() { return createPopupScene<TargetPopup>(); }

bool TargetPopup::init() {
    if (!PopupBase::init("TargetPopup")) return false;
    createPopup();
    PopupEnter();
    std::vector<FiniteTimeAction*> steps{DelayTime::create(kStayTime),
                                         CallFunc::create([this] { startExit(); })};
    // With the 2 s stay, these waits put the start call at 2 + 0.3 + 0.2 + 0.005 + 1 = 3.505 s.
    for (float wait : kExitWaits) steps.push_back(DelayTime::create(wait));
    // Has to run before RemoveSelf, while getParent still gives the bar. Under any other parent
    // the cast yields null, no level is started, and the popup still removes itself.
    steps.push_back(CallFunc::create([this] {
        if (started) return;
        started = true;
        if (auto* bar = dynamic_cast<BoostTopPanel*>(getParent())) bar->callStartView();
    }));
    steps.push_back(RemoveSelf::create());
    runAction(Sequence::create(steps));
    return true;
}

void TargetPopup::createPopup() {
    const PopupFrame frame = createPopupFrame(this, {520, 340});
    dim = frame.dim;
    popupLayer = frame.layer;
    panel = frame.panel;
    createLabelTTF(popupLayer, "Goals", style::kTitleFont, 50, {400, 70}, {568, 460},
                   style::kPopupText, 0);
    // Shows three rows at most, and no row for an empty goal list.
    const std::size_t goals = std::min(LevelGoalType.size(), kMaxGoals);
    for (std::size_t i = 0; i < goals; ++i) {
        std::string text = MultiLanguage(getGoalName(LevelGoalType[i]));
        // Only the first two rows carry a number. The third shows its name alone, even if a value
        // is stored for it.
        if (i < LevelGoalValue.size() && i + 1 < kMaxGoals) {
            text += ' ';
            text += std::to_string(LevelGoalValue[i]);
        }
        // Rows stand 60 apart, at 390, 330 and 270.
        const float y = 390.0f - 60.0f * static_cast<float>(i);
        createTPSprite(popupLayer, getGoalImageName(LevelGoalType[i], false), {420, y}, 1);
        goalLabels.push_back(createLabelTTF(popupLayer, text, style::kTitleFont, 36, {320, 50},
                                            {600, y}, style::kPopupText, 0));
    }
}

void TargetPopup::PopupEnter() {
    PopupIn_SFX();
    PopupJellyEffect(panel, 0.1f);
    // Each row passes a value 0.1 above the one before it: 0.2, 0.3, 0.4.
    for (std::size_t i = 0; i < goalLabels.size(); ++i)
        PopupJellyEffect(goalLabels[i], 0.2f + 0.1f * static_cast<float>(i));
    dim->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
}

void TargetPopup::startExit() {
    PopupExit_SFX();
    panel->runAction(ScaleTo::create(kExitWaits[0], 0.0f));
    // The title, the goals' icons and their lines fade while the panel
    // shrinks, so none stays over the kitchen once the panel is gone.
    for (Node* child : popupLayer->getChildren())
        if (child != panel && child != dim) child->runAction(FadeTo::create(kExitWaits[0], 0));
    // Waits out the panel's 0.3 s shrink, then fades in 0.2 s, which is why the loop above leaves
    // the dim out.
    dim->runAction(
        Sequence::create(DelayTime::create(kExitWaits[0]), FadeTo::create(kExitWaits[1], 0)));
}
