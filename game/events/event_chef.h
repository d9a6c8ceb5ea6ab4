#pragma once

#include "engine/scene.h"
#include "engine/skeleton.h"

// The chef of the event popups: "Main Character" with its back slots hidden,
// added to parent, choosing an idle animation at once and every second.
engine::SkeletonAnimation* addEventChef(engine::Node* parent, const engine::Vec2& pos, float scaleX,
                                        float scaleY, int z);
// One choice: nothing while the last pair plays; else one time in three
// "Random2" then "Idle", otherwise "Idle" then "Idle_EB".
void chefRandomAnim(engine::SkeletonAnimation* chef);
