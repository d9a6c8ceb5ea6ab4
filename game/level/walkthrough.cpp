/*
 * Draws the tutorial step given to ShowHint: a dark sheet with one or two holes, rings, the chef's
 * message box, a tapping hand and a tap label. The nodes are built once in init and reused, parked
 * off screen between steps. ShowHint clears the last step, places and animates the new one, and
 * after a short delay hands over to secondPhase, which starts the hand and label and lets touches
 * through. Once the timed label has set tapToClose, a tap makes closeByTap remove the whole
 * overlay.
 */
#include "level/walkthrough.h"

#include "core/boosters.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/style.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "level/hint_layout.h"
#include "level/pa_top_panel.h"

using namespace engine;

namespace {
const Color4B kOutline{66, 3, 145, 255};
constexpr float kSecondPhaseDelay = 0.25f;
// Also the wait before a tap may close the step, since tapToClose is set in the same sequence that
// shows the label.
constexpr float kTapLabelDelay = 2.0f;
// How far above a hole's bottom edge the box sits when the hole is high.
constexpr float kFirstHoleDrop = 135;
constexpr float kSecondHoleDrop = 90;

ProgressTimer* makeRing() {
    ProgressTimer* ring = ProgressTimer::create(MSSprite::create("HintCircle.png"));
    ring->setType(ProgressTimer::Type::RADIAL);
    ring->setPosition(style::kOffScreen);
    return ring;
}

MSSprite* makeStencil() {
    MSSprite* stencil = MSSprite::create("HintCircleClip.png");
    stencil->setOpacity(0);
    stencil->setPosition(style::kOffScreen);
    return stencil;
}

// Inverted, the clip draws its children everywhere except where the stencil covers them. The alpha
// threshold lets the stencil's picture shape the hole, counting only pixels above 0.2 alpha.
ClippingNode* makeHoleClip(Node* stencil) {
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.2f);
    return clip;
}
}  // namespace

Scene* Walkthrough::createScene() {
    Scene* scene = Scene::create();
    if (Walkthrough* layer = Walkthrough::create()) scene->addChild(layer);
    return scene;
}

bool Walkthrough::init() {
    if (!Layer::init()) return false;
    setGameClassName("Walkthrough");

    listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
    // Until the first step is settled nothing below may react.
    listener->setSwallowTouches(true);
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener.get(), this);

    // The stencils are also children of this layer, so their positions and bounding boxes are in
    // the layer's own coordinates, the space ShowHint converts its targets to.
    circleStencil1 = makeStencil();
    addChild(circleStencil1, -1);
    circleStencil2 = makeStencil();
    addChild(circleStencil2, -1);

    // The dim layer sits in the inner clip and the inner clip in the outer, so a point is dark
    // only when it lies outside both holes. A stencil parked off screen cuts nothing, which gives
    // a step with one hole or none.
    clipOuter = makeHoleClip(circleStencil1);
    addChild(clipOuter, 0);
    clipInner = makeHoleClip(circleStencil2);
    clipOuter->addChild(clipInner);

    dimLayer = LayerColor::create(Color4B(0, 0, 0, 120), 1700, 854);
    dimLayer->setPosition(-WidthAdjust, -IPAD_ADJUST - HeightAdjust);
    clipInner->addChild(dimLayer);

    ring1 = makeRing();
    addChild(ring1, 10);
    ring2 = makeRing();
    addChild(ring2, 10);

    hintPopup = MSSprite::create("HintPopup.png");
    hintPopup->setPosition(style::kOffScreen);
    addChild(hintPopup, 10);
    const Size box = hintPopup->getContentSize();

    chef = SkeletonAnimation::createWithFile("Main Character.skel", "Main Character.atlas", 1.0f);
    chef->setPosition(chefPos);
    chef->setScale(0);
    hintPopup->addChild(chef, 2);
    chef->setAnimation(0, "Idle", false);

    messageLabel =
        createLabelTTF(hintPopup, "Hint", style::kTitleFont, 40, Vec2(350, 170),
                       Vec2(box.width / 2 + 60, box.height / 2), Color4B(26, 26, 26, 255), 0);
    // The title is kept for callers but parked: the box has no place for it.
    titleLabel = createLabelTTF(hintPopup, "Chef", style::kTitleFont, 40, Vec2(120, 50),
                                style::kOffScreen, Color4B::WHITE, 0);
    titleLabel->enableOutline(kOutline, 3);

    tapLabel = createLabelTTF(this, "Tap anywhere to continue", style::kTitleFont, 50,
                              Vec2(500, 50), Vec2(568, 100), Color4B::WHITE, 0);
    tapLabel->enableOutline(kOutline, 3);
    tapLabel->setVisible(false);

    hand = MSSprite::create("HintHand1.png");
    hand->setAnchorPoint(Vec2(0, 0.9f));
    hand->setPosition(style::kOffScreen);
    addChild(hand, 15);
    handGlow = MSSprite::create("HintHandGlow.png");
    handGlow->setPosition(5, 144);
    hand->addChild(handGlow, -1);

    schedule(&Walkthrough::IdleAnimation, 0.3f);
    // Set last, because ShowHint and HideHint take it as proof that every node above exists.
    IsWalkThroughCreated = true;
    return true;
}

