/*
 * Builds the shop's four tabbed pages and turns taps, store reports and video reports into goods
 * and flying pictures. The pages are built once in init; afterwards ShowShop moves them on and off
 * the screen. Taps on packs, bundles and videos just send a request, and the outcome is picked up
 * by two scheduled polls that credit it. A delay running on layer_ serves as the lock that tap
 * handlers test, next to closing_, overlayOpen_ and the balloon's busy mark. Cards, buttons and
 * table rows are tied together by position.
 */
#include "shop/shop_screen.h"

#include "bridge/demo_class.h"
#include "bridge/in_app_products.h"
#include "bridge/system_ui.h"
#include "core/aleart_msg_common.h"
#include "core/boosters.h"
#include "core/common_cd_panel.h"
#include "core/currency.h"
#include "core/game_state.h"
#include "core/globals.h"
#include "core/hint_ids.h"
#include "core/hub_hooks.h"
#include "core/labels.h"
#include "core/multi_language.h"
#include "core/popup_effects.h"
#include "core/popup_frame.h"
#include "core/popup_ids.h"
#include "core/progress.h"
#include "core/reward_fly.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/style.h"
#include "core/tap_test.h"
#include "engine/actions_ease.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "hub/ui_top_panel.h"
#include "levelselect/start_screen.h"
#include "online/data_save.h"
#include "popups/popup_links.h"
#include "popups/popup_parts.h"
#include "shop/membership_terms.h"
#include "shop/purchase_credit.h"
#include "shop/shop_keys.h"
#include "shop/shop_looks.h"
#include "shop/shop_popups.h"

using namespace engine;

// Despite its name this does not follow whether the popup is open: ShowShop sets it on the first
// visit to the Member tab and does not clear it when the popup goes. Being global it outlives the
// shop, so a shop opened later goes straight to the plans.
bool SubscriptionSubPopOpen = false;
// Counts closes across shop instances. close() raises it and then tests for an even value, so
// starting from 0 the 2nd, 4th and 6th closes qualify. A close that leaves early for a booster
// tour is not counted.
int ShopCloseAdPopupCounter = 0;

namespace {

const StateReset kReset([] {
    SubscriptionSubPopOpen = false;
    ShopCloseAdPopupCounter = 0;
});

const char* const kTabCaptions[ShopScreen::kTabs] = {"Shop", "Boosters", "Free", "Member"};
constexpr float kTabX[ShopScreen::kTabs] = {295, 478, 659, 840};
constexpr float kTabY = 616;
const Vec2 kClosePlace{1094, 598};
const Vec2 kPageCentre{568, 300};
constexpr float kPageHeight = 545;
constexpr int kAlertZ = 100;
// Handlers subtract this from a button's tag to get the index back. On the Free page the day
// claims count up from 1000, the videos use 1050 to 1052 and the overlay's buttons 1053 and 1054,
// so the calendar has to stay below 50 days for the ranges to keep apart.
constexpr int kClosedTag = 1000;  // buttons carry 1000 + index
const Color4B kTabText{137, 28, 133, 255};
const Color4B kCardText{77, 17, 37, 255};
const Color4B kPriceOutline{3, 96, 14, 255};
const Color4B kPurple{112, 53, 173, 255};
const Color4B kMegaOutline{195, 58, 5, 255};

// The Boosters page, one card a row: booster, name, description, price in
// diamonds, pack.
struct BoosterCard {
    int id;
    const char* name;
    const char* description;
    int price;
    int pack;
};
// clang-format off
const BoosterCard kBoosterCards[] = {
    {kBoosterExtraCustomer,  "More Cutomer",  "Give you 3 more customer",                       150, 3},
    {kBoosterExtraTime,      "Extra Time",    "Give you 30 more seconds",                       150, 3},
    {kBoosterExtraChance,    "Extra Chance",  "Give you a second chance to make things right",  150, 3},
    {kBoosterInstantCooking, "Insta Cook",    "Cook dish instantly",                            100, 3},
    {kBoosterNoBurning,      "No Burn",       "Food won't get overcooked anymore",              100, 3},
    {kBoosterDoubleCoins,    "Price Doubler", "Double the coins you earned for on level",       100, 3},
    {kBoosterServeAll,       "Insta Serve",   "Serve all the waiting customers at once",        100, 3},
    {kBoosterMagicDish,      "Magic Serve",   "Serve any one customer",                         100, 3},
};
// The bundles in page order: name and icon (the large last card has none).
struct BundleLook {
    const char* name;
    const char* icon;
};
// Row i dresses the i-th Bundle product. DiamondShopCreate makes one card per row here, while
// creditPurchase and refreshBundleLollipops walk the products and index the cards, so both lists
// need the same length. The empty icon is also what selects the large card layout.
const BundleLook kBundles[] = {
    {"Beginners bundle", "Qor_ShopOfferIcon1.png"},
    {"Crunchy bundle",   "Qor_ShopOfferIcon2.png"},
    {"Scoopy bundle",    "Qor_ShopOfferIcon3.png"},
    {"Tasty Bundle",     "Qor_ShopOfferIcon4.png"},
    {"Jumbo offer",      "Qor_ShopOfferIcon5.png"},
    {"Mega Offer",       ""},
};
// The diamond packs' bonus texts, in page order.
struct PackBonus {
    int percent;
    const char* word;
};
// Row i belongs to the i-th Pack product in table order, which is not order of size: row 3 (60%
// extra) goes with 15000 diamonds and row 4 (50% more) with 5000.
const PackBonus kPackBonus[] = {{20, "extra"}, {30, "extra"}, {40, "extra"}, {60, "extra"},
                                {50, "more"},  {60, "more"},  {70, "more"}};
// Where a medium pack card's picture stands off its centre.
const Vec2 kPackPictureShift[] = {{-5, -5}, {-5, 10}, {-10, 10}};
// A small bundle card's item grid, column by column; a large card's 3 x 3 grid.
const Vec2 kOfferItemSlots[] = {{43, 260},  {43, 212},  {43, 164},  {43, 116},
                                {147, 260}, {147, 212}, {147, 164}, {147, 116}};
const Vec2 kJumboItemSlots[] = {{35, 250},  {35, 187},  {35, 124},  {147, 250}, {147, 187},
                                {147, 124}, {260, 250}, {260, 187}, {260, 124}};
// The Free page's videos: reward flag, box, content, count shown.
struct VideoCard {
    const char* flag;
    const char* box;
    const char* content;
    int count;
    float x;
};
// The row order is fixed by other code: creditVideoRewards starts its flights from videoCards_[0]
// for the booster, [1] for diamonds and [2] for coins, and tapFreePage finds the flag at tag minus
// 1050.
const VideoCard kVideoCards[] = {
    {keys::kWatchAdFreeBooster, "Shop_Free_video_BoosterBox.png", "Shop_Free_video_Booster.png", 1,   281},
    {keys::kWatchAdFreeDiamond, "Shop_Free_video_DiamondBox.png", "Shop_Free_video_Diamond.png", 5,   568},
    {keys::kWatchAdFreeCoin,    "Shop_Free_video_CoinBox.png",    "Shop_Free_video_Coin.png",    100, 854},
};
// The day cards' pictures.
const char* const kDayCardPictures[shop::kCalendarDays] = {
    "Shop_Free_Task_Panel1.png", "Shop_Free_Task_Panel2.png", "Shop_Free_Task_Panel2.png",
    "Shop_Free_Task_Panel2.png", "Shop_Free_Task_Panel2.png", "Shop_Free_Task_Panel2.png",
    "Shop_Free_Task_Panel3.png"};
const char* const kDayCapPictures[shop::kCalendarDays] = {
    "Shop_Free_Task_Cap1.png", "Shop_Free_Task_Cap1.png", "Shop_Free_Task_Cap2.png",
    "Shop_Free_Task_Cap2.png", "Shop_Free_Task_Cap3.png", "Shop_Free_Task_Cap3.png",
    "Shop_Free_Task_Cap4.png"};
// The claim overlay's layers: picture, place, local z-order.
struct OverlayLayer {
    const char* picture;
    Vec2 at;
    int z;
};
const OverlayLayer kOverlay[] = {
    {"Shop_Free_Task_Claim0.png", {568, 320},       11},
    {"Shop_Free_Task_Claim1.png", {567.6f, 323.19f}, 12},
    {"Shop_Free_Task_Claim2.png", {568, 320},       14},
    {"Shop_Free_Task_Claim3.png", {568.63f, 315.97f}, 15},
    {"Shop_Free_Task_Claim3.png", {568.63f, 315.97f}, 16},
    {"Shop_Free_Task_Claim4.png", {568, 320},       13},
    {"",                          {568, 320},       17},  // today's reward icon
    {"Complete_PopupBg.png",      {568, 320},       10},
};
// Indexes into overlay_, which is filled in the order of kOverlay; a row added or moved there
// needs the same change here. The drawing order is separate: kShade comes last in the list but has
// the lowest z, 10, so it lies behind the other parts and still above the pages at 2.
enum OverlayPart { kRays, kGlow, kBox, kRing, kRing2, kPulse, kIcon, kShade };
// The memberships' plans: title, trial line.
const char* const kPlanTitles[] = {"1 WEEK", "1 MONTH", "1 YEAR"};
constexpr float kPlanX[] = {456, 673, 872};
const char* const kMemberBenefits[] = {
    "Get 2h Energy per day", "Get 100 Diamond per day", "Rewards for Diamond video ads x2",
    "Remove interstitial ads", "Get 1 Autoserve Booster per day",
};
// clang-format on

Label* text(Node* parent, const std::string& s, int size, const Vec2& box, const Vec2& pos,
            const Color4B& colour = kCardText, const char* font = style::kTextFont) {
    return createLabelTTF(parent, s, font, size, box, pos, colour, 0);
}

// The tabs and the close button stand this much higher on a taller screen.
float screenLift() { return float(IPAD_ADJUST) + HeightAdjust; }

Vec2 half(Node* n) { return {n->getContentSize().width / 2, n->getContentSize().height / 2}; }

std::string boosterPicture(int id) {
    return id == shop::kDailyDiamonds ? "DR_diamond.png" : getBoosterImage_UI(id, false);
}

// The big picture of today's reward in the claim overlay.
std::string claimPicture(int id) {
    // Three boosters have a picture of their own; whatever else is passed, the diamond reward
    // included, gets the diamond picture. A new booster in the daily rewards therefore needs a
    // case here, or the overlay would show diamonds for it.
    switch (id) {
        case kBoosterInstantCooking:
            return "Shop_Free_Task_ClaimIsntaCooking.png";
        case kBoosterNoBurning:
            return "Shop_Free_Task_Claim_NoBurn.png";
        case kBoosterServeAll:
            return "Shop_Free_Task_ClaimInstaServe.png";
        default:
            return "Shop_Free_Task_ClaimDiamond.png";
    }
}

// A page starts off screen and is anchored at its middle, so ShowShop can place it with the one
// point kPageCentre whatever its width.
ScrollView* makePage(const Size& size) {
    ScrollView* page = ScrollView::create();
    page->setDirection(ScrollView::Direction::HORIZONTAL);
    page->setBounceEnabled(true);
    page->setScrollBarEnabled(false);
    page->setAnchorPoint({0.5f, 0.5f});
    page->setContentSize(size);
    page->setPosition(style::kOffScreen);
    return page;
}

// The video mark's endless wiggle: twice a quick turn, then a pause.
void wiggle(Node* mark) {
    // One turn takes 0.2 s, so a full cycle is 0.4 s of movement and 2 s of rest. It ends with
    // scale 1 and rotation 0, which lets the next cycle start without a jump.
    auto* once =
        Sequence::create(Spawn::create(ScaleTo::create(0.1f, 1.1f), RotateTo::create(0.1f, -10)),
                         Spawn::create(ScaleTo::create(0.1f, 1.0f), RotateTo::create(0.1f, 0)));
    mark->runAction(
        RepeatForever::create(Sequence::create(Repeat::create(once, 2), DelayTime::create(2.0f))));
}

}  // namespace

