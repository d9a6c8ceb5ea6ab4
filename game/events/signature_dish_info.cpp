/*
 * Builds the popup that lists where ingredients come from, one card for each row of kWays, and
 * closes it again. init makes the dim and the layer, createPopup hangs the panel, the title and a
 * sideways list on that layer, and the enter effect then takes both. The live tags made on the way
 * are kept in liveTags, which is what cardLive reads later. The one tap this class acts on itself
 * is the close button's, which ends in the exit effect.
 */
#include "events/signature_dish_info.h"

#include <array>
#include <cstdio>

#include "core/labels.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/button.h"
#include "engine/clipping_node.h"
#include "events/event_registry.h"

using namespace engine;

namespace {

// The event picks the icon and the live state, the text stands above the icon, and ingredients[n]
// shows or hides picture n + 1.
struct Way {
    int event;
    const char* text;
    std::array<bool, 4> ingredients;
};
// clang-format off
constexpr std::array<Way, 8> kWays{{
    {3, "Collect Tickets",        {true,  true,  false, false}},
    {1, "Complete Special Event", {true,  true,  true,  true}},
    {5, "Complete Minigame",      {false, false, true,  true}},
    {4, "Complete Any Level",     {true,  true,  true,  true}},
    {2, "Win Tournaments",        {true,  true,  true,  false}},
    {6, "Complete Cake",          {false, false, false, true}},
    {7, "Roll The Dice",          {false, false, true,  true}},
    {8, "Pick The Plate",         {true,  true,  false, false}},
}};
// clang-format on

bool live(int event) { return event != events::kLevelEvent && isEventActive(event, true); }

}  // namespace

bool SignatureDish_InfoPopup::init() {
    if (!PopupBase::init("SignatureDish_InfoPopup")) return false;
    // The dim and the layer must exist before createPopup, which parents its pieces to the layer,
    // and before the enter effect, which takes both.
    dim = addPopupDim(this);
    layer = Layer::create();
    addChild(layer, 1);
    createPopup();
    NEW_popupEnter(layer, dim);
    return true;
}

void SignatureDish_InfoPopup::createPopup() {
    SC9Sprite* panel = createPopupPanel(layer, {568, 25 + 525 / 2.0f}, {510, 525});
    (void)panel;
    createTitlePlate(layer, {568, 25 + 525 - 20}, {312, 85}, "Signature Dish",
                     plateTitle(style::kTextFont, 50, style::kDarkVioletOutline));
    close = createTPSprite(layer, "UI_Com_CloseNew.png", {787, 533}, 5);
    createLabelTTF(layer,
                   "Gather Ingredients by completing levels and special events, and receive "
                   "sizzling reward at the end!",
                   style::kTextFont, 30, {385, 72}, {568, 457}, style::kPopupText, 0);
    scroll = ScrollView::create();
    scroll->setDirection(ScrollView::Direction::HORIZONTAL);
    scroll->setContentSize({392, 341});
    // Each card takes 95 in width, so eight cards make 760 inside a view of 392, which leaves 368
    // to scroll.
    scroll->setInnerContainerSize({95.0f * kWays.size(), 341});
    scroll->setBounceEnabled(true);
    scroll->setScrollBarEnabled(true);
    scroll->setClippingEnabled(true);
    // The list shows through the stencil's shape, its shadow over the edges.
    ClippingNode* clip = ClippingNode::create(MSSprite::create("SDE_InfoPopupClip.png"));
    // With no clipping node the list goes straight on the layer. Both ways the offsets add up to
    // the same spot, (368, 80).
    if (clip) {
        clip->setAlphaThreshold(0.7f);
        clip->setPosition({568, 250});
        layer->addChild(clip, 2);
        createTPSprite(clip, "SDE_InfoPopupClip_Shadow.png", {0, 0}, 10);
        scroll->setPosition({-200, -170});
        clip->addChild(scroll, 1);
    } else {
        scroll->setPosition({568 - 200, 250 - 170});
        layer->addChild(scroll, 2);
    }
    for (std::size_t i = 0; i < kWays.size(); ++i) {
        const Way& way = kWays[i];
        Button* card = Button::create("SDE_InfoPopupMenuBox.png");
        // A card that cannot be made leaves its place empty, since positions come from i, and its
        // liveTags entry null, which cardLive reports as not live.
        if (!card) continue;
        card->setPosition({48 + 95.0f * i, 135});
        card->setTouchEnabled(false);  // a card takes no tap: drags reach the list
        scroll->getInnerContainer()->addChild(card, 1, int(i));
        const Size s = card->getContentSize();
        MSSprite* icon =
            createTPSprite(card, GetEventIconImage(way.event), {s.width / 2, s.height}, 1);
        icon->setScale(0.8f);
        MSSprite* tag = createTPSprite(icon, "SDE_InfoPopupLiveTag.png", {s.width, 20}, 1);
        createLabelTTF(tag, "Live", style::kTitleFont, 25, {55, 25},
                       {tag->getContentSize().width / 2, tag->getContentSize().height / 2},
                       {14, 123, 20, 255}, 0)
            ->setScale(0.9f);
        // A card's tag is made even when it is hidden, and its visibility is the answer cardLive
        // gives. It is set once, while the popup is built, and live returns false for the level
        // event even when that event is active.
        tag->setVisible(live(way.event));
        liveTags[i] = tag;
        createLabelTTF(card, way.text, style::kTextFont, 20, {80, 35}, {s.width / 2, s.height + 60},
                       style::kPopupText, 0);
        // The pictures sit at heights 35, 85, 135 and 185. One that the way does not give is
        // hidden, so it leaves a gap and the others keep their rows.
        for (int n = 0; n < 4; ++n) {
            char name[40];
            std::snprintf(name, sizeof name, "SDE_InfoPopupItem1_%d.png", n + 1);
            createTPSprite(card, name, {29, 35 + 50.0f * n}, 1)->setVisible(way.ingredients[n]);
        }
    }
    // The list opens at its last cards and half a second later slides back to the first.
    scroll->jumpToRight();
    runThen(scroll, 0.5f, [this] { scroll->scrollToLeft(1.0f, true); });
}

// The 8 here, the size of liveTags and the number of rows in kWays must stay equal, because
// createPopup writes liveTags[i] for row i. A number out of range gives false.
bool SignatureDish_InfoPopup::cardLive(int card) const {
    return card >= 0 && card < 8 && liveTags[card] && liveTags[card]->isVisible();
}

void SignatureDish_InfoPopup::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    // Taps are dropped while the layer is busy or the close button still runs an action, so the
    // exit does not start again during the button's own animation.
    if (isBusy(layer)) return;
    if (!isTapped(this, close, touchPoint_) || close->getNumberOfRunningActions() > 0) return;
    ButtonSound();
    TapEffect(close);
    NEW_popupExit(layer, dim, this);
}