void Walkthrough::ShowHint(const HintStep& s) {
    if (!IsWalkThroughCreated) return;
    // Parks the previous step's nodes first; without this a second hole or a tap label would stay
    // on screen when the new step has none.
    HideHint();
    const HintFlags& f = s.flags;
    const Vec2 target = convertToNodeSpace(s.target);
    const Vec2 target2 = convertToNodeSpace(s.target2);

    dimLayer->setOpacity(f.dim ? 120 : 0);
    if (f.popupAtTarget) {
        hintPopup->setPosition(target);
    } else {
        // The final size goes on first because messageBoxPosition below reads the stencil's
        // bounding box. The fourfold size for the opening zoom is set only after that.
        circleStencil1->setScale(s.scaleX, s.scaleY);
        circleStencil1->setPosition(target);
        ring1->setScale(s.scaleX, s.scaleY);
        ring1->setPosition(target);
    }
    hintPopup->setScale(0);

    const float boxWidth = hintPopup->getContentSize().width;
    const Size boxSize = hintPopup->getContentSize();
    // Text and chef swap sides so the chef always stands nearer the hole.
    auto faceHole = [&](const Vec2& hole, float facing) {
        // The result is the chef's horizontal scale, and a negative one mirrors the figure. With
        // the hole on the right and facing 1 the chef stands at chefPos with scale 1; with the
        // hole on the left it stands 72 from the box's right edge with scale -1.
        if (hint_layout::holeOnRight(hole)) {
            messageLabel->setPosition(boxSize.width / 2 + 60, boxSize.height / 2);
            chef->setPosition(chefPos);
            return facing;
        }
        messageLabel->setPosition(boxSize.width / 2 - 60, boxSize.height / 2);
        chef->setPosition(boxWidth - 72, -5);
        return -facing;
    };

    float direction = 1;
    if (f.showPopup && !f.popupAtTarget) {
        const Vec2 hole = circleStencil1->getPosition();
        hintPopup->setPosition(hint_layout::messageBoxPosition(
            hole, circleStencil1->getBoundingBox(), boxWidth, kFirstHoleDrop));
        direction = faceHole(hole, 1);
    }

    // With two holes the box and the chef follow the second, overwriting what the first hole set
    // above. The second hole opens at its final size, without the zoom.
    if (s.secondHighlight) {
        circleStencil2->setScale(s.scaleX2, s.scaleY2);
        circleStencil2->setPosition(target2);
        ring2->setScale(s.scaleX2, s.scaleY2);
        ring2->setPosition(target2);
        hintPopup->setPosition(hint_layout::messageBoxPosition(
            target2, circleStencil2->getBoundingBox(), boxWidth, kSecondHoleDrop));
        direction = faceHole(target2, 0.95f);
        ring2->setPercentage(0);
        if (f.showRing) ring2->setPercentage(100);
        ring2->setVisible(f.showRing);
    }

    messageLabel->setOverflow(LabelOverflow::NONE);
    messageLabel->setString(MultiLanguage(s.message));
    messageLabel->setOverflow(LabelOverflow::SHRINK);
    titleLabel->setString(MultiLanguage(s.title));

    if (f.showPopup) {
        SkeletonAnimation* chefNode = chef;
        // After 0.3 s the box opens as a flat strip, taking 0.1 s to reach a fifth of its height
        // and 0.2 s more to full height. Only then does the chef grow, from the zero height
        // HideHint left, facing the way direction says.
        hintPopup->runAction(Sequence::create(
            DelayTime::create(0.3f), Show::create(), ScaleTo::create(0.1f, 1, 0.2f),
            ScaleTo::create(0.2f, 1, 1), CallFunc::create([chefNode, direction] {
                chefNode->runAction(EaseBackOut::create(ScaleTo::create(0.3f, direction, 0.95f)));
            })));
    }

    ring1->setVisible(f.showRing);
    if (f.popupAtTarget) {
        ring1->runAction(ProgressFromTo::create(0.7f, 0, 100));
    } else {
        ring1->setPercentage(0);
        // The hole and its ring close in from four times their size: a scaleX of 0.5 starts at 2
        // and reaches 0.5 after 0.3 s. The ring stays at 0 percent until the hole has settled.
        circleStencil1->setScale(s.scaleX * 4, s.scaleY * 4);
        ring1->setScale(s.scaleX * 4, s.scaleY * 4);
        ProgressTimer* ring = ring1;
        circleStencil1->runAction(
            Sequence::create(ScaleTo::create(0.3f, s.scaleX, s.scaleY),
                             CallFunc::create([ring] { ring->setPercentage(100); })));
        ring1->runAction(ScaleTo::create(0.3f, s.scaleX, s.scaleY));
    }

    // The flags and target are copied into the callback because the caller's HintStep may be gone
    // when it runs.
    ring1->runAction(
        Sequence::create(DelayTime::create(kSecondPhaseDelay), CallFunc::create([this, f, target] {
                             secondPhase(f.showHand, target, f.showTapLabel, f.closeOnTap);
                         })));
}