ShopScreen::~ShopScreen() = default;

// The polls are scheduled after createPopup because they use what it builds: the cards as starting
// points of the flights, counters_ as their target and layer_ as the lock.
bool ShopScreen::init() {
    if (!PopupBase::init("ShopScreen")) return false;
    dim_ = addPopupDim(this);
    dim_->setOpacity(0);
    createPopup();
    schedule([this](float dt) { update(dt); }, kUpdateSeconds, "ShopScreen::update");
    // Every frame: the frame that receives a video's report takes its
    // flag and credits its reward, so both reach the file in one commit.
    schedule(
        [this](float) {
            // Once the shop is closing, a video's flag is left untaken instead of being credited
            // by a popup that is about to be removed.
            if (!closing_) creditVideoRewards();
        },
        "ShopScreen::videoRewards");
    return true;
}

// The order of the calls counts. finishPopup calls ShowShop, which touches the tabs, pages,
// booster labels and the membership character, so it has to follow the four builders.
void ShopScreen::createPopup() {
    layer_ = Layer::create();
    addChild(layer_, 1);
    // The banner is an empty picture carrying its line, over the shade.
    removeAds_ = MSSprite::create();
    removeAds_->setPosition({340, 19});
    layer_->addChild(removeAds_, 10);
    shop::leftLabel(removeAds_, "Remove Ads Forever With Any Purchase!", style::kTextFont, 35,
                    {600, 35}, {10, 0}, style::kWhite);
    removeAds_->setVisible(false);
    for (int i = 0; i < kTabs; ++i) {
        tabs_[i] =
            createTPSprite(layer_, "ShopScreenBackBTN.png", {kTabX[i], kTabY + screenLift()}, -1);
        tabs_[i]->setName("OFF");
        tabLabels_[i] = text(tabs_[i], kTabCaptions[i], 40, {165, 40}, half(tabs_[i]), kTabText);
        // Page 0 takes its width from the screen values because its strip scrolls. The other three
        // are laid out for a width of 1136 and later get an inner size equal to their own size, so
        // there is nothing to scroll.
        pages_[i] = makePage({i == 0 ? float(IPAD_WIDTH + NotchPixel) : 1136.0f, kPageHeight});
        layer_->addChild(pages_[i], 2);
    }
    DiamondShopCreate();
    BoosterShopCreate();
    ComboShopCreate();
    SubscriptionCreate();
    finishPopup();
}

void ShopScreen::finishPopup() {
    close_ = createTPSprite(layer_, "NSS_CloseBTN.png", kClosePlace + Vec2(0, screenLift()), 1);
    close_->setIdentity(hint::kShopClose);
    ShowShop(0);
    // During the hub tour the pages hold still; their buttons still take taps.
    if (isHintAvailable)
        for (ScrollView* page : pages_) page->setTouchEnabled(false);
    counters_ = CommonCDPanel::create();
    addChild(counters_, 10);
    // Smaller and higher, clear of the pages' top cards.
    counters_->coinBar->setScale(0.8f);
    counters_->diamondBar->setScale(0.8f);
    counters_->coinBar->setPositionY(counters_->coinBar->getPositionY() + 10);
    counters_->diamondBar->setPositionY(counters_->diamondBar->getPositionY() + 25);
}

// --- Page 0: six bundles, then seven diamond packs, on one scrolling strip -------------

void ShopScreen::DiamondShopCreate() {
    // Where the next card stands on the strip.
    float x = 170;
    for (std::size_t i = 0; i < std::size(kBundles); ++i) addBundleCard(i, x);
    for (std::size_t i = 0; i < std::size(kPackBonus); ++i) addPackCard(i, x);
    // After the last card x stands one card width plus 22 beyond that card's centre. Taking off
    // half a width leaves the strip ending 22 past its right edge. Card 4 can stand in for the
    // last one because both use the medium picture.
    const float lastHalf = packCards_[4]->getContentSize().width / 2;
    pages_[0]->setInnerContainerSize({x - lastHalf, kPageHeight});
}

