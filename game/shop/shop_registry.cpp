/*
 * Connects the shop's popups to the places that open them, through factories and hooks, so a
 * caller can open one without naming its class. A registered class pairs a factory with an
 * optional step run on the new popup. Some hooks add the popup to the caller's node themselves,
 * others just create it and hand it back.
 */
#include "shop/shop_registry.h"

#include "core/aleart_msg_common.h"
#include "core/hub_hooks.h"
#include "core/popup_dispatcher.h"
#include "levelselect/level_select_hooks.h"
#include "shop/offer_popups.h"
#include "shop/shop_pictures.h"
#include "shop/shop_popups.h"
#include "shop/shop_screen.h"

namespace {

constexpr int kShopOverLevelSelectZ = 99999;
constexpr int kHeartShopOverLevelSelectZ = 10000;

// A shop added to parent at z with the shop's tag, on a tab.
void openShopOn(engine::Node* parent, int z, int tab) {
    if (!parent) return;
    if (ShopScreen* shop = ShopScreen::create()) {
        parent->addChild(shop, z, popupTag(PopupId::Shop));
        shop->PopupEnter(tab);
    }
}

}  // namespace

void registerShopContent() {
    registerPopupClass("ShopScreen", {[]() -> engine::Node* { return ShopScreen::create(); },
                                      [](engine::Node* popup, const PopupArgs& args) {
                                          // The cast holds because the factory beside it makes a
                                          // ShopScreen. The argument is the tab; ShowShop turns a
                                          // value outside 0 to 3 into 0.
                                          static_cast<ShopScreen*>(popup)->PopupEnter(args.arg);
                                      }});
    registerPopupClass("HeartShop", {[]() -> engine::Node* { return HeartShop::create(); }, {}});
    registerPopupClass("OfferPopup", {[]() -> engine::Node* { return OfferPopup::create(); }, {}});
    registerPopupClass("LollipopPopup",
                       {[]() -> engine::Node* { return LollipopPopup::create(); }, {}});

    LevelSelectHooks& levelSelect = levelSelectHooks();
    levelSelect.openShop = [](engine::Node* screen, int tab) {
        openShopOn(screen, kShopOverLevelSelectZ, tab);
    };
    levelSelect.openHeartShop = [](engine::Node* screen) {
        if (!screen) return;
        if (HeartShop* shop = HeartShop::create())
            screen->addChild(shop, kHeartShopOverLevelSelectZ, popupTag(PopupId::HeartShop));
    };
    alertHooks().openShop = [](engine::Node* parent, int tab) {
        // An alert over a shop turns that shop to its first page instead.
        if (auto* shop = dynamic_cast<ShopScreen*>(parent)) return shop->ShowShop(0);
        // Reached for a parent that is no shop, null included, since casting null gives null;
        // openShopOn then does nothing.
        openShopOn(parent, kPopupZ, tab);
    };
    // Just created here; placing it in the scene is left to the caller.
    hubHooks().createShortOnDiamond = []() -> engine::Node* { return ShortOnDiamond::create(); };
    hubHooks().preloadShopPictures = &preloadShopPictures;
}
