#include "shop/shop_pictures.h"

#include <string>

#include "engine/texture.h"
#include "game/shop/shop_fixture.h"
#include "hub/ui_top_panel.h"
#include "shop/shop_screen.h"

namespace shoptest {
namespace {

class ShopPicturesTest : public ShopTest {};

// With the list loaded, the shop's opening (every page, the claim overlay,
// the membership popup) loads no picture of its own: a picture the shop
// starts to show and the list lacks is one more picture in the cache.
TEST_F(ShopPicturesTest, TheListHoldsEveryLoosePictureTheShopOpensWith) {
    UI_TopPanel* bar = addHubBar();
    settle();
    engine::TextureCache::getInstance()->removeAllTextures();
    for (const std::string& name : shopPictures())
        EXPECT_NE(engine::TextureCache::getInstance()->addImage(name), nullptr) << name;
    const std::size_t listed = engine::TextureCache::getInstance()->size();
    bar->OpenPopup(PopupId::Shop, 0, "", false);
    settle();
    ASSERT_NE(bar->getChildByTag(popupTag(PopupId::Shop)), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->size(), listed);
}

// The hub bar loads them while it shows, a few each update (ten a second):
// all within two seconds.
TEST_F(ShopPicturesTest, TheHubBarLoadsThemWhileItShows) {
    engine::TextureCache::getInstance()->removeAllTextures();
    addHubBar();
    settle(2.0f);
    EXPECT_TRUE(preloadShopPictures(0));
    for (const std::string& name : shopPictures())
        EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(name), nullptr) << name;
}

}  // namespace
}  // namespace shoptest