void ShopScreen::addBundleCard(std::size_t i, float& x) {
    const shop::Product& p = *shop::productsOf(shop::ProductGroup::Bundle)[i];
    const bool large = kBundles[i].icon[0] == '\0';
    MSSprite* card = createTPSprite(
        pages_[0], large ? "Qor_ShopOfferJumboPopup.png" : "Qor_ShopOfferSmallPopup.png",
        {x + (large ? 55.0f : 0.0f), kPageHeight / 2}, 0);
    card->setName("Bundle");
    bundleCards_.push_back(card);
    const Size cs = card->getContentSize();
    if (!large) {
        MSSprite* icon = createTPSprite(card, kBundles[i].icon, {cs.width / 2 - 10, 420}, 1);
        icon->setAnchorPoint({0.5f, 0});
    }
    MSSprite* ribbon =
        createTPSprite(card, large ? "Qor_ShopOfferJumoName.png" : "Qor_ShopOfferName.png",
                       large ? Vec2(111, 328) : Vec2(116, 371), 1);
    text(ribbon, kBundles[i].name, 40, {200, 40}, half(ribbon) + Vec2(0, 5),
         large ? Color4B{114, 36, 2, 255} : style::kWhite)
        ->enableBold();
    if (large) {
        // Coins + diamonds, each with its big count.
        MSSprite* coins = createTPSprite(card, "Qor_ShopOfferIconJumbo1.png", {84, 442}, 1);
        coins->setName("CoinICON");
        shop::addCountPair(coins, countText(p.coins), {coins->getContentSize().width / 2, 10},
                           {{150, 50}, 50, 45, kMegaOutline, 2, {145, 50}});
        text(card, "+", 40, {75, 40}, {162, 457})->enableBold();
        MSSprite* diamonds = createTPSprite(card, "Qor_ShopOfferIconJumbo2.png", {247, 447}, 1);
        diamonds->setName("DiamondIcon1");
        shop::addCountPair(diamonds, countText(p.diamonds),
                           {diamonds->getContentSize().width / 2 + 10, 10},
                           {{120, 50}, 50, 45, kMegaOutline, 2});
    } else {
        MSSprite* diamond = createTPSprite(card, "Qor_ShopOfferDiamond.png", {70, 305}, 1);
        diamond->setName("DiamondIcon1");
        const Size ds = diamond->getContentSize();
        shop::leftLabel(diamond, std::to_string(p.diamonds), style::kTextFont, 35, {75, 35},
                        {ds.width + 10, ds.height / 2 + 2}, {77, 18, 38, 255})
            ->enableBold();
        addDiamondGliter(diamond, {{10, 10}}, 0.8f);
    }
    addItemGrid(card, i, large);
    // The button is a child of the page and not of the card, so it is placed by the card's x on
    // the page, and its 53 is measured from the page's bottom edge. Its tag carries the bundle's
    // index to buyProduct.
    Button* buy = shop::addCaptionButton(
        pages_[0], "ShopScreenPurchaseBTN.png", {card->getPositionX(), 53}, shop::priceText(p), 33,
        kPriceOutline, kClosedTag + int(i),
        [this](Button* b) { buyProduct(b, shop::ProductGroup::Bundle, 1.0f); });
    buy->setName("BuyBundle" + std::to_string(i));
    AddButtonGlowEffect(buy, "Qor_ShopOfferBTN.png");
    bundleButtons_.push_back(buy);
    // x is shared by reference through all the card builders. Adding the width of the card just
    // placed plus 22 puts two neighbours of equal width 22 apart.
    x += 22 + cs.width;
}

// A bundle's contents in a grid: each item's picture and "X" count, named
// by the item's id so a purchase can find them.
void ShopScreen::addItemGrid(Node* card, std::size_t bundle, bool large) {
    const shop::Product& p = *shop::productsOf(shop::ProductGroup::Bundle)[bundle];
    struct Item {
        int id;
        int count;
    };
    std::vector<Item> items;
    // The large card shows its coins beside the diamonds at the top, so they are left out of its
    // grid. The fifth bundle fills the small grid exactly: coins, 6 boosters and lollipops make 8.
    // The sixth fills the large one with 8 boosters and lollipops, 9 in all.
    if (p.coins > 0 && !large) items.push_back({kRewardCoins, p.coins});
    for (const auto& b : p.boosters) items.push_back({b.id, b.count});
    if (p.lollipopCap > 0)
        items.push_back({kBoosterLollipop, std::min(p.lollipopCap, shop::lollipopRoom())});
    // Up to four items fill just the first column of a small card. Moving them 52 to the right,
    // from x 43 to 95, brings that single column nearer the middle; the first bundle with its 4
    // boosters is such a case.
    const float shift = !large && items.size() < 5 ? 52.0f : 0.0f;
    for (std::size_t j = 0; j < items.size(); ++j) {
        const Vec2 at = large ? kJumboItemSlots[std::min<std::size_t>(j, 8)]
                              : kOfferItemSlots[std::min<std::size_t>(j, 7)];
        const std::string id = std::to_string(items[j].id);
        MSSprite* picture =
            createTPSprite(card, boosterPicture(items[j].id), at + Vec2(shift, 0), 1);
        AdjustScale1(picture, large ? 60 : 50);
        picture->setName(items[j].id == kRewardCoins ? "CoinICON" : "ComboReward" + id);
        Label* count = text(card, countText(items[j].count), large ? 32 : 35,
                            {50, large ? 32.0f : 35.0f}, at + Vec2(50 + shift, 0));
        count->setLineSpacing(5);
        count->setName("ComboRewardCount" + id);
        // Lollipops are added last, so hiding them leaves no gap in the grid. Picture and count
        // are still created while hidden, because refreshBundleLollipops finds them by name and
        // may show them later.
        const bool shown = items[j].id != kBoosterLollipop || items[j].count >= 1;
        picture->setVisible(shown);
        count->setVisible(shown);
    }
}

void ShopScreen::addPackCard(std::size_t i, float& x) {
    const shop::Product& p = *shop::productsOf(shop::ProductGroup::Pack)[i];
    const bool medium = i >= 4;
    // The first four packs stand in pairs: 0 above 1, then 2 above 3. An upper card returns below
    // without moving x, so its partner gets the same x at y 135. Packs 4 to 6 are medium cards
    // with a column each.
    const float y = medium ? kPageHeight / 2 : (i % 2 == 0 ? 405.0f : 135.0f);
    MSSprite* card = createTPSprite(
        pages_[0], medium ? "Qor_ShopOfferMediumPopup.png" : "Shop_Diamond_Panel1.png", {x, y}, 0);
    card->setName("Pack");
    packCards_.push_back(card);
    const Size cs = card->getContentSize();
    const float top = medium ? 496 : 225;
    MSSprite* gem =
        createTPSprite(card, "Qor_ShopOfferDiamond.png", {medium ? 65.0f : 60.0f, top}, 1);
    gem->setScale(0.75f);
    shop::leftLabel(card, std::to_string(p.diamonds), style::kTextFont, 33, {178, 33},
                    {medium ? 95.0f : 90.0f, top}, {112, 53, 173, 255})
        ->enableBold();
    char picture[40];
    std::snprintf(picture, sizeof picture, "Shop_Diamond_Icon%d.png", int(i) + 1);
    const Vec2 at = medium ? half(card) + kPackPictureShift[i - 4] : Vec2(cs.width / 2, 155);
    MSSprite* reward = createTPSprite(card, picture, at, 1);
    // creditPurchase looks this name up on the card to start the diamonds' flight here.
    reward->setName("RewardIcon");
    char bonus[32];
    std::snprintf(bonus, sizeof bonus, "%d%s %s", kPackBonus[i].percent, "%",
                  MultiLanguage(kPackBonus[i].word).c_str());
    text(card, bonus, 28, {122, 30}, {cs.width / 2, cs.height / 2 - (medium ? 160.0f : 40.0f)},
         {171, 101, 171, 255}, style::kTitleFont);
    Button* buy = shop::addCaptionButton(
        card, "ShopScreenPurchaseBTN.png", {cs.width / 2, 50}, shop::priceText(p), 33,
        kPriceOutline, kClosedTag + int(i),
        [this](Button* b) { buyProduct(b, shop::ProductGroup::Pack, 0.4f); });
    buy->setName("BuyPack" + std::to_string(i));
    packButtons_.push_back(buy);
    if (i == 4) {
        MSSprite* badge = createTPSprite(card, "Qor_ShopOfferName.png", {111, 419}, 1);
        text(badge, "Most Popular", 33,
             {badge->getContentSize().width - 22, badge->getContentSize().height - 10},
             half(badge) + Vec2(0, 7), style::kWhite)
            ->enableBold();
    }
    if (!medium && i % 2 == 0) return;  // the top pack shares its column with the next
    x += 22 + cs.width;
}

// --- Page 1: boosters for diamonds ------------------------------------------------

