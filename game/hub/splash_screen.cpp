/*
 * Start-up runs here as a chain of scheduled callbacks, and a polling callback unschedules itself
 * before it hands on. Readable progress comes first, then parsed configuration files, the applied
 * configuration, the migration and the building of the title. The delay and the staged build
 * finish independently, each raises its own flag, and one method swaps the scene once both are up.
 */
#include "hub/splash_screen.h"

#include "bridge/demo_class.h"
#include "core/globals.h"
#include "core/old_flow_migration.h"
#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/director.h"
#include "engine/staged_build.h"
#include "hub/main_screen.h"
#include "hub/store_notice.h"
#include "startup/default_configuration.h"

engine::Scene* SplashScreen::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (SplashScreen* layer = SplashScreen::create()) scene->addChild(layer);
    return scene;
}

bool SplashScreen::init() {
    if (!engine::Layer::init()) return false;
    setGameClassName(kClassName);
    hub::watchStoreWrites();
    demoClass::VeyPromotion_HideMoreButton();
    // Parsed while the splash shows, for the configuration frame below.
    preloadDefaultConfiguration();
    splashSprite = MSSprite::create("Splash.png");
    splashSprite->setPosition(568, 320);
    addChild(splashSprite, 0);
    setPositionX(WidthAdjust);
    scheduleOnce(&SplashScreen::RunMyScene, kConfigurationDelay);
    return true;
}

void SplashScreen::RunMyScene(float) {
    // On a hold nothing further is scheduled but the retry, so no defaults are applied over
    // progress that has not been read.
    if (hub::holdWhileProgressUnread(this)) {
        schedule(&SplashScreen::RetryUnreadProgress, kUnreadRetrySeconds);
        return;
    }
    if (defaultConfigurationPreloading()) {
        schedule(&SplashScreen::WaitForConfigurationFiles, 0);
        return;
    }
    Configure();
}

// Polled every frame; unscheduling first keeps Configure from running twice.
void SplashScreen::WaitForConfigurationFiles(float) {
    if (defaultConfigurationPreloading()) return;
    unschedule(&SplashScreen::WaitForConfigurationFiles);
    Configure();
}

void SplashScreen::Configure() {
    InitDefaultConfiguration(false);
    schedule(&SplashScreen::MigrateSomeTrucks, 0);
    runAction(engine::Sequence::create(engine::DelayTime::create(kTitleDelay),
                                       engine::CallFunc::create([this] {
                                           titleDue = true;
                                           ShowTitleWhenReady();
                                       })));
}

void SplashScreen::MigrateSomeTrucks(float) {
    // The loop also stops on the first answer other than More, so a larger step count would not
    // run past the end.
    for (int i = 0; i < kMigrationStepsPerFrame && !migrated; ++i)
        migrated = stepOldFlowMigration() != MigrationStep::More;
    if (!migrated) return;
    unschedule(&SplashScreen::MigrateSomeTrucks);
    // The title reads the migrated progress: built a part a frame from here on.
    engine::buildOverFrames(
        this, [this] { title.reset(MainScreen::createScene()); },
        [this] {
            titleBuilt = true;
            ShowTitleWhenReady();
        },
        "SplashScreen.title");
}

// Called by both the delay and the finished build; the earlier call returns at the flags and the
// later one shows the title.
void SplashScreen::ShowTitleWhenReady() {
    if (!titleDue || !titleBuilt || titleShown) return;
    titleShown = true;
    engine::Director::getInstance()->replaceScene(title.get());
}

// Once readable, the start is entered again from the top, where the hold check now lets it
// through.
void SplashScreen::RetryUnreadProgress(float) {
    if (hub::holdWhileProgressUnread(this)) return;
    unschedule(&SplashScreen::RetryUnreadProgress);
    RunMyScene(0);
}
