// The in-level boosters: serve everyone, serve one and the lollipop.
#include "core/boosters.h"
#include "core/daily_tasks.h"
#include "core/sound.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "level/boost_top_panel.h"
#include "level/cust_popup.h"
#include "level/pa_top_panel.h"
#include "level/pa_top_panel_parts.h"

using namespace engine;
using namespace patop;

namespace {
constexpr float kLollipopBelow = 97;
// Where the candy starts, in panel coordinates, when no button is passed.
const Vec2 kLollipopStart{42, 604};
const char* const kSingleSparkle = "SINGLE  CUSTOMER BOOSTER SPARKLE.mp3";
const char* const kAllSparkle = "ALL CUSTOMER BOOSTER SPARKLE.mp3";
}  // namespace

// Stock is checked first but spent only after a customer has been found to help, so a tap with
// nobody suitable costs nothing. The lollipop has its own branch and returns from it; the two
// serving boosters share the loop below.
void PATopPanel::useBooster(int boosterId, Node* button) {
    if (getBoosterCount(boosterId) < 1) return;
    if (boosterId != kBoosterServeAll && boosterId != kBoosterMagicDish &&
        boosterId != kBoosterLollipop)
        return;
    auto* bar = dynamic_cast<BoostTopPanel*>(boosterBar());
    // The button lives under another parent, so its position goes through world space into this
    // panel's space, where the candy moves.
    const Vec2 buttonAt =
        button && button->getParent()
            ? convertToNodeSpace(button->getParent()->convertToWorldSpace(button->getPosition()))
            : kLollipopStart;

    if (boosterId == kBoosterLollipop) {
        // Leaves out customers at 97 or more and those whose candy is still running, so a second
        // lollipop goes to somebody else.
        const std::vector<Waiting> ranked = rankedWaiting([](const CustPopup& p) {
            return p.getCutomerRemainingTime() < kLollipopBelow && !p.isCandyRunning;
        });
        if (ranked.empty()) return;
        CustPopup* bubble = custPopups[ranked.front().slot];
        bubble->PauseProgress();
        const Vec2 t = bubble->getPosition() + Vec2(50, -60);
        // A sprite with running actions is still in flight, so the first idle one is used. If all
        // are busy no candy is drawn, but the booster still works.
        for (int i = 0; i < kPool; ++i) {
            MSSprite* candy = candySprites[i];
            if (candy->getNumberOfRunningActions() > 0) continue;
            ParticleSystem* sparkle = candyParticles[i];
            candy->setVisible(false);
            candy->setPosition(buttonAt);
            // The last flight left the sprite at half size and fully faded, so size and opacity
            // are restored before it is shown.
            candy->setScale(1);
            candy->setOpacity(255);
            if (sparkle) {
                sparkle->setOpacity(255);
                sparkle->setScale(1);
            }
            // The steps add up to 2.1 seconds, 0.6 to the bubble and 0.7 rising from it included;
            // the sprite counts as busy for that long.
            candy->runAction(Sequence::create(Show::create(), CallFunc::create([sparkle] {
                                                  if (sparkle) sparkle->resetSystem();
                                              }),
                                              MoveTo::create(0.6f, t),
                                              CallFunc::create([candy, sparkle] {
                                                  candy->setScale(0.5f);
                                                  if (sparkle) sparkle->setScale(2);
                                              }),
                                              MoveTo::create(0.7f, Vec2(t.x, t.y + 120)),
                                              DelayTime::create(0.1f), CallFunc::create([sparkle] {
                                                  if (sparkle) sparkle->stopSystem();
                                              }),
                                              FadeTo::create(0.45f, 0), DelayTime::create(0.25f),
                                              Place::create(style::kOffScreen)));
            break;
        }
        playSound(kSingleSparkle, false);
        bubble->candyAction();
        decBooster(kBoosterLollipop, 1);
        incDailyChallangeValue(kDailyLollipops, 1);
        if (bar) bar->refreshLbl();
        return;
    }

    std::vector<Waiting> ranked = rankedWaiting(nullptr);
    if (ranked.empty()) return;
    // The magic dish serves only the first customer in the ranking; the list is known not to be
    // empty here.
    if (boosterId == kBoosterMagicDish) ranked.erase(ranked.begin() + 1, ranked.end());
    bool served = false;
    for (const Waiting& w : ranked) {
        CustPopup* bubble = custPopups[w.slot];
        // A copy, so the loop keeps its own list while dishes are being served; the bubble's list
        // is read again afterwards to see what is left.
        const std::vector<int> order = bubble->getActivityList();
        bubble->PauseProgress();
        for (int r : order) {
            // Serving everyone plays its sound once, at the first dish, while the magic dish plays
            // one for each dish.
            if (boosterId == kBoosterMagicDish || !served)
                playSound(boosterId == kBoosterMagicDish ? kSingleSparkle : kAllSparkle, false);
            served = true;
            // The combo counts every dish served this way, silently.
            muteComboSound = true;
            serveDishAt(w.slot, r);
            muteComboSound = false;
            payTipsFor(w.slot, r);
            if (button) AddServeParticle(buttonAt, getPopupPOS(w.slot), w.slot);
        }
        // An empty list means the whole order went out and the customer is finished; otherwise the
        // bubble paused above has its progress reset.
        if (bubble->getActivityList().empty())
            finishCustomer(w.slot, this);
        else
            bubble->resetProgress();
    }
    if (!served) return;
    // One booster is spent per use, however many customers it served.
    decBooster(boosterId, 1);
    if (boosterId == kBoosterServeAll) {
        for (ParticleSystem* p : comboParticles)
            if (p) p->resetSystem();
        // The lambda holds its own copy of the pointers, as it runs three seconds after this
        // method has returned.
        auto particles = comboParticles;
        runAction(Sequence::create(DelayTime::create(3), CallFunc::create([particles] {
                                       for (ParticleSystem* p : particles)
                                           if (p) p->stopSystem();
                                   })));
    }
    if (bar) bar->refreshLbl();
    scheduleOnce([this](float) { checkLevelDone(); }, 2.0f, kLevelDoneCheckKey);
}