void ShopScreen::BoosterShopCreate() {
    ScrollView* page = pages_[1];
    for (std::size_t i = 0; i < std::size(kBoosterCards); ++i) {
        const BoosterCard& b = kBoosterCards[i];
        // Two rows of four: card 5 has column 1 and stands at x 190 + 255 = 445, y 135.
        const Vec2 at{190 + 255.0f * (i % 4), i < 4 ? 410.0f : 135.0f};
        // The card shows the booster's info balloon when tapped (the shop tests it).
        MSSprite* card = createTPSprite(page, "Shop_Booster_Penal.png", at, 0);
        card->setTag(2000 + int(i));
        boosterCards_.push_back(card);
        const Size cs = card->getContentSize();
        Label* title =
            text(card, b.name, 29, {130, 30}, {cs.width / 2, cs.height - 33}, {89, 16, 163, 255});
        title->setName("BoosterTitle");
        const std::string picture = getBoosterImage_UI(b.id, false);
        MSSprite* icon = createTPSprite(card, picture, half(card) + Vec2(-5, 19), 1);
        // The name holds the picture's file name, and the tag 123 + i finds the icon again.
        // showInfoBalloon relies on both to copy the tapped card's picture into the balloon.
        icon->setName(picture);
        icon->setTag(123 + int(i));
        shop::addCountPair(icon, countText(b.pack), {icon->getContentSize().width - 25, 20},
                           {{59, 42}, 42, 33});
        createTPSprite(card, "Shop_Booster_Infoicon.png", {175, 188}, 1);
        boosterLabels_.push_back(
            text(card, "", 25, {130, 25}, {cs.width / 2, cs.height / 2 - 42}, {153, 57, 153, 255}));
        Button* buy = shop::addCaptionButton(card, "ShopScreenPurchaseBTN.png", {cs.width / 2, 45},
                                             std::to_string(b.price), 33, kPriceOutline,
                                             kClosedTag + int(i), [this, i](Button*) {
                                                 // buyBooster does not test for a closing or busy
                                                 // shop or an open balloon, so that has to happen
                                                 // before it is called.
                                                 if (acceptsPageTap()) buyBooster(int(i));
                                             });
        buy->setName("BuyBooster" + std::to_string(i));
        MSSprite* diamond = createTPSprite(buy, "Qor_BoosterShopDiamond.png", {29, 29}, 1);
        diamond->setName("Diamond");
        boosterButtons_.push_back(buy);
    }
    page->setInnerContainerSize(page->getContentSize());
    page->setTouchEnabled(false);
    // The info balloon, shared by the cards: shown by a card's tap. It and its
    // words stand at global z 2 and its shade at 1, over the whole shop (the
    // counters too).
    balloon_ = createTPSprite(layer_, "ShopScreenDescriptiveText.png", {568, 320}, 0);
    balloon_->setGlobalZOrder(2);
    balloon_->setScale(0);
    balloon_->setVisible(false);  // scaled to nothing and put away
    balloon_->setName("DescriptiveText");
    balloon_->setIsBusy(false);
    const Size bs = balloon_->getContentSize();
    // The shade behind the balloon, 73.87 above its middle (the shade is
    // taller than the screen, so it still covers the whole of it).
    MSSprite* shade =
        createTPSprite(balloon_, "Complete_PopupBg.png", half(balloon_) + Vec2(0, 73.87f), -1);
    shade->setOpacity(0);
    shade->setName("DescriptiveTextBg");
    shade->setGlobalZOrder(1);
    // Icon, name and description stacked in the balloon's body, over its tail.
    MSSprite* icon = createTPSprite(balloon_, "ShopScreenDescriptiveText.png", {121, 214}, 1);
    icon->setName("DescriptiveTextIcon");
    icon->setGlobalZOrder(2);
    Label* name = text(balloon_, "", 33, {160, 33}, {121, 138}, {162, 78, 161, 255});
    name->enableBold();
    name->setName("DescriptiveTextName");
    name->setGlobalZOrder(2);
    Label* about = text(balloon_, "", 30, {160, 80}, {bs.width / 2, bs.height / 2 - 67}, kPurple);
    about->setName("DescriptiveTextlbl");
    about->setGlobalZOrder(2);
    refreshBoosterLabels();
    // Styling comes after the loop that creates the buttons, because it reads the caption and the
    // Diamond child attached to each of them.
    for (std::size_t i = 0; i < boosterButtons_.size(); ++i) styleBoosterButton(int(i));
}

namespace {

// This counts cards, not booster ids, so the first pack is free for the last five rows of
// kBoosterCards. The saved "collected" flag is keyed by the same position; reordering the rows
// would hand one booster's flag to another.
constexpr int kFirstFreeCard = 3;
// The button's opacity doubles as its state: 255 is for sale, 254 has a free pack waiting and 253
// is locked. The values look alike on screen, but buyBooster compares with 253, so another effect
// that changes the opacity of these buttons would lose the lock.
constexpr int kFreeWaitingOpacity = 254;
constexpr int kLockedOpacity = 253;

bool freePackWaiting(int card) {
    return card >= kFirstFreeCard && !store::getBool(keys::boosterFreeCollect(card));
}

// The hub tour's hint that lets a booster card's buy button take the tap.
int hintOfBooster(int id) {
    switch (id) {
        case kBoosterMagicDish:
            return hint::kShopServeOne;
        case kBoosterNoBurning:
            return hint::kShopNoBurning;
        case kBoosterDoubleCoins:
            return hint::kShopDoubleCoins;
        case kBoosterInstantCooking:
            return hint::kShopInstantCooking;
        case kBoosterServeAll:
            return hint::kShopServeAll;
        default:
            // A booster without a tour hint gives -1, so buyBooster ignores its button during a
            // tour as long as HintIdentity holds something else.
            return -1;
    }
}

}  // namespace

void ShopScreen::refreshBoosterLabels() {
    for (std::size_t i = 0; i < boosterLabels_.size(); ++i) {
        const int id = kBoosterCards[i].id;
        // The label goes by the level reached and not by the free pack: below the unlock level it
        // names that level, from it on it gives the number held.
        const bool below = getReachLevelGlobal() < getBoostUnlockLevel(id);
        boosterLabels_[i]->setString(
            below ? MultiLanguage("Unlock At") + " " + std::to_string(getBoostUnlockLevel(id))
                  : MultiLanguage("You have") + " " + std::to_string(getBoosterCount(id)));
    }
}

void ShopScreen::styleBoosterButton(int card) {
    if (card < 0 || card >= int(boosterButtons_.size())) return;
    // The later boosters' first pack is free; a card whose booster is not
    // unlocked when the page is built stays locked while this shop is open.
    const bool free = freePackWaiting(card);
    // The lock exists only while a free pack is waiting. Cards 0 to 2 have no free pack, so they
    // are styled as for sale whatever the level; their label can still say where the booster
    // unlocks.
    const bool locked = free && getReachLevelGlobal() < getBoostUnlockLevel(kBoosterCards[card].id);
    Button* buy = boosterButtons_[card];
    buy->setOpacity(free ? (locked ? kLockedOpacity : kFreeWaitingOpacity) : 255);
    const char* picture = locked ? "ShopScreenPurchaseDisableBTN.png" : "ShopScreenPurchaseBTN.png";
    // Textures are loaded again only when the picture really changes, which spares the work when a
    // button is restyled with the same one.
    if (buy->getNormalFile() != picture) buy->loadTextures(picture, picture, picture);
    Label* price = shop::captionOf(buy);
    price->setString(free ? MultiLanguage("Free") : std::to_string(kBoosterCards[card].price));
    price->enableOutline(locked ? Color4B{61, 61, 61, 255} : kPriceOutline, 2);
    const float cx = buy->getContentSize().width / 2;
    // The price stands 10 right of the middle to leave room for the diamond at its left; "Free"
    // has no diamond and is centred.
    price->setPositionX(free ? cx : cx + 10);
    if (Node* icon = buy->getChildByName("Diamond")) icon->setVisible(!free);
}

// --- Page 2: the daily calendar and three videos -------------------------------------

void ShopScreen::ComboShopCreate() {
    // The day cards come first because addDayCards sets dailyDay_, which createClaimOverlay uses
    // to choose its icon. refreshDayCards comes last, as it goes through the cards, ticks and
    // claim buttons.
    addDayCards();
    addVideoCards();
    createClaimOverlay();
    ScrollView* page = pages_[2];
    page->setInnerContainerSize(page->getContentSize());
    page->setTouchEnabled(false);
    refreshDayCards();
}

void ShopScreen::addDayCards() {
    ScrollView* page = pages_[2];
    // The day is worked out once when the page is built and kept in dailyDay_. An open shop
    // therefore stays on this day, though whether its reward can still be claimed is asked anew at
    // each refresh.
    dailyDay_ = shop::advanceDailyCalendar(Clock::get().now());
    MSSprite* box = createTPSprite(page, "Shop_Free_Task_Box.png", {568, 422}, 0);
    const Size bs = box->getContentSize();
    text(box, "Daily Reward", 53, {360, 53}, {408, 200}, {140, 17, 167, 255}, style::kTitleFont);
    for (int d = 0; d < shop::kCalendarDays; ++d) {
        MSSprite* card =
            createTPSprite(box, kDayCardPictures[d], {68 + 113.0f * d, bs.height / 2 - 20}, 0);
        dayCards_.push_back(card);
        const Size cs = card->getContentSize();
        text(card, MultiLanguage("Day") + " " + std::to_string(d + 1), 25, {60, 25},
             {cs.width / 2, cs.height - 14}, {140, 17, 167, 255});
        createTPSprite(card, kDayCapPictures[d], {cs.width / 2 + 5, cs.height / 2}, 0)
            ->setName("DailyRewardCap");
        MSSprite* tick = createTPSprite(card, "Shop_Free_Task_Tick.png", half(card), 2);
        tick->setVisible(false);
        dayTicks_.push_back(tick);
        // The claim button hangs on the box beside the card, so the grey tint and the 1.15 scale
        // that refreshDayCards gives the card do not reach it. Its place is worked out from the
        // card's.
        Button* claim = shop::addCaptionButton(
            box, "Shop_Free_Task_Claim.png",
            {card->getPositionX() - 2, card->getPositionY() - cs.height / 2 + 14}, "Claim", 33,
            kPriceOutline, kClosedTag + d, [this](Button* b) { tapFreePage(b); });
        claim->setLocalZOrder(1);
        claim->setVisible(false);
        dayClaims_.push_back(claim);
    }
}

