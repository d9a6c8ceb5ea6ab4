#include "shop/membership_terms.h"

#include "bridge/in_app_products.h"
#include "core/labels.h"
#include "core/style.h"
#include "engine/scroll_view.h"
#include "shop/shop_products.h"

using namespace engine;

namespace shop {

namespace {

// The fixed price texts, shown until the store reports its own.
const char* const kPlanPrices[] = {"INR 70", "INR 220", "INR 1649.99"};
// The space above each paragraph.
constexpr float kGaps[] = {0, 40, 20, 10, 10, 10, 10, 17};

}  // namespace

std::string membershipPrice(int plan) {
    if (plan < 0 || plan >= int(std::size(kPlanPrices))) return "";
    return storePrice(bridge::kMembershipIds[plan], kPlanPrices[plan]);
}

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

std::vector<Label*> addMembershipTerms(Node* box, const Vec2& at, const Size& viewSize,
                                       float labelWidth, int fontSize, const Color4B& colour) {
    ScrollView* view = ScrollView::create();
    view->setDirection(ScrollView::Direction::VERTICAL);
    view->setBounceEnabled(true);
    view->setScrollBarEnabled(false);
    view->setContentSize(viewSize);
    view->setPosition(at);
    box->addChild(view, 1);
    std::vector<Label*> labels;
    const auto texts =
        membershipTermsText(membershipPrice(0), membershipPrice(1), membershipPrice(2));
    // Laid top down from y 0, then moved up into the container once its height is known.
    float y = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The first paragraph fills the view on its own: the next begins at
        // its lower edge, so no paragraph stands cut by it until scrolled.
        y -= i == 1 ? std::max(kGaps[i], viewSize.height + y) : kGaps[i];
        Label* l = createLabelTTF(nullptr, texts[i], style::kTextFont, fontSize, {labelWidth, 0},
                                  {6, y}, colour, 0);
        l->setOverflow(LabelOverflow::RESIZE_HEIGHT);
        l->setAnchorPoint({0, 1});
        l->setAlignment(TextHAlign::Left, TextVAlign::Top);
        l->enableBold();
        // The first paragraph stands whole in the view, however many lines
        // its language's letters take: it shrinks into the room below the
        // view's top margin rather than run past the box's foot.
        const float room = viewSize.height - 6;
        if (i == 0 && l->getContentSize().height > room) {
            l->setDimensions(labelWidth, room);
            l->setOverflow(LabelOverflow::SHRINK);
        }
        y -= l->getContentSize().height;
        labels.push_back(l);
    }
    const float height = std::max(viewSize.height, 8 - y);
    view->setInnerContainerSize({viewSize.width, height});
    for (Label* l : labels) {
        l->setPositionY(l->getPositionY() + height - 4);
        view->addChild(l);
    }
    view->jumpToTop();
    // Only the paragraphs the view shows are drawn: the rest would stand over
    // what lies below the box.
    auto cull = [view, labels](float) {
        const float y = view->getInnerContainerPosition().y;
        for (Label* l : labels) {
            const float top = y + l->getPositionY();
            l->setVisible(top > 0 &&
                          top - l->getContentSize().height < view->getContentSize().height);
        }
    };
    cull(0);
    view->schedule(cull, 0, "membershipTerms::cull");
    return labels;
}

}  // namespace shop
