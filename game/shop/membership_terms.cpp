/*
 * Builds the scrolling subscription terms for a box, with the current plan prices written into the
 * text. addMembershipTerms asks membershipPrice for the three plans, passes them to
 * membershipTermsText, stacks the paragraphs in a scroll view and hides those outside it as it
 * scrolls.
 */
#include "shop/membership_terms.h"

#include "bridge/in_app_products.h"
#include "core/labels.h"
#include "core/style.h"
#include "engine/scene.h"
#include "engine/scroll_view.h"
#include "shop/shop_products.h"

using namespace engine;

namespace shop {

namespace {

// The fixed price texts, shown until the store reports its own.
const char* const kPlanPrices[] = {"INR 70", "INR 220", "INR 1649.99"};
// The space above each paragraph.
constexpr float kGaps[] = {0, 40, 20, 10, 10, 10, 10, 17};
// The column: 20-point paragraphs shrunk into boxes 80 high, the first
// centred at y 460 of a container 520 high.
constexpr float kInnerHeight = 520;
constexpr float kFirstY = 460;
constexpr float kLabelHeight = 80;
constexpr int kFontSize = 20;

}  // namespace

// The plan indexes both the product ids and the fixed prices, so the two lists must keep the same
// order: week, month, year. Any other plan gives an empty text.
std::string membershipPrice(int plan) {
    if (plan < 0 || plan >= int(std::size(kPlanPrices))) return "";
    return bridge::storePrice(bridge::kMembershipIds[plan], kPlanPrices[plan]);
}

// Returns eight paragraphs, one for each entry of kGaps. Adding a paragraph needs a gap as well,
// or the layout loop reads past that array.
std::vector<std::string> membershipTermsText(const std::string& week, const std::string& month,
                                             const std::string& year) {
    return {
        "This subscription (Weekly Diamond Membership) gives you daily rewards of our app. Cancel "
        "any time. If you don't cancel before 3 free trial ends, you will be automatically charged "
        "each week until you cancel. You will be charged for a 1 week subscription that will renew "
        "automatically at billed weekly.",
        "You will be charged " + week +
            " for a 1 week subscription that will renew automatically at " + week +
            ", billed weekly. You will be charged " + month +
            " for a 1 month subscription that will renew automatically at " + month +
            ", billed month. You will be charged " + year +
            " for a 1 year subscription that will renew automatically at " + year +
            ", billed yearly.",
        "Auto-renewable Subscription:",
        "- Payment will be charged to your Google Play Account at the confirmation of purchase.",
        "- Subscription automatically renews unless it is cancelled at least 24 hours before the "
        "end of the current period.",
        "- Your account will be charged for renewal within 24 hours prior to the end of the "
        "current "
        "period.",
        "- You can manage and cancel your subscriptions by going to your account settings on the "
        "Google Play after purchase.",
        "- Any unused portion of a free trial period, it offered, will be forfeited when the user "
        "purchases a subscription to that publication, where applicable.",
    };
}

// Returns the labels in reading order. They stay children of the scroll view, whose scheduled cull
// keeps pointers to them, so they must not be removed while the view lives.
std::vector<Label*> addMembershipTerms(Node* box, const Vec2& at, const Size& viewSize,
                                       float innerWidth, float labelWidth, const Color4B& colour) {
    ScrollView* view = ScrollView::create();
    view->setDirection(ScrollView::Direction::VERTICAL);
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(false);
    view->setContentSize(viewSize);
    view->setPosition(at);
    view->setInnerContainerSize({innerWidth, kInnerHeight});
    box->addChild(view, 1);
    Layer* column = Layer::create();
    column->setPosition(6, 0);
    view->addChild(column);
    std::vector<Label*> labels;
    const auto texts =
        membershipTermsText(membershipPrice(0), membershipPrice(1), membershipPrice(2));
    // Each paragraph stands its gap below the lower edge of the one before.
    float y = kFirstY;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Measured from the real box of the label before, so each position depends on the previous
        // one being placed. kGaps[0] is not used, as the first paragraph stands at kFirstY.
        if (i > 0) y = labels.back()->getBoundingBox().getMinY() - kGaps[i];
        labels.push_back(createLabelTTF(column, texts[i], style::kTextFont, kFontSize,
                                        {labelWidth, kLabelHeight}, {6, y}, colour, 0));
    }
    for (Label* l : labels) {
        l->setAnchorPoint({0, 0.5f});
        l->setAlignment(TextHAlign::Left, TextVAlign::Center);
        l->setOverflow(LabelOverflow::SHRINK);
        l->enableBold();
    }
    // Has to come before the first cull, which reads the scroll position.
    view->jumpToTop();
    // Only the paragraphs the view shows are drawn: the rest would stand over
    // what lies below the box.
    auto cull = [view, column, labels](float) {
        // The column's origin in the view's coordinates. In a view 200 high scrolled to the top it
        // is 200 - 520 = -320: a label from 420 to 500 lands at 100 to 180 and shows, one from 80
        // to 160 lands below 0 and is hidden.
        const float y = view->getInnerContainerPosition().y + column->getPositionY();
        for (Label* l : labels) {
            const Rect r = l->getBoundingBox();
            l->setVisible(y + r.getMaxY() > 0 && y + r.getMinY() < view->getContentSize().height);
        }
    };
    // Run once by hand so the labels are already right before the schedule, which then repeats it
    // every frame, first fires.
    cull(0);
    view->schedule(cull, 0, "membershipTerms::cull");
    return labels;
}

}  // namespace shop