void ShopScreen::addVideoCards() {
    ScrollView* page = pages_[2];
    for (std::size_t i = 0; i < std::size(kVideoCards); ++i) {
        const VideoCard& v = kVideoCards[i];
        MSSprite* card = createTPSprite(page, v.box, {v.x, 150}, 0);
        videoCards_.push_back(card);
        const Size cs = card->getContentSize();
        MSSprite* content = createTPSprite(card, v.content, {cs.width / 2, cs.height / 2 + 20}, 1);
        const Size ct = content->getContentSize();
        if (i == 0) {
            MSSprite* flame = createTPSprite(content, "NSS_BoostFireFrm1.png",
                                             {ct.width / 2, ct.height / 2 - 5}, 0);
            flame->setScale(1.1f);
            std::vector<SpriteFrame*> frames;
            for (int f = 1; f <= 28; ++f) {
                char name[32];
                std::snprintf(name, sizeof name, "NSS_BoostFireFrm%d.png", f);
                // A frame that is not found is left out instead of breaking the animation. With 28
                // frames at 0.1 s one round takes 2.8 s.
                if (SpriteFrame* frame = getSpriteFrame(name)) frames.push_back(frame);
            }
            if (Animation* a = Animation::createWithSpriteFrames(frames, 0.1f))
                flame->runAction(RepeatForever::create(Animate::create(a)));
        }
        // The diamonds' count stays 5 also for members, whose video pays more.
        shop::addCountPair(content, countText(v.count),
                           i == 2 ? Vec2(ct.width - 35, 25) : Vec2(ct.width - 25, 20),
                           {{110, 55}, 55, 45, {190, 0, 0, 255}, 3, {110, 45}});
        Button* watch = shop::addCaptionButton(
            card, "Shop_Free_video_Button.png", {cs.width / 2, 30}, "Free", 38, {23, 85, 14, 255},
            1050 + int(i), [this](Button* b) { tapFreePage(b); });
        Label* free = shop::captionOf(watch);
        free->setDimensions(90, 38);
        free->setPosition(watch->getContentSize().width / 2 + 28,
                          watch->getContentSize().height / 2);
        MSSprite* mark = createTPSprite(watch, "MGS_VideoBtn_Ad.png", {35, 34}, 1);
        wiggle(mark);
        videoButtons_.push_back(watch);
    }
}

void ShopScreen::refreshDayCards() {
    const bool claimable = shop::isDailyRewardClaimable();
    const int done = store::getInt(keys::kCurrentAccessDay);
    for (int d = 0; d < shop::kCalendarDays; ++d) {
        // With 2 days counted as done, cards 0 and 1 are grey and ticked. If dailyDay_ is 2 and
        // its reward is due, card 2 is enlarged and shows its Claim button.
        const bool claimed = d < done;
        MSSprite* card = dayCards_[d];
        const Color3B tint = claimed ? Color3B{180, 180, 180} : Color3B{255, 255, 255};
        card->setColor(tint);
        for (Node* child : card->getChildren()) child->setColor(tint);
        dayTicks_[d]->setVisible(claimed);
        // The tick is one of the children just tinted, so it is set back to white to stand out on
        // the grey card.
        dayTicks_[d]->setColor({255, 255, 255});
        card->setScale(d == dailyDay_ && claimable ? 1.15f : 1.0f);
        dayClaims_[d]->setVisible(d == dailyDay_ && claimable && !overlayOpen_);
    }
}

void ShopScreen::createClaimOverlay() {
    // The parts are built once, transparent and hidden, and reused for each claim;
    // openClaimOverlay resets them. The row with the empty picture name gets today's reward
    // picture here, and openClaimOverlay sets it again from the reward really claimed.
    for (const OverlayLayer& part : kOverlay) {
        MSSprite* s = createTPSprite(
            layer_,
            part.picture[0] ? part.picture : claimPicture(shop::kDailyRewards[dailyDay_].id),
            part.at, part.z);
        s->setOpacity(0);
        s->setVisible(false);
        overlay_.push_back(s);
    }
    overlay_[kPulse]->setScale(0.85f);
    overlay_[kShade]->setName("DailyRewardBox");
    MSSprite* icon = overlay_[kIcon];
    overlayCount_ = text(icon, "", 50, {80, 50}, half(icon) + Vec2(20, -20), {255, 235, 59, 255});
    overlayCount_->enableOutline({230, 120, 0, 255}, 2);
    overlayCount_->setName("TextDesc");
    overlayCount_->setVisible(false);
    claimButton_ =
        shop::addCaptionButton(layer_, "RateUsYesBTN.png", {423.78f, 99.34f}, "Claim", 40,
                               {0, 40, 0, 255}, 1053, [this](Button* b) { tapFreePage(b); });
    claimButton_->setLocalZOrder(20);
    claimButton_->setVisible(false);
    doubleButton_ =
        shop::addCaptionButton(layer_, "RateUsNoBTN.png", {723.78f, 99.34f}, "2X Reward", 40,
                               {0, 85, 140, 255}, 1054, [this](Button* b) { tapFreePage(b); });
    doubleButton_->setLocalZOrder(20);
    doubleButton_->setVisible(false);
    const Size ds = doubleButton_->getContentSize();
    Label* twice = shop::captionOf(doubleButton_);
    twice->setDimensions(ds.width - 75, ds.height - 15);
    twice->setPosition(ds.width / 2 + 20, ds.height / 2);
    wiggle(createTPSprite(doubleButton_, "MGS_VideoBtn_Ad.png", {24, ds.height / 2}, 1));
}

// --- Page 3: memberships --------------------------------------------------------------

void ShopScreen::SubscriptionCreate() {
    ScrollView* page = pages_[3];
    MSSprite* top = createTPSprite(page, "SSSubscriptionTopBox.png", {578, 278}, 0);
    // The character is a child of layer_ and not of the page, so moving the page does not carry it
    // along. ShowShop places it separately for tab 3 and sends it off screen for the others.
    membershipCharacter_ = createTPSprite(layer_, "SSSubscriptionCHAR.png", style::kOffScreen, 5);
    membershipCharacter_->setScale(0.95f);
    MSSprite* badge = createTPSprite(top, "SSSubDiamonR.png", {265, 437}, 1);
    Label* hundred = shop::leftLabel(badge, "100", style::kTitleFont, 35, {90, 35}, {115, 57},
                                     {255, 238, 60, 255});
    hundred->enableOutline({238, 0, 0, 255}, 2);
    Label* hours = shop::leftLabel(badge, shop::hoursText(2), style::kTitleFont, 30, {80, 40},
                                   {118, 111}, style::kWhite);
    hours->enableOutline({204, 26, 49, 255}, 2);
    hours->setRotation(-20);
    for (std::size_t i = 0; i < std::size(kMemberBenefits); ++i) {
        Label* l =
            shop::leftLabel(top, std::to_string(i + 1) + ". " + MultiLanguage(kMemberBenefits[i]),
                            style::kTextFont, 30, {410, 30}, {380, 485 - 27.0f * i}, kPurple);
        if (LanguageID == 0) l->setLineSpacing(-6);
    }
    for (int j = 0; j < 3; ++j) {
        char picture[32];
        std::snprintf(picture, sizeof picture, "SSSubscriptionBTN%d.png", j);
        // The tag carries the plan's index j: tapMembership uses it to pick the store id, so the
        // titles, prices and ids must share one order of week, month, year.
        Button* plan = shop::addCaptionButton(
            page, picture, {kPlanX[j], 282}, kPlanTitles[j], j == 0 ? 33 : 37,
            j == 0 ? Color4B{6, 95, 0, 255} : Color4B{0, 60, 128, 255}, kClosedTag + j,
            [this](Button* b) { tapMembership(b); });
        const Size ps = plan->getContentSize();
        Label* title = shop::captionOf(plan);
        title->setDimensions(j == 0 ? 125 : 145, j == 0 ? 33 : 37);
        title->setPosition(ps.width / 2, j == 0 ? 78 : 67);
        const std::string price = shop::membershipPrice(j);
        Label* line = j == 0 ? text(plan,
                                    MultiLanguage("3 Days free trial") + ", " + price + " " +
                                        MultiLanguage("per week. Cancel anytime."),
                                    30, {180, 55}, {ps.width / 2, 33.32f}, {19, 125, 25, 255},
                                    style::kTitleFont)
                             : text(plan, price, 30, {135, j == 1 ? 50.0f : 30.0f},
                                    {ps.width / 2, 32}, {2, 96, 140, 255}, style::kTitleFont);
        line->setName("PlanPrice");
        memberButtons_.push_back(plan);
    }
    MSSprite* terms = createTPSprite(page, "SSSubscriptionBottomBox.png", {576, 135}, 1);
    terms_ = shop::addMembershipTerms(terms, {2, 2}, {795, 156}, 795, 780, kPurple);
    // Builds one underlined text link. The line is a child of the label, so the two keep together,
    // and tapMemberLinks tests the label itself for the tap.
    auto link = [&](const char* s, int size, const Vec2& box, const Vec2& at, float lineX) {
        Label* l = text(page, s, size, box, at, {0, 0, 0, 255});
        l->setLocalZOrder(2);
        MSSprite* line = createTPSprite(l, "SSSubscriptionUnderLine.png", {lineX, 3}, -1);
        line->setScale(0.6f, 1);
        return l;
    };
    privacy_ = link("Privacy Policy", 25, {150, 25}, {253, 37}, 74);
    termsLink_ = link("Terms of Use", 27, {170, 27}, {894, 37}, 85);
    page->setInnerContainerSize(page->getContentSize());
    page->setTouchEnabled(false);
}

