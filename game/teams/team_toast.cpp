/*
 * Shows a notice box on a node and lets it remove itself; the box's tag is how the next call finds
 * it.
 */
#include "teams/team_toast.h"

#include "core/labels.h"
#include "core/ms_sprite.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

using namespace engine;

void showTeamMSG(Node* node, const std::string& text) {
    if (!node) return;
    // Without this, quick repeated calls would pile up boxes, each running its own two-second
    // timer.
    node->removeChildByTag(kTeamToastTag);
    MSSprite* box = createTPSprite(node, "FB_T_InfoBOX.png", {568, 320}, 0);
    box->setTag(kTeamToastTag);
    box->setGlobalZOrder(10);
    const float w = box->getContentSize().width;
    Label* label = createLabelTTF(box, text, style::kTextFont, 45, {w - 10, 45},
                                  {w / 2, box->getContentSize().height / 2}, style::kPopupText, 0);
    label->setGlobalZOrder(10);
    box->runAction(Sequence::create(DelayTime::create(2.0f), RemoveSelf::create(), nullptr));
}
