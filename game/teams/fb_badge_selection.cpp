/*
 * Builds the whole badge grid once in init, then moves a single tick between the badges. A tap on
 * a badge runs its grid callback into mark(), which stores the number in badge_ and shifts the
 * tick; the choice leaves the dialog when Ok passes badge_ to the parent, while the close button
 * drops it. PopupEnter marks the starting badge before the entry effect, so init must have built
 * the grid and tick.
 */
#include "teams/fb_badge_selection.h"

#include <cmath>

#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/sound.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "teams/fb_team_popup.h"
#include "teams/team_widgets.h"

using namespace engine;

namespace {
constexpr int kPerRow = 6;
constexpr float kBadgeScale = 0.55f;
constexpr float kFirstBadgeX = 50;
constexpr float kInnerHeight = 693;
const Vec2 kTickOffset{10, -25};
}  // namespace

bool FB_BadgeSelection::init() {
    if (!PopupBase::init("FB_BadgeSelection")) return false;
    const PopupFrame frame = teamui::dialogFrame(this, {670, 560});
    dim = frame.dim;
    dim->setOpacity(255);
    layer = frame.layer;
    frame.panel->setPosition(570, 312);
    createTitlePlate(layer, {570, 572}, {312, 85}, "Team Badge", teamui::titleLook(3));
    closeButton = createCloseButton(layer, {863, 559}, 3);
    teamui::listFrame(layer, {569, 330}, {576, 377});
    grid.create(layer, {569, 330}, {576, 377}, {572, 371}, {-287, -187});
    grid.showPlaced(kInnerHeight);
    // Whole-unit places: from x 50 and 50.625 below the inner area's top,
    // each badge its scaled size and 18 after the one before, six a row.
    float x = kFirstBadgeX;
    // With the inner area at 693 high, the first row stands at trunc(693 - 50.625) = 642.
    float y = std::trunc(grid.view()->getInnerContainerSize().height - 50.625f);
    for (int n = 0; n < kBadges; ++n) {
        MSSprite* b = createTPSprite(nullptr, "FB_TeamBadge" + std::to_string(n) + ".png", {}, 1);
        b->setScale(kBadgeScale);
        b->setTag(n);
        grid.place(b, {x, y});
        badges.push_back(b);
        grid.onTap(b, [this, n] {
            if (n == badge_) return;
            TapEffect(badges[n]);
            mark(n);
        });
        const Size s = b->getContentSize();
        // Badge 5 ends the first row: (5 + 1) % 6 is 0, so badge 6 starts one row lower at x 50.
        // The 42 badges fill seven rows.
        if (n == 0 || (n + 1) % kPerRow != 0) {
            x = std::trunc(x + kBadgeScale * s.width + 18);
        } else {
            y = std::trunc(y - (kBadgeScale * s.height + 18));
            x = kFirstBadgeX;
        }
    }
    tick = createTPSprite(badges[0]->getParent(), "FB_BS_RightMark.png",
                          badges[0]->getPosition() + kTickOffset, 3);
    okButton = teamui::button(layer, "Sc9Pop_GreenBTN.png", {570, 96}, {185, 70},
                              MultiLanguage("Ok"), {50, {140, 50}, {20, 86, 0, 255}, 2});
    return true;
}

void FB_BadgeSelection::mark(int badge) {
    badge_ = badge;
    // A number outside 0 to 41 is still kept as the choice, but the tick stays where it was.
    if (badge < 0 || badge >= kBadges) return;
    MSSprite* b = badges[badge];
    // Removal from the parent drops a reference; the extra retain keeps the tick alive until
    // addChild takes its own.
    tick->retain();
    tick->removeFromParent();
    b->getParent()->addChild(tick, 3);
    tick->release();
    tick->setPosition(b->getPosition() + kTickOffset);
}

void FB_BadgeSelection::PopupEnter(int badge) {
    mark(badge);
    NEW_popupEnter(layer, dim);
}

void FB_BadgeSelection::onTouchesEnded(Touch* touch, Event* event) {
    PopupBase::onTouchesEnded(touch, event);
    if (buttonTapped(closeButton)) {
        NEW_popupExit(layer, dim, this);
        return;
    }
    if (buttonTapped(okButton)) {
        if (auto* hub = dynamic_cast<FB_TeamPopup*>(getParent())) hub->BadgeSelectCallBack(badge_);
        NEW_popupExit(layer, dim, this);
        return;
    }
    grid.tap(this, touchPoint_);
}