// --- Tabs, entrance ------------------------------------------------------------------

void ShopScreen::ShowShop(int tab) {
    // An unknown tab falls back to the diamonds page, so callers may pass a tab number unchecked.
    if (tab < 0 || tab >= kTabs) tab = 0;
    tab_ = tab;
    refreshBoosterLabels();
    for (int i = 0; i < kTabs; ++i) {
        const bool on = i == tab;
        tabs_[i]->setName(on ? "ON" : "OFF");
        // The picture is changed before the label is placed, because half() reads the tab's
        // present size and the two pictures need not be equally large.
        tabs_[i]->setTexture(on ? "ShopScreenFrontBTN.png" : "ShopScreenBackBTN.png");
        tabs_[i]->setPosition({kTabX[i], kTabY + screenLift() - (on ? 7 : 0)});
        tabLabels_[i]->setTextColor(on ? style::kWhite : kTabText);
        tabLabels_[i]->setPosition(half(tabs_[i]) + (on ? Vec2(8, 7) : Vec2(0, 0)));
        // Pages are moved instead of hidden or rebuilt, so the strip on page 0 keeps its scroll
        // position while another tab is open.
        pages_[i]->setPosition(on ? kPageCentre : style::kOffScreen);
    }
    membershipCharacter_->setPosition(tab == 3 ? Vec2(213, 416) : style::kOffScreen);
    removeAds_->setVisible(tab == 0 && !store::getBool(bridge::kRemoveAdsFlag));
    if (tab == 3 && !SubscriptionSubPopOpen) {
        // Set before the popup opens, so a further ShowShop(3) does not put a second one over it.
        SubscriptionSubPopOpen = true;
        openSubscriptionPopup(this, 10000);
    }
}

void ShopScreen::PopupEnter(int tab) {
    PopupIn_SFX();
    if (isHintAvailable) {
        // A running tour overrides the requested tab with the Boosters page. It also skips the
        // entrance effects and uses a zero delay, so the hinted button can take a tap without the
        // usual half second of waiting.
        tab = 1;
        layer_->runAction(DelayTime::create(0));
        dim_->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.1f, 255)));
    } else {
        // The effect runs before ShowShop has put the tab number in range, so the same fallback to
        // 0 is needed here to keep the index inside pages_.
        PopupJellyEffect(pages_[tab < 0 || tab >= kTabs ? 0 : tab], 0.3f);
        PopupJellyEffect(removeAds_, 0.4f);
        PopupJellyEffect(close_, 0.5f);
        layer_->runAction(DelayTime::create(0.5f));
        dim_->runAction(Sequence::create(DelayTime::create(0.1f), FadeTo::create(0.3f, 255)));
    }
    ShowShop(tab);
}

// --- The polls -------------------------------------------------------------------------

void ShopScreen::update(float) {
    // A purchase reported while the shop is closing is left with its flag instead of being taken
    // by this shop.
    if (closing_) return;
    creditPurchase();
}

// The four flags are tested one after another without a return between them, so rewards that
// arrive in the same frame are credited together.
void ShopScreen::creditVideoRewards() {
    if (takeRewardFlag(keys::kWatchAdFreeCoin)) {
        layer_->runAction(DelayTime::create(2.0f));
        CoinAddEffectNew(videoCards_[2], this, 100, counters_->getCoinEndPosi(), true, true);
    }
    if (takeRewardFlag(keys::kWatchAdFree2xReward)) {
        // Only the claim that asked is doubled: its overlay is still open.
        if (overlayOpen_ && claimed_.count > 0) {
            // claimed_ still holds the reward until ClaimReward empties it. If Claim was tapped
            // before the video's report came in, the count is already 0 and the report ends in the
            // log line below.
            layer_->runAction(DelayTime::create(2.0f));
            ClaimReward(2);
        } else {
            engine::log("Double-reward video with no claim open: nothing to double");
        }
    }
    if (takeRewardFlag(keys::kWatchAdFreeBooster)) {
        // The booster video pays one No Burn each time, though its card shows a general booster
        // picture. The label refresh keeps the number held on the Boosters page right.
        addBooster(kBoosterNoBurning, 1);
        ItemAddEffect(videoCards_[0], this, getBoosterImage_UI(kBoosterNoBurning, false), 0,
                      counters_->getCoinEndPosi(), false);
        refreshBoosterLabels();
    }
    if (takeRewardFlag(keys::kWatchAdFreeDiamond)) {
        layer_->runAction(DelayTime::create(2.0f));
        DiamondAddEffectNew(videoCards_[1], this, memberDiamonds(5), counters_->getDiamondEndPosi(),
                            true, true);
    }
}

void ShopScreen::creditPurchase() {
    // One product a tick: packs first, then bundles.
    auto credit = shop::creditNextPurchase({shop::ProductGroup::Pack, shop::ProductGroup::Bundle});
    if (!credit) return;
    layer_->runAction(DelayTime::create(2.0f));
    // The banner promises ad removal with any purchase, so it goes at once here instead of staying
    // until the next change of tab.
    removeAds_->setVisible(false);
    // The goods are credited and committed; what flies is the picture only,
    // from the card's own pictures of them.
    Node* diamondsFrom = nullptr;
    Node* coinsFrom = nullptr;
    const auto packs = shop::productsOf(shop::ProductGroup::Pack);
    const auto bundles = shop::productsOf(shop::ProductGroup::Bundle);
    // Products are matched by address, which works because productsOf returns pointers into one
    // constant table. Position i in the list is also the card's position.
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (packs[i] == credit->product) diamondsFrom = packCards_[i]->getChildByName("RewardIcon");
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        if (bundles[i] != credit->product) continue;
        diamondsFrom = bundleCards_[i]->getChildByName("DiamondIcon1");
        // Stays null for a bundle without coins, whose card has no such child; the flight below
        // starts only when coins were credited. On a small card the name belongs to a grid
        // picture, on the large one to the icon at the top.
        coinsFrom = bundleCards_[i]->getChildByName("CoinICON");
    }
    if (credit->diamonds > 0)
        ItemAddEffect(diamondsFrom, this, "DR_diamond.png", 0, counters_->getDiamondEndPosi(),
                      true);
    if (credit->coins > 0)
        ItemAddEffect(coinsFrom, this, "SOD_Coin.png", 0, counters_->getCoinEndPosi(), true);
    refreshBundleLollipops();
    refreshBoosterLabels();
}

// The bundles' lollipop counts follow the room that is left.
void ShopScreen::refreshBundleLollipops() {
    const auto bundles = shop::productsOf(shop::ProductGroup::Bundle);
    const std::string id = std::to_string(kBoosterLollipop);
    const int room = shop::lollipopRoom();
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        if (bundles[i]->lollipopCap <= 0) continue;
        // The caps in the table are 8 and 20. With room for 12 the two cards show 8 and 12, with
        // room for 5 both show 5, and with no room picture and count are hidden.
        const int n = std::min(bundles[i]->lollipopCap, room);
        Node* picture = bundleCards_[i]->getChildByName("ComboReward" + id);
        auto* count =
            dynamic_cast<Label*>(bundleCards_[i]->getChildByName("ComboRewardCount" + id));
        if (count) count->setString(countText(n));
        // Either child may be missing, so both are tested for null before use.
        for (Node* n2 : {picture, static_cast<Node*>(count)})
            if (n2) n2->setVisible(n > 0);
    }
}

// --- Taps ------------------------------------------------------------------------------

