/*
 * Checks the start-up path of the game: two pure helpers that turn a frame size into a design fit
 * and a text into a texture key, then an app object that is launched, sent to the background and
 * brought back. The launch tests first prepare the settings store or the GL view, then launch,
 * then read the outcome from globals, the director, the texture cache and the store. That order
 * matters, because launch acts on the volumes, key and owed rewards it finds stored. Absences are
 * made by advancing the test clock by hand.
 */
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "app/game_app.h"
#include "core/currency.h"
#include "core/screen_metrics.h"
#include "core/sound.h"
#include "core/store.h"
#include "core/store_keys.h"
#include "core/texture_key.h"
#include "core/timer_slots.h"
#include "core/ui_keys.h"
#include "engine/director.h"
#include "engine/gl_view.h"
#include "engine/settings_store.h"
#include "engine/texture.h"
#include "game/bridge/bridge_fixture.h"
#include "game/core/core_vis_fixture.h"

namespace {

using coretest::CoreVisTest;
using engine::ResolutionPolicy;

// One frame size with the fit expected for it. The adjustments hold the room beyond the 1136x640
// design: half the surplus for the width, but the full surplus for the height.
struct FitCase {
    float frameW, frameH;
    float width, widthAdjust, heightAdjust;
    ResolutionPolicy policy;
};

// The shape of the frame decides which side is fixed. For 2400x1080 the height stays 640, so the
// width is 2400 * 640 / 1080 = 1422.22 and widthAdjust is (1422.22 - 1136) / 2 = 143.11. The
// narrower 1024x768 keeps the width: 768 * 1136 / 1024 = 852, and 852 - 640 = 212 is heightAdjust.
// A frame of exactly the design shape counts as FIXED_HEIGHT.
TEST(ScreenFit, FramesOfEveryShape) {
    // clang-format off
    const FitCase cases[] = {
        //  frame           IPAD_WIDTH  WidthAdjust  HeightAdjust  policy
        {2400, 1080,        1422.22f,   143.11f,     0,            ResolutionPolicy::FIXED_HEIGHT},
        {1920, 1080,        1137.78f,   0.89f,       0,            ResolutionPolicy::FIXED_HEIGHT},
        {1024, 768,         1136,       0,           212,          ResolutionPolicy::FIXED_WIDTH},
        {1136, 640,         1136,       0,           0,            ResolutionPolicy::FIXED_HEIGHT},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameW << "x" << c.frameH);
        const ScreenFit fit = computeScreenFit(c.frameW, c.frameH);
        EXPECT_NEAR(fit.width, c.width, 0.01f);
        // The reported height stays 640 even under FIXED_WIDTH; there the surplus shows in
        // heightAdjust alone.
        EXPECT_EQ(fit.height, 640);
        EXPECT_NEAR(fit.widthAdjust, c.widthAdjust, 0.01f);
        EXPECT_NEAR(fit.heightAdjust, c.heightAdjust, 0.01f);
        EXPECT_EQ(fit.policy, c.policy);
        EXPECT_EQ(fit.designHeight, 640);
    }
}

// One bad side is enough to discard the whole frame: with {-5, 640} the usable 640 is not scaled
// from, and the plain design fit comes back. Zero, negative, infinite and NaN sides are treated
// alike.
TEST(ScreenFit, FramesWithoutASizeGetTheDesignFit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto [w, h] : std::vector<std::pair<float, float>>{
             {1136, 0}, {0, 0}, {0, 640}, {-5, 640}, {1136, -1}, {inf, 640}, {1136, nan}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const ScreenFit fit = computeScreenFit(w, h);
        EXPECT_EQ(fit.width, 1136);
        EXPECT_EQ(fit.height, 640);
        EXPECT_EQ(fit.widthAdjust, 0);
        EXPECT_EQ(fit.heightAdjust, 0);
        EXPECT_EQ(fit.designWidth, 1136);
        EXPECT_EQ(fit.designHeight, 640);
    }
}

