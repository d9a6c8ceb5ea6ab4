/*
 * Builds the chef and keeps it moving: a one-second timer calls chefRandomAnim, which plays a pair
 * of animations and runs a delay of their joint length on the chef to hold off the next choice.
 */
#include "events/event_chef.h"

#include "core/custom_actions.h"
#include "engine/actions_interval.h"
#include "engine/random.h"

using namespace engine;

SkeletonAnimation* addEventChef(Node* parent, const Vec2& pos, float scaleX, float scaleY, int z) {
    SkeletonAnimation* chef =
        SkeletonAnimation::createWithFile("Main Character.skel", "Main Character.atlas", 1);
    // Without a parent the chef is returned unplaced and with no timer.
    if (!chef || !parent) return chef;
    chef->setPosition(pos);
    chef->setScale(scaleX, scaleY);
    parent->addChild(chef, z);
    HideSlot(chef, "Ch-back");
    HideSlot(chef, "Ch-back1");
    chefRandomAnim(chef);
    chef->schedule([chef](float) { chefRandomAnim(chef); }, 1.0f, "ChefIdle");
    return chef;
}

void chefRandomAnim(SkeletonAnimation* chef) {
    // Any action on the chef counts, so other code can hold the idle off likewise.
    if (!chef || chef->getNumberOfRunningActions() > 0) return;
    const bool random2 = Random::get().rand() % 3 == 1;
    const char* first = random2 ? "Random2" : "Idle";
    const char* second = random2 ? "Idle" : "Idle_EB";
    chef->setAnimation(1, first, false);
    chef->addAnimation(1, second, false);
    chef->runAction(
        DelayTime::create(GetAnimationDuration(chef, first) + GetAnimationDuration(chef, second)));
}