bool ShopScreen::acceptsPageTap() {
    if (closing_ || isBusy(layer_) || overlayOpen_) return false;
    if (balloon_->getIsBusy()) {
        hideInfoBalloon();
        return false;
    }
    return true;
}

bool ShopScreen::onTouchesBegan(Touch* touch, Event* event) {
    // The base call stays first: touchPoint_, which the hit tests below read, is not set in this
    // method.
    PopupBase::onTouchesBegan(touch, event);
    if (closing_ || isBusy(layer_) || overlayOpen_) return true;
    if (balloon_->getIsBusy()) {
        hideInfoBalloon();
        return true;
    }
    if (hits(this, close_, touchPoint_) && checkForHintTap(hint::kShopClose)) {
        TapEffect(close_);
        ButtonSound();
        close();
        return true;
    }
    if (tab_ == 1) tapBoosterCard();
    if (tab_ == 3) tapMemberLinks();
    // Tested again because the two calls above may have acted on this touch and locked layer_.
    // Without it, one tap could open a balloon or link and change the tab too.
    if (isBusy(layer_) || isHintAvailable) return true;
    for (int i = 0; i < kTabs; ++i) {
        // The name marks a tab's state, set by ShowShop. The open tab is "ON", so tapping it again
        // does nothing.
        if (tabs_[i]->getName() == "OFF" && hits(this, tabs_[i], touchPoint_)) {
            TapEffect(tabs_[i]);
            ButtonSound();
            ShowShop(i);
            break;
        }
    }
    return true;
}

// A pack or bundle button: the store is asked for the product; the shop
// credits it when the store reports it bought (update).
void ShopScreen::buyProduct(Button* b, shop::ProductGroup group, float busy) {
    if (!acceptsPageTap()) return;
    // The index is within the group: tag 1004 on a pack gives 4, the 5000 diamond pack with
    // purchase number 5, while tag 1000 on a bundle gives the first bundle with number 9.
    const int i = b->getTag() - kClosedTag;
    engine::log("TappedInApp Value : %d", i);
    TapEffect(b);
    ButtonSound();
    // The delay does nothing itself; while it runs layer_ counts as busy, which keeps a quick
    // second tap from sending a second request. Bundles hold for 1 s, packs for 0.4 s.
    layer_->runAction(DelayTime::create(busy));
    demoClass::getInApp(shop::productsOf(group)[i]->number);
}

void ShopScreen::tapBoosterCard() {
    // The tour lets only its hinted buy button take the tap.
    if (isHintAvailable) return;
    for (std::size_t i = 0; i < boosterCards_.size(); ++i) {
        if (!hits(this, boosterCards_[i], touchPoint_)) continue;
        engine::log("TappedInApp Value : %d", 1000 + int(i));
        TapEffect(boosterCards_[i]);
        ButtonSound();
        layer_->runAction(DelayTime::create(0.4f));
        showInfoBalloon(int(i));
        return;
    }
}

void ShopScreen::showInfoBalloon(int card) {
    if (balloon_->getIsBusy()) return;
    balloon_->setIsBusy(true);
    balloon_->setVisible(true);
    balloon_->stopAllActions();
    // The balloon grows for 0.15 s, stays 2 s and shrinks for 0.15 s, 2.3 s in all. The busy mark
    // falls at the very end, so a tap while it shrinks is still used up.
    balloon_->runAction(Sequence::create(ScaleTo::create(0.15f, 1), DelayTime::create(2.0f),
                                         ScaleTo::create(0.15f, 0), CallFunc::create([this] {
                                             balloon_->setIsBusy(false);
                                             balloon_->setVisible(false);
                                         })));
    if (Node* shade = balloon_->getChildByName("DescriptiveTextBg")) {
        shade->stopAllActions();
        shade->setOpacity(0);
        shade->runAction(FadeTo::create(0.15f, 200));
    }
    if (auto* icon = dynamic_cast<MSSprite*>(balloon_->getChildByName("DescriptiveTextIcon")))
        if (Node* picture = boosterCards_[card]->getChildByTag(123 + card))
            icon->setTexture(picture->getName());
    if (auto* name = dynamic_cast<Label*>(balloon_->getChildByName("DescriptiveTextName")))
        name->setString(MultiLanguage(kBoosterCards[card].name));
    if (auto* about = dynamic_cast<Label*>(balloon_->getChildByName("DescriptiveTextlbl")))
        about->setString(MultiLanguage(kBoosterCards[card].description));
}

void ShopScreen::hideInfoBalloon() {
    // Stopping the running sequence drops its remaining wait and its own closing step, so the new
    // one has to clear the busy mark and the visibility itself. Leaving that out would make
    // acceptsPageTap refuse page taps for good.
    balloon_->stopAllActions();
    balloon_->runAction(Sequence::create(ScaleTo::create(0.15f, 0), CallFunc::create([this] {
                                             balloon_->setIsBusy(false);
                                             balloon_->setVisible(false);
                                         })));
}

void ShopScreen::buyBooster(int card) {
    const BoosterCard& b = kBoosterCards[card];
    Button* button = boosterButtons_[card];
    // Reads the state styleBoosterButton stored in the opacity, and does so before any sound or
    // effect, so a locked button gives no reaction.
    if (button->getOpacity() == kLockedOpacity) return;
    if (isHintAvailable) {
        // The hub tour lets only its own booster's button take the tap.
        if (HintIdentity != hintOfBooster(b.id)) return;
        // Only a shop lying directly on the hub reports the tour step; under another parent the
        // cast gives null and the purchase simply goes on.
        if (auto* hub = dynamic_cast<UI_TopPanel*>(getParent())) hub->HintCallback(b.id);
    }
    TapEffect(button);
    ButtonSound();
    layer_->runAction(DelayTime::create(0.4f));
    // The free pack skips the price. On the first tap card 3 gives 3 Insta Cook for nothing and
    // its button is restyled to 100 diamonds; the flag now being set, the next tap goes on to the
    // payment below.
    if (freePackWaiting(card)) {
        store::setBool(keys::boosterFreeCollect(card), true);
        addBooster(b.id, b.pack);
        styleBoosterButton(card);
        refreshBoosterLabels();
        return;
    }
    if (getDiamond() < b.price) {
        // Its OK turns the shop to the diamonds page (onAleartMsgOk).
        showAlert(this, "You do not have enough diamond to purchase this booster", kAlertZ);
        return;
    }
    // Checked above: the diamonds are taken (and saved) with the pack given.
    DiamondDeductEffect(button, this, b.price, counters_->getDiamondEndPosi());
    addBooster(b.id, b.pack);
    refreshBoosterLabels();
}

void ShopScreen::tapFreePage(Button* b) {
    if (closing_ || isBusy(layer_)) return;
    const int tag = b->getTag();
    engine::log("TappedInApp Value : %d", tag - kClosedTag);
    // While the overlay is open only its own two buttons act.
    if (overlayOpen_ != (tag == 1053 || tag == 1054)) return;
    TapEffect(b);
    layer_->runAction(DelayTime::create(1.0f));
    switch (tag) {
        case 1053:
            ClaimReward(1);
            return;
        case 1054:
            // Nothing is claimed here: the overlay stays open, and creditVideoRewards calls
            // ClaimReward(2) when the video's report arrives. If it does not arrive, the player
            // can still tap Claim.
            demoClass::showVideoAd(keys::kWatchAdFree2xReward);
            return;
        case 1050:
        case 1051:
        case 1052:
            demoClass::showVideoAd(kVideoCards[tag - 1050].flag);
            return;
        default:
            // What is left are the day buttons. The tapped day is not passed on, since
            // refreshDayCards shows the button of dailyDay_ alone.
            openClaimOverlay();
            return;
    }
}

