/*
 * Builds the coin and diamond counters and lets each one refresh itself through a repeating action
 * on its own label. init makes both with makeCounter and copies the returned pieces into the
 * panel's pointers, so it must have run before the other methods use them. Moving and hiding work
 * on the bars alone, while the global z-order is set on each piece.
 */
#include "core/common_cd_panel.h"

#include <functional>
#include <string>

#include "core/currency.h"
#include "core/globals.h"
#include "core/labels.h"
#include "core/popup_base.h"
#include "core/style.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"

namespace {

// Carries the pieces of one counter from makeCounter to init. The nodes belong to the scene tree;
// these are plain pointers, and label can stay null.
struct Counter {
    MSSprite* bar = nullptr;
    MSSprite* icon = nullptr;
    engine::Label* label = nullptr;
};

// The label's tag holds the balance it shows, so it is rewritten only when
// the balance changed.
void refresh(engine::Label* label, int balance) {
    // Other code must leave this label's tag alone: a tag that happened to equal the new balance
    // would keep the old text on screen.
    if (label->getTag() == balance) return;
    label->setString(std::to_string(balance));
    label->setTag(balance);
}

// The balance comes in as a function because it is read again at every check, long after this call
// has returned.
Counter makeCounter(engine::Node* panel, const char* icon, float y, std::function<int()> balance) {
    Counter c;
    c.bar = MSSprite::create("UITopPanelBG.png");
    c.bar->setPosition(100 - WidthAdjust + NotchPixel, HeightAdjust + y + IPAD_ADJUST);
    panel->addChild(c.bar, 50);
    c.icon = MSSprite::create(icon);
    c.icon->setPosition(35, 29);
    c.icon->setScale(1.2f);
    c.bar->addChild(c.icon, 1);
    // One read feeds both the text and the tag, so the two agree from the start.
    const int shown = balance();
    c.label =
        createLabelTTF(c.bar, std::to_string(shown), style::kTextFont, 33, engine::Vec2(115, 33),
                       engine::Vec2(114, 28), engine::Color4B(151, 44, 147, 255), 0);
    if (c.label) {
        c.label->setLocalZOrder(5);
        c.label->setTag(shown);
        engine::Label* label = c.label;
        using namespace engine;
        // The wait comes first in the sequence, so the first check runs half a second after
        // creation. The action runs on the label it captures.
        label->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(kCounterRefreshSeconds),
                             CallFunc::create([label, balance] { refresh(label, balance()); }))));
    }
    return c;
}

}  // namespace

engine::Scene* CommonCDPanel::createScene() { return createPopupScene<CommonCDPanel>(); }

bool CommonCDPanel::init() {
    if (!engine::Layer::init()) return false;
    setGameClassName("CommonCDPanel");
    const Counter coins = makeCounter(this, "UITopPanelCoin.png", 606, [] { return getCoin(); });
    coinBar = coins.bar;
    coinIcon = coins.icon;
    coinLabel = coins.label;
    const Counter diamonds =
        makeCounter(this, "UITopPanelDiamond.png", 550, [] { return getDiamond(); });
    diamondBar = diamonds.bar;
    diamondIcon = diamonds.icon;
    diamondLabel = diamonds.label;
    setName(kCounterPanelName);
    return true;
}

engine::Node* CommonCDPanel::getCounterNode(CounterKind kind) const {
    return kind == CounterKind::Coin ? coinBar : diamondBar;
}

// Takes off the IPAD_ADJUST that makeCounter added: a bar left in place at HeightAdjust + 606 +
// IPAD_ADJUST gives a y of HeightAdjust + 606.
engine::Vec2 CommonCDPanel::getCoinEndPosi() const {
    return coinBar->getPosition() - engine::Vec2(0, static_cast<float>(IPAD_ADJUST));
}

engine::Vec2 CommonCDPanel::getDiamondEndPosi() const {
    return diamondBar->getPosition() - engine::Vec2(0, static_cast<float>(IPAD_ADJUST));
}

// The icon and label are children of the bar, so hiding the bar hides them.
void CommonCDPanel::HideDiamond() { diamondBar->setVisible(false); }
void CommonCDPanel::ShowDiamond() { diamondBar->setVisible(true); }
void CommonCDPanel::HideCoin() { coinBar->setVisible(false); }
void CommonCDPanel::ShowCoin() { coinBar->setVisible(true); }
// The position is used as given, without the screen adjustments makeCounter applies.
void CommonCDPanel::setCoinPos(const engine::Vec2& pos) { coinBar->setPosition(pos); }
void CommonCDPanel::setDiamondPos(const engine::Vec2& pos) { diamondBar->setPosition(pos); }

void CommonCDPanel::setAllGlobalZ(float z) {
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             coinBar, coinIcon, coinLabel, diamondBar, diamondIcon, diamondLabel})
        if (node) node->setGlobalZOrder(z);
}

void CommonCDPanel::SetGlobalZorder() { setAllGlobalZ(1); }
void CommonCDPanel::SetLabelZorder() { setAllGlobalZ(0); }
