#include "tournament/trm_league_scroll.h"

#include <cstdio>

#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_interval.h"
#include "engine/button.h"
#include "tournament/tournament_state.h"
#include "tournament/trm_info_popup.h"

using namespace engine;

namespace {
// The five leagues stand 146 apart in a 585-high view: the ladder opens on
// leagues 1 to 4 and league 5 is reached by scrolling.
constexpr float kLeagueStep = 146;
constexpr float kFirstLeagueY = 92;
}  // namespace

bool TRM_LeagueScroll::init() {
    if (!PopupBase::init("TRM_LeagueScroll")) return false;
    getTouchListener()->setSwallowTouches(false);
    layer = Layer::create();
    addChild(layer, 1);
    createPopup();
    return true;
}

void TRM_LeagueScroll::createPopup() {
    const Vec2 panelPos{1078, 316};
    MSSprite* panel = createTPSprite(layer, "TRMLeagueListPanel.png", panelPos, 0);
    // At the panel's top left corner (-10, height - 10), but drawn over the
    // scroll view that reaches under it: as the panel's child the league
    // icons scrolling past would cover the button and take its taps.
    const Size ps = panel->getContentSize();
    info = createTPSprite(layer, "TRMLeagueListInfoBTN.png",
                          panelPos + Vec2(-10 - ps.width / 2, ps.height / 2 - 10), 2);
    scroll = ScrollView::create();
    // The view lies over the info button: a tap there must still reach this
    // ladder's own listener, below the view's.
    scroll->setSwallowTouches(false);
    scroll->setDirection(ScrollView::Direction::VERTICAL);
    scroll->setContentSize({150, 585});
    scroll->setInnerContainerSize({150, kLeagueStep * kLeagueCount});
    scroll->setBounceEnabled(true);
    scroll->setScrollBarEnabled(false);
    scroll->setClippingEnabled(true);
    scroll->setPosition({panelPos.x - 75, panelPos.y - 292.5f});
    layer->addChild(scroll, 1);
    Node* inner = scroll->getInnerContainer();
    glow = createTPSprite(inner, "TRMLeagueListGlow.png", {75, kFirstLeagueY}, 0);
    createTPSprite(glow, "TRMLeagueListRays.png",
                   {glow->getContentSize().width / 2, glow->getContentSize().height / 2}, 0);
    glow->runAction(RepeatForever::create(
        Sequence::create(FadeTo::create(0.5f, 150), FadeTo::create(0.5f, 255))));
    for (int i = 0; i < kLeagueCount; ++i) {
        char picture[40];
        std::snprintf(picture, sizeof picture, "TRMLeagueList_Icon%d.png", i);
        Button* button = Button::create(picture);
        if (!button) continue;
        const Vec2 at{75, kFirstLeagueY + kLeagueStep * i};
        button->setPosition(at);
        inner->addChild(button, 1, i);
        // 106 wide, not 140, a placeholder reason: the stand-in for the text
        // font. Its letters are wider; at 30 pt every name fills a 140 box
        // (shrunk to it), and centred at x 1078 its letters end at 1139 to
        // 1146, cut by the 1136 screen's edge, which the ladder's upright
        // scroll never moves them from. Every face on the machine does so,
        // the narrowest, DejaVu Sans Condensed, included: in 140 "Apprentice"
        // still ends at 1139. In 106 they stay whole on the screen.
        createLabelTTF(button, leagueName(i + 1), style::kTextFont, 30, {106, 30},
                       {button->getContentSize().width / 2, -13}, style::kWhite, 0);
        if (WhichTournamentStarted == i + 1) glow->setPosition(at);
    }
    scroll->scrollToBottom(0.5f, true);
}

void TRM_LeagueScroll::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (isBusy(layer) || !isTapped(this, info, touchPoint_) ||
        info->getNumberOfRunningActions() > 0)
        return;
    ButtonSound();
    TapEffect(info);
    if (auto* rules = TRM_InfoPopup2::create()) addChild(rules, 10000);
}
