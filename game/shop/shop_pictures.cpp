/*
 * Holds a fixed list of picture files and loads them into the engine's texture cache a slice at a
 * time. One cursor shared by all calls marks the next picture, so repeated calls walk the list
 * once from front to back and afterwards only report that it is finished. The state reset puts the
 * cursor back to the start.
 */
#include "shop/shop_pictures.h"

#include "core/game_state.h"
#include "engine/texture.h"

namespace {

// Index into shopPictures() of the first picture not yet tried; a value equal to the list's size
// means all were.
std::size_t nextPicture = 0;

// Left at the end of the list, the cursor would make the next preload report true without asking
// the cache for anything.
const StateReset kReset([] { nextPicture = 0; });

}  // namespace

// Built on the first call and kept for the rest of the run, so the reference stays valid. The
// order here is also the loading order.
const std::vector<std::string>& shopPictures() {
    // clang-format off
    static const std::vector<std::string> pictures = {
        "Complete_PopupBg.png",
        "ShopScreenBackBTN.png",
        "Qor_ShopOfferSmallPopup.png",
        "Qor_ShopOfferIcon1.png",
        "Qor_ShopOfferName.png",
        "Qor_ShopOfferDiamond.png",
        "EmptyDot.png",
        "ShopScreenPurchaseBTN.png",
        "Qor_ShopOfferIcon2.png",
        "Qor_ShopOfferIcon3.png",
        "Qor_ShopOfferIcon4.png",
        "Qor_ShopOfferIcon5.png",
        "Qor_ShopOfferJumboPopup.png",
        "Qor_ShopOfferJumoName.png",
        "Qor_ShopOfferIconJumbo1.png",
        "Qor_ShopOfferIconJumbo2.png",
        "Shop_Diamond_Panel1.png",
        "Shop_Diamond_Icon1.png",
        "Shop_Diamond_Icon2.png",
        "Shop_Diamond_Icon3.png",
        "Shop_Diamond_Icon4.png",
        "Qor_ShopOfferMediumPopup.png",
        "Shop_Diamond_Icon5.png",
        "Shop_Diamond_Icon6.png",
        "Shop_Diamond_Icon7.png",
        "Shop_Booster_Penal.png",
        "Shop_Booster_Infoicon.png",
        "Qor_BoosterShopDiamond.png",
        "ShopScreenDescriptiveText.png",
        "ShopScreenPurchaseDisableBTN.png",
        "Shop_Free_Task_Box.png",
        "Shop_Free_Task_Panel1.png",
        "Shop_Free_Task_Cap1.png",
        "Shop_Free_Task_Tick.png",
        "Shop_Free_Task_Claim.png",
        "Shop_Free_Task_Panel2.png",
        "Shop_Free_Task_Cap2.png",
        "Shop_Free_Task_Cap3.png",
        "Shop_Free_Task_Panel3.png",
        "Shop_Free_Task_Cap4.png",
        "Shop_Free_video_BoosterBox.png",
        "Shop_Free_video_Booster.png",
        "NSS_BoostFireFrm1.png",
        "NSS_BoostFireFrm2.png",
        "NSS_BoostFireFrm3.png",
        "NSS_BoostFireFrm4.png",
        "NSS_BoostFireFrm5.png",
        "NSS_BoostFireFrm6.png",
        "NSS_BoostFireFrm7.png",
        "NSS_BoostFireFrm8.png",
        "NSS_BoostFireFrm9.png",
        "NSS_BoostFireFrm10.png",
        "NSS_BoostFireFrm11.png",
        "NSS_BoostFireFrm12.png",
        "NSS_BoostFireFrm13.png",
        "NSS_BoostFireFrm14.png",
        "NSS_BoostFireFrm15.png",
        "NSS_BoostFireFrm16.png",
        "NSS_BoostFireFrm17.png",
        "NSS_BoostFireFrm18.png",
        "NSS_BoostFireFrm19.png",
        "NSS_BoostFireFrm20.png",
        "NSS_BoostFireFrm21.png",
        "NSS_BoostFireFrm22.png",
        "NSS_BoostFireFrm23.png",
        "NSS_BoostFireFrm24.png",
        "NSS_BoostFireFrm25.png",
        "NSS_BoostFireFrm26.png",
        "NSS_BoostFireFrm27.png",
        "NSS_BoostFireFrm28.png",
        "Shop_Free_video_Button.png",
        "MGS_VideoBtn_Ad.png",
        "Shop_Free_video_DiamondBox.png",
        "Shop_Free_video_Diamond.png",
        "Shop_Free_video_CoinBox.png",
        "Shop_Free_video_Coin.png",
        "Shop_Free_Task_Claim0.png",
        "Shop_Free_Task_Claim1.png",
        "Shop_Free_Task_Claim2.png",
        "Shop_Free_Task_Claim3.png",
        "Shop_Free_Task_Claim4.png",
        "Shop_Free_Task_ClaimDiamond.png",
        "RateUsYesBTN.png",
        "RateUsNoBTN.png",
        "SSSubscriptionTopBox.png",
        "SSSubscriptionCHAR.png",
        "SSSubDiamonR.png",
        "SSSubscriptionBTN0.png",
        "SSSubscriptionBTN1.png",
        "SSSubscriptionBTN2.png",
        "SSSubscriptionBottomBox.png",
        "SSSubscriptionUnderLine.png",
        "ShopScreenFrontBTN.png",
    };
    // clang-format on
    return pictures;
}

// A count of 0 loads nothing and just tells whether the list is done.
bool preloadShopPictures(std::size_t count) {
    const std::vector<std::string>& all = shopPictures();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    // With the cursor at 10 and a count of 4 this loads entries 10 to 13 and stops at 14. The
    // cursor moves on whatever addImage returns, so a picture that fails is passed over and cannot
    // hold up the rest.
    for (; count > 0 && nextPicture < all.size(); --count) cache->addImage(all[nextPicture++]);
    return nextPicture == all.size();
}