void ShopScreen::openClaimOverlay() {
    // Credited at the tap: leaving the game with the overlay open loses nothing.
    claimed_ = shop::claimDailyReward();
    // A count of 0 means nothing was due, so the overlay stays closed and no goods are shown.
    if (claimed_.count <= 0) return;
    // A doubling watched for an earlier claim is not this claim's.
    discardStaleRewardFlag(keys::kWatchAdFree2xReward);
    overlayOpen_ = true;
    overlay_[kRays]->setName("ON");
    overlayCount_->setString(countText(claimed_.count));
    overlay_[kIcon]->setTexture(claimPicture(claimed_.id));
    // The parts may still carry actions, opacity and rotation from an earlier claim, so they are
    // reset before the new sequences start.
    for (MSSprite* s : overlay_) {
        s->stopAllActions();
        s->setVisible(true);
        s->setOpacity(0);
        s->setRotation(0);
    }
    constexpr float d = 0.35f;
    overlay_[kShade]->runAction(FadeTo::create(d, 200));
    claimParticle_ = ParticleSystem::create("ShopRewardClaimParticle.plist");
    if (claimParticle_) {
        claimParticle_->setPosition(overlay_[kGlow]->getPosition());
        layer_->addChild(claimParticle_, overlay_[kGlow]->getLocalZOrder());
        // The particles are held back at first and started 0.35 s later, together with the glow.
        // The lambda takes the pointer by value, because claimParticle_ may have been set to null
        // by then.
        claimParticle_->stopSystem();
        claimParticle_->runAction(Sequence::create(
            DelayTime::create(d), CallFunc::create([p = claimParticle_] { p->resetSystem(); })));
    }
    // The box jumps in from below, turning, swells once and, from 2d into
    // the reveal on, sways.
    MSSprite* box = overlay_[kBox];
    box->setPosition({568, -380});
    box->setScale(3);
    box->runAction(Sequence::create(
        Spawn::create(
            RotateTo::create(d, 60),
            EaseAction::create(ease::Curve::CircleOut, JumpTo::create(d, {568, 320}, 300, 1)),
            FadeIn::create(0.1f),
            Sequence::create(ScaleTo::create(d / 2, 1.2f), ScaleTo::create(d / 2, 1))),
        DelayTime::create(0.1f), ScaleTo::create(d, 1.15f), ScaleTo::create(d, 1)));
    box->runAction(repeatForeverAfter(
        3 * d, Sequence::create(RotateTo::create(4, -10), RotateTo::create(4, 10))));
    overlay_[kGlow]->runAction(Sequence::create(DelayTime::create(d), FadeIn::create(0.1f)));
    overlay_[kRing]->runAction(Sequence::create(
        DelayTime::create(d), FadeIn::create(0.1f), ScaleTo::create(0, 1.2f), FadeTo::create(0, 80),
        Spawn::create(ScaleTo::create(2, 6), FadeOut::create(2))));
    overlay_[kRing2]->runAction(
        Sequence::create(DelayTime::create(d + d / 1.5f), FadeIn::create(0.1f),
                         Spawn::create(ScaleTo::create(2, 1.8f), FadeOut::create(2))));
    overlay_[kPulse]->runAction(repeatForeverAfter(
        2 * d, Sequence::create(Spawn::create(ScaleTo::create(2, 1.3f), FadeOut::create(2)),
                                ScaleTo::create(0, 0.85f), FadeTo::create(0, 255))));
    // The icon appears 0.7 s into the reveal, once the box has landed at 0.35 s, and the count is
    // shown at the same moment.
    overlay_[kIcon]->runAction(Sequence::create(DelayTime::create(2 * d), FadeIn::create(0.1f)));
    overlayCount_->runAction(Sequence::create(DelayTime::create(2 * d), Show::create()));
    overlay_[kRays]->runAction(
        repeatForeverAfter(2 * d, Sequence::create(FadeTo::create(2, 255), FadeTo::create(2, 50))));
    claimButton_->setVisible(true);
    doubleButton_->setVisible(true);
    playSound("level complete sparkle.mp3", false);
}

const engine::Node* ShopScreen::touchCover() const {
    // The shade is handed out only while the overlay is open. The hidden sprite exists for the
    // shop's whole life, so returning it unconditionally would report a cover that is not there.
    return overlayOpen_ ? overlay_[kShade] : nullptr;
}

void ShopScreen::ClaimReward(int multiplier) {
    if (!overlayOpen_ || claimed_.count <= 0) return;
    const shop::DailyReward reward = claimed_;
    // Emptied before anything is given, so a second call for the same claim, such as a doubling
    // reported during the fade, stops at the test above.
    claimed_ = {0, 0};
    // The single reward was credited at the tap; a doubling adds it once
    // more, at once, so the flag and the goods reach the file together. The
    // flight only shows it.
    const int extra = reward.count * (multiplier - 1);
    MSSprite* icon = overlay_[kIcon];
    if (reward.id == shop::kDailyDiamonds) {
        if (extra > 0) INCDiamond(extra, true);
        DiamondFlyEffect(icon, this, counters_->getDiamondEndPosi(), true);
    } else {
        if (extra > 0) addBooster(reward.id, extra);
        ItemAddEffect(icon, this, getBoosterImage_UI(reward.id, false), 0,
                      counters_->getCoinEndPosi(), false);
    }
    if (claimParticle_) {
        // No new particles start, and those in flight get 1 s to fade before the node removes
        // itself. The pointer is dropped at once, as the next claim creates a system of its own.
        claimParticle_->stopSystem();
        claimParticle_->runAction(Sequence::create(DelayTime::create(1.0f), RemoveSelf::create()));
        claimParticle_ = nullptr;
    }
    icon->setVisible(false);
    overlayCount_->setVisible(false);
    // Stopping first ends the endless pulses and the swaying, which would otherwise work against
    // the fade. Hide comes last, so an invisible part does not remain on the page.
    for (MSSprite* s : overlay_) {
        s->stopAllActions();
        s->runAction(
            Sequence::create(DelayTime::create(0.5f), FadeOut::create(0.2f), Hide::create()));
    }
    layer_->runAction(DelayTime::create(0.4f));
    runThen(
        layer_, 0.1f, [this] { closeClaimOverlay(); }, 0.4f);
}

// The strip shows the day claimed once the overlay has closed (the day was
// counted at the tap).
void ShopScreen::closeClaimOverlay() {
    // The flag stays true until this point, which keeps day and video buttons blocked during the
    // closing. It must be false before refreshDayCards runs, since that hides the claim buttons
    // while the overlay is open.
    overlayOpen_ = false;
    overlay_[kRays]->setName("OFF");
    claimButton_->setVisible(false);
    doubleButton_->setVisible(false);
    refreshDayCards();
}

void ShopScreen::tapMembership(Button* b) {
    if (!acceptsPageTap()) return;
    const int v = b->getTag() - kClosedTag;
    engine::log("Tapped Subscription Value : %d", v);
    TapEffect(b);
    ButtonSound();
    runThen(layer_, 0.2f, [v] {
        // The index is tested against the id list because the plan buttons are built from separate
        // tables.
        if (v >= 0 && v < int(bridge::kMembershipIds.size()))
            demoClass::OpenSubscription(bridge::kMembershipIds[v]);
    });
}

void ShopScreen::tapMemberLinks() {
    for (auto [label, url] : {std::pair{privacy_, links::kPrivacyPolicy},
                              std::pair{termsLink_, links::kTermsOfService}}) {
        if (!hits(this, label, touchPoint_)) continue;
        TapEffect(label);
        ButtonSound();
        // The address is copied into the lambda by its own initialiser, as a structured binding
        // cannot be captured directly in C++17. The copy is needed because the call runs after
        // this loop has ended.
        runThen(
            layer_, 0.2f, [url = url] { bridge::openLink(url); }, 0.4f);
        return;
    }
}

void ShopScreen::onAleartMsgOk() { ShowShop(0); }

void ShopScreen::close() {
    // Set first, since it is what stops both polls and further taps during the 0.3 s before the
    // shop is removed.
    closing_ = true;
    DataSave::SaveGlobalData();
    DataSave::SaveInAppData();
    Node* parent = getParent();
    if (isHintAvailable) {
        if (auto* hub = dynamic_cast<UI_TopPanel*>(parent)) hub->HintCallback(hint::kShopClose);
        // The booster tours go on at once (to the level select); any other
        // hint still gets the close's offer below.
        if (SelectedHintActivity >= kBoosterInstantCooking &&
            SelectedHintActivity <= kBoosterMagicDish) {
            // Removed at once and not after the delay, so this path skips the close counter and
            // the diamond offer.
            removeNow(this);
            return;
        }
    } else if (auto* levelSelect = dynamic_cast<StartScreen*>(parent)) {
        // Boosters may have been bought or given here, so the level select under the shop is told
        // to show its booster counts afresh.
        levelSelect->RefreshBooster();
        if (levelSelect->getCurrentTab() == StartScreen::kKitchenTab)
            levelSelect->ChangeUpgradeBenefits();
    }
    runThen(layer_, 0.3f, [this, parent] {
        // Every second close offers free diamonds for a video.
        ++ShopCloseAdPopupCounter;
        const bool fromHub = dynamic_cast<UI_TopPanel*>(parent) != nullptr;
        // From the level select the offer depends on an even count and an available video. From
        // the hub it comes at each close that gets here: at z 10000 when both hold, otherwise at z
        // 100 through the second branch.
        if (parent && ShopCloseAdPopupCounter % 2 == 0 && demoClass::isRewardVideoAvail(false)) {
            openShortOnDiamond(parent, 10000);
        } else if (parent && fromHub) {
            openShortOnDiamond(parent, 100);
        }
        // Removal comes last, after the offer has been added to the parent and not to the shop, so
        // the offer outlives it. No member is used after this call.
        removeNow(this);
    });
}