// Words need no leading zeros and may use either letter case. Nine digits are refused since they
// cannot fit in 32 bits, and an empty word is refused in the middle as well as at the end.
TEST(TextureSheetKeyText, OnlyFourHexWords) {
    struct Case {
        const char* text;
        bool valid;
        TextureSheetKey key;
    };
    // clang-format off
    const Case cases[] = {
        {"0-1-a-FFFFFFFF",                      true,  {0, 1, 0xa, 0xffffffff}},
        {"6a3f91c2-0d7be458-b3129fa6-47e0c85d", true,  {0x6a3f91c2, 0x0d7be458, 0xb3129fa6, 0x47e0c85d}},
        {"1-2-3",                               false, {}},
        {"1-2-3-4-5",                           false, {}},
        {"1--3-4",                              false, {}},
        {"1-2-3-",                              false, {}},
        {"123456789-2-3-4",                     false, {}},
        {"1-2-3-xyz",                           false, {}},
        {"",                                    false, {}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto key = parseTextureSheetKey(c.text);
        // Ends the test on a mismatch, so the dereference below never touches an empty optional.
        ASSERT_EQ(key.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(*key, c.key);
        }
    }
}

class GameAppTest : public CoreVisTest {
protected:
    GameApp app;
};

TEST_F(GameAppTest, FreshStartRunsTheSplashSceneWithDefaults) {
    // With the view taken away, launch has to create and name one itself.
    director()->setOpenGLView(nullptr);
    ASSERT_TRUE(app.launch());
    step();
    ASSERT_NE(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getOpenGLView()->getViewName(), "AndroidSampleProject");
    EXPECT_NE(find("class=SplashScreen"), nullptr);
    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(IPAD_ADJUST, 0);
    EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_FALSE(engine::FileUtils::getInstance()->isPopupNotify());
    // First run: both volumes on and remembered.
    EXPECT_TRUE(store()->getBoolForKey(keys::kFirstTimeMusicVolume));
    EXPECT_FLOAT_EQ(store()->getFloatForKey(keys::kSettingMusic), 1.0f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey(keys::kSettingEffects), 1.0f);
    EXPECT_FLOAT_EQ(getEffectVolume(), 1.0f);
    const auto key = *parseTextureSheetKey(kDefaultTextureSheetKey);
    EXPECT_EQ(engine::TextureCache::getInstance()->getEncryptionKey(), key);
}

TEST_F(GameAppTest, LaterLaunchesKeepStoredVolumesIncludingOff) {
    // The flag marks the first run as done, so launch must take the stored volumes as they are. A
    // stored 0 means music off, not a missing value, and must not be raised to the default of 1.
    store()->setBoolForKey(keys::kFirstTimeMusicVolume, true);
    store()->setFloatForKey(keys::kSettingMusic, 0.0f);
    store()->setFloatForKey(keys::kSettingEffects, 1.0f);
    app.launch();
    EXPECT_FLOAT_EQ(store()->getFloatForKey(keys::kSettingMusic), 0.0f);
    EXPECT_FLOAT_EQ(music, 0.0f);
    // The store and the global keep a plain 0, while the volume read back from the sound code is
    // kSilentVolume.
    EXPECT_FLOAT_EQ(getMusicVolume(), kSilentVolume);
    EXPECT_FLOAT_EQ(getEffectVolume(), 1.0f);
}

TEST_F(GameAppTest, LaunchFitsTheFrameOfTheView) {
    // The frame size has to be set before launch, which copies it into the globals and hands the
    // computed fit to the view; both must end up with the same width.
    director()->getOpenGLView()->setFrameSize(2400, 1080);
    app.launch();
    EXPECT_EQ(GlobalSizeX, 2400);
    EXPECT_EQ(GlobalSizeY, 1080);
    EXPECT_NEAR(IPAD_WIDTH, 1422.22f, 0.01f);
    EXPECT_NEAR(WidthAdjust, 143.11f, 0.01f);
    const engine::GLView* view = director()->getOpenGLView();
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_NEAR(view->getDesignResolutionSize().width, 1422.22f, 0.01f);
    EXPECT_EQ(view->getDesignResolutionSize().height, 640);
}

TEST_F(GameAppTest, StoredTextureKeyWinsAndAMalformedOneFallsBack) {
    store()->setStringForKey(keys::kTextureSheetKey, "1-2-3-4");
    app.launch();
    EXPECT_EQ(engine::TextureCache::getInstance()->getEncryptionKey(),
              (TextureSheetKey{1, 2, 3, 4}));

    // The cache still holds 1-2-3-4 from the first launch, so a malformed text must bring the
    // default key back, not just leave the current one in place.
    store()->setStringForKey(keys::kTextureSheetKey, "not a key");
    // Emptied here so that the message found below can come only from the second launch.
    engine::clearLogRing();
    app.launch();
    EXPECT_EQ(engine::TextureCache::getInstance()->getEncryptionKey(),
              *parseTextureSheetKey(kDefaultTextureSheetKey));
    EXPECT_TRUE(engine::logContains("TextureSheetKey"));
}

// A run that ended while won coins, diamonds or hearts were flying owed
// them: the next launch pays them.
TEST_F(GameAppTest, LaunchPaysWhatTheLastRunStillOwed) {
    // The amounts differ for each currency, so a mix-up would show: 100 + 40, 5 + 3 and 1 + 2. The
    // owed entries must also drop to 0, or the following launch would pay them again.
    store::setInt(keys::kCoin, 100);
    store::setInt(keys::kDiamond, 5);
    store::setInt(keys::kHearts, 1);
    store::setInt(keys::kOwedCoins, 40);
    store::setInt(keys::kOwedDiamonds, 3);
    store::setInt(keys::kOwedHearts, 2);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(getCoin(), 140);
    EXPECT_EQ(getDiamond(), 8);
    EXPECT_EQ(getHearts(), 3);
    for (const char* owed : {keys::kOwedCoins, keys::kOwedDiamonds, keys::kOwedHearts})
        EXPECT_EQ(store::getInt(owed), 0) << owed;
}

// The limit is strict: 3 seconds away do not count, 4 do. The background timer slot is set during
// the absence and cleared on return, whether or not the absence counted.
TEST_F(GameAppTest, OnlyAnAbsenceOfMoreThanThreeSecondsCounts) {
    struct Case {
        int seconds;
        bool counts;
    };
    for (const Case c : {Case{3, false}, Case{4, true}, Case{0, false}, Case{600, true}}) {
        SCOPED_TRACE(c.seconds);
        // Reset by hand because the case before may have left it true, as the 4 second case does
        // for the 0 second one.
        isAppComeFromBackground = false;
        app.applicationDidEnterBackground();
        EXPECT_TRUE(director()->isPaused());
        EXPECT_TRUE(getTimerStatus(kSlotBackground));
        clock().advance(c.seconds);
        app.applicationWillEnterForeground();
        EXPECT_FALSE(director()->isPaused());
        EXPECT_EQ(isAppComeFromBackground, c.counts);
        EXPECT_FALSE(getTimerStatus(kSlotBackground));
    }
}

TEST_F(GameAppTest, HostRequestsOfTheApplicationObject) {
    // Records the class, method, JNI signature and arguments of each call in place of the Java
    // side. The product id must arrive unchanged, with its YES prefix.
    auto host = std::make_shared<bridgetest::RecordingHost>();
    engine::HostCalls::install(host);
    app.ShowFullScreenAd();
    app.PurchaseInApp("YEScom.tindalworks.lanternvalesupperhousedeluxe.d250");
    // Taken out before the checks, because a failing ASSERT returns at once and would leave the
    // recorder installed for later tests.
    engine::HostCalls::install(nullptr);
    ASSERT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(host->calls[0].cls, bridge::kEngineActivity);
    EXPECT_EQ(host->calls[0].method, "showInterstitialAd");
    EXPECT_EQ(host->calls[0].signature, "()V");
    EXPECT_EQ(host->calls[1].cls, bridge::kAndroidJNI);
    EXPECT_EQ(host->calls[1].method, "AndroidPurchaseInApp");
    EXPECT_EQ(host->calls[1].signature, "(Ljava/lang/String;)V");
    ASSERT_EQ(host->calls[1].args.size(), 1u);
    EXPECT_EQ(host->calls[1].args[0].s, "YEScom.tindalworks.lanternvalesupperhousedeluxe.d250");
}

// The host may end the process in the background without another frame:
// what the frame changed so far is committed on the way there.
TEST_F(GameAppTest, BackgroundCommitsTheFramesChanges) {
    store()->setIntegerForKey(keys::kCoin, 345);
    app.applicationDidEnterBackground();
    EXPECT_EQ(store()->pendingChanges(), 0u);
    // A second store opened on the same path reads the file, so it cannot see values that exist
    // only in the memory of the running store.
    engine::SettingsStore onDisk(store()->path());
    EXPECT_EQ(onDisk.getIntegerForKey(keys::kCoin), 345);
}

// Needs no fixture, since the native entry makes its own app. After the second start the engine's
// current application must be the newer object.
TEST(GameAppNative, StartEntryReplacesTheEarlierApp) {
    GameAppNativeStart(nullptr);
    GameApp* first = GameAppNativeInstance();
    ASSERT_NE(first, nullptr);
    GameAppNativeStart(nullptr);
    GameApp* second = GameAppNativeInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(engine::Application::getInstance(), second);
}

}  // namespace