// Here closeOnTap counts only together with showTapLabel, since the label's sequence is what sets
// tapToClose.
void Walkthrough::secondPhase(bool showHand, Vec2 target, bool showTapLabel, bool closeOnTap) {
    if (showHand) startHand(target);

    tapLabel->stopAllActions();
    if (showTapLabel) {
        tapLabel->setPosition(568, hint_layout::tapLabelY(target));
        tapLabel->setVisible(false);
        tapLabel->runAction(Sequence::create(DelayTime::create(kTapLabelDelay), Show::create(),
                                             CallFunc::create([this, closeOnTap] {
                                                 if (closeOnTap) tapToClose = true;
                                             })));
    } else {
        tapLabel->setPosition(style::kOffScreen);
        tapLabel->setVisible(false);
    }

    // The start-booster hints point low on the screen; lift the box clear.
    if (isHintAvailable && HintIdentity == hint::kLevelSelectTapAnywhere &&
        (SelectedHintActivity == kBoosterInstantCooking ||
         SelectedHintActivity == kBoosterNoBurning ||
         SelectedHintActivity == kBoosterDoubleCoins)) {
        hintPopup->setPositionY(hintPopup->getPositionY() + 30);
    }

    // From now on the screens below apply the hint filter themselves.
    listener->setSwallowTouches(false);
}

void Walkthrough::startHand(Vec2 target) {
    const hint_layout::HandPose pose = hint_layout::handPose(target, float(IPAD_ADJUST));
    // The hand's loop repeats forever, so the old one must stop before a new step starts its own,
    // or the two would pull the hand between two targets.
    hand->stopAllActions();
    hand->setScale(pose.scale);
    hand->setRotation(pose.rotation);
    hand->setPosition(pose.position);
    hand->setVisible(true);
    hand->setTexture("HintHand1.png");

    MSSprite* handNode = hand;
    const float r = pose.rotation;
    // One cycle lasts 1.4 s: 0.3 to press with a turn of 7 degrees, 0.3 held, 0.3 back and 0.5 at
    // rest.
    hand->runAction(RepeatForever::create(
        Sequence::create(Spawn::create(EaseIn::create(RotateTo::create(0.3f, r - 7), 1),
                                       EaseIn::create(MoveTo::create(0.3f, pose.press), 1)),
                         DelayTime::create(0.3f),
                         CallFunc::create([handNode] { handNode->setTexture("HintHand1.png"); }),
                         Spawn::create(EaseIn::create(RotateTo::create(0.3f, r), 1),
                                       EaseIn::create(MoveTo::create(0.3f, pose.rest), 1)),
                         DelayTime::create(0.5f))));

    handGlow->stopAllActions();
    handGlow->setOpacity(255);
    handGlow->setVisible(false);
    handGlow->setScale(0.5f);
    MSSprite* glow = handGlow;
    // This cycle also adds up to 1.4 s (0.21 + 0.09 + 0.45 + 0.15 + 0.5), which keeps the glow in
    // step with the hand. The pressed picture comes at 0.21 and the glow is widest at 0.3, just as
    // the hand arrives. A change to one loop's times needs the same total in the other.
    handGlow->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.21f), CallFunc::create([handNode, glow] {
                             handNode->setTexture("HintHand2.png");
                             glow->setOpacity(255);
                             glow->setScale(0.5f);
                         }),
                         Show::create(), ScaleTo::create(0.09f, 1.2f), FadeTo::create(0.45f, 0),
                         DelayTime::create(0.15f), DelayTime::create(0.5f))));
}

