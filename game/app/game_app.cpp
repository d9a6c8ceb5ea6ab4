#include "app/game_app.h"

#include <memory>

#include "app/game_registry.h"
#include "bridge/host_call.h"
#include "core/currency.h"
#include "core/globals.h"
#include "core/screen_metrics.h"
#include "core/sound.h"
#include "core/texture_key.h"
#include "core/timer_slots.h"
#include "core/ui_keys.h"
#include "engine/director.h"
#include "engine/file_utils.h"
#include "engine/freed_memory.h"
#include "engine/gl_view.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "hub/splash_screen.h"

namespace {

std::unique_ptr<GameApp>& nativeOwner() {
    static std::unique_ptr<GameApp> owner;
    return owner;
}

void loadVolumes() {
    auto* settings = engine::SettingsStore::getInstance();
    if (!settings->getBoolForKey(keys::kFirstTimeMusicVolume)) {
        settings->setBoolForKey(keys::kFirstTimeMusicVolume, true);
        settings->setFloatForKey(keys::kSettingMusic, 1.0f);
        settings->setFloatForKey(keys::kSettingEffects, 1.0f);
    }
    music = settings->getFloatForKey(keys::kSettingMusic);
    effects = settings->getFloatForKey(keys::kSettingEffects);
    setMusicVolume(music);
    setEffectVolume(effects);
}

}  // namespace

void GameApp::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    attrs.multisamplingCount = 0;
    engine::GLView::setGLContextAttrs(attrs);
}

bool GameApp::applicationDidFinishLaunching() {
    engine::FileUtils::getInstance()->setPopupNotify(false);
    auto* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) {
        view = engine::GLView::create("AndroidSampleProject");
        director->setOpenGLView(view);
    }
    const engine::Size frame = view->getFrameSize();
    GlobalSizeX = frame.width;
    GlobalSizeY = frame.height;
    isIphone5 = true;
    // Before any sheet is loaded.
    applyTextureSheetKey();
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60.0f);
    applyScreenFit(computeScreenFit(frame.width, frame.height), view);
    loadVolumes();
    // Rewards still flying when the last run ended land now.
    payAllOwed();
    // Everything that later screens look up by number is known before any of them runs.
    registerGameContent();
    director->runWithScene(SplashScreen::createScene());
    return true;
}

void GameApp::applicationDidEnterBackground() {
    SaveTimeCommon(kSlotBackground);
    engine::Director::getInstance()->pause();
    // The host may end a process in the background without another frame.
    engine::SettingsStore::getInstance()->flush();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->resume();
    if (getSavedTimeCommon(kSlotBackground) > kBackgroundPauseSeconds)
        isAppComeFromBackground = true;
    setTimerStatus(kSlotBackground, false);
}

void GameApp::ShowFullScreenAd() {
    bridge::callHost(bridge::kEngineActivity, "showInterstitialAd", "()V");
}

void GameApp::PurchaseInApp(const std::string& id) {
    bridge::callHost(bridge::kAndroidJNI, "AndroidPurchaseInApp", "(Ljava/lang/String;)V",
                     bridge::HostArgs().text(id));
}

void GameAppNativeStart(void* /*javaEnv*/) {
    engine::log("main: GameAppNativeStart");
    // Before the game's first worker thread (the plist preloader, the
    // settings writer) allocates.
    engine::shareOneHeap();
    // The new one first, so the engine never sees a moment without an app.
    auto fresh = std::make_unique<GameApp>();
    nativeOwner() = std::move(fresh);
}

GameApp* GameAppNativeInstance() { return nativeOwner().get(); }
