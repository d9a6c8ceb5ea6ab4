/*
 * Starts two endless motions on a node, a random jitter about a fixed point and a curved stir;
 * neither stops what already runs there, so callers stop the node's actions first.
 */
#include "trucks/t35_nachos/t35_looks.h"

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"

using namespace engine;

namespace t35looks {

void jitter(Node* n, Vec2 at, int by, float move, float every, int turn) {
    Action* a = RepeatForever::create(
        Sequence::create(CallFunc::create([n, at, by, move, turn] {
                             Random& rnd = Random::get();
                             const Vec2 to(at.x + float(rnd.uniformInt(-by, by)),
                                           at.y + float(rnd.uniformInt(-by, by)));
                             // The move is an action of its own without the kJitter tag; with a
                             // move of 0.2 s and an interval of 0.3 s the node rests 0.1 s between
                             // moves.
                             if (turn > 0)
                                 n->runAction(Spawn::create(
                                     MoveTo::create(move, to),
                                     RotateTo::create(move, float(rnd.uniformInt(-turn, turn)))));
                             else
                                 n->runAction(MoveTo::create(move, to));
                         }),
                         DelayTime::create(every)));
    a->setTag(kJitter);
    n->runAction(a);
}

void stir(Node* n, Vec2 out, Vec2 c1, Vec2 c2, Vec2 back1, Vec2 back2) {
    // The curve starts from where the node stands now, so a node caught halfway through an earlier
    // motion must be put back first or its home drifts.
    const Vec2 home = n->getPosition();
    n->runAction(RepeatForever::create(
        Sequence::create(Spawn::create(BezierTo::create(0.5f, {home + c1, home + c2, home + out}),
                                       RotateTo::create(0.5f, -5)),
                         Spawn::create(BezierTo::create(0.5f, {home + back1, home + back2, home}),
                                       RotateTo::create(0.5f, 5)))));
}

}  // namespace t35looks