void Walkthrough::HideHint() {
    if (!IsWalkThroughCreated) return;
    dimLayer->setOpacity(0);
    chef->setScale(1, 0);
    hand->stopAllActions();
    hand->setPosition(style::kOffScreen);
    circleStencil1->setPosition(style::kOffScreen);
    circleStencil2->setPosition(style::kOffScreen);
    hintPopup->setPosition(style::kOffScreen);
    ring1->setPosition(style::kOffScreen);
    ring2->setPosition(style::kOffScreen);
    // Stopping the label also cancels a tapToClose still waiting in its sequence.
    tapLabel->stopAllActions();
    tapLabel->setPosition(style::kOffScreen);
    tapLabel->setVisible(false);
}

void Walkthrough::IdleAnimation(float) {
    TrackEntry* current = chef->getCurrent(0);
    // While another animation is queued there is nothing to do. Once the last one plays, three
    // more are queued behind it, so the chef keeps moving without a gap.
    if (current && current->hasNext()) return;
    chef->addAnimation(0, "Idle_EB", false, 0);
    chef->addAnimation(0, "Idle", false, 0);
    chef->addAnimation(0, "Idle", false, 0);
}

void Walkthrough::LikeHintCallBack() {
    MSSprite* panel = MSSprite::create("Qor_LikeHint.png");
    panel->setPosition(style::kOffScreen);
    addChild(panel, 10);

    Label* title = createLabelTTF(panel, "Collect Likes", style::kTextFont, 30, Vec2(250, 50),
                                  Vec2(350, 394), Color4B::WHITE, 0);
    title->enableBold();
    createLabelTTF(panel, "Collect 'Likes' to beat the level.", style::kTextFont, 50, Vec2(500, 50),
                   Vec2(335, -10), Color4B::WHITE, 0);
    Label* tap = createLabelTTF(panel, "Tap anywhere to continue", style::kTextFont, 50,
                                Vec2(500, 50), Vec2(335, -80), Color4B::WHITE, 0);
    tap->setVisible(false);
    tap->runAction(Sequence::create(DelayTime::create(kTapLabelDelay), Show::create()));

    // Placed by its lower-left corner, grown from its centre.
    panel->setIgnoreAnchorPointForPosition(true);
    panel->setAnchorPoint(Vec2(0.5f, 0.5f));
    panel->setPosition(162, 121);
    panel->setScale(0);
    panel->runAction(
        Sequence::create(DelayTime::create(0.2f), EaseBackOut::create(ScaleTo::create(0.2f, 1))));

    hintPopup->setPosition(style::kOffScreen);
    // Its timed show still runs, so closing by tap works as before.
    tapLabel->setOpacity(0);
}

// Returning true claims the touch, so its moves and end come here too. closeByTap may destroy this
// layer, so no member is used after it.
bool Walkthrough::onTouchesBegan(Touch* touch, Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
    if (tapToClose && !IsComboHintRunning) closeByTap();
    return true;
}

void Walkthrough::onTouchesMoved(Touch* touch, Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
}

void Walkthrough::onTouchesEnded(Touch* touch, Event*) {
    touchPoint = convertTouchToNodeSpace(touch);
}

void Walkthrough::closeByTap() {
    Node* owner = getParent();
    // The controller is looked for two levels up, among the children of the owner's parent, by its
    // tag. With no such parent or controller the overlay just closes.
    Node* truck = owner ? owner->getParent() : nullptr;
    if (truck) {
        if (auto* controller = truck->getChildByTag<PATopPanel*>(kTagLevelController))
            controller->ResumeAllActivity();
    }
    // The same touch goes on to the layers below, which now see no hint.
    isHintAvailable = false;
    // Last, because dropping out of the parent may free this object.
    removeFromParent();
}
