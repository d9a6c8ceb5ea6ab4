/*
 * Keeps a sprite shivering about the spot where it stood when the call was made, by an endless
 * action that starts a fresh short move on each round.
 */
#include "trucks/t26_steak/t26_looks.h"

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/slot_looks.h"

using namespace engine;

namespace t26looks {

void tremble(MSSprite* piece, float every, float move, bool whole) {
    // Read once, so the offsets never add up and the piece can't drift; place it before calling.
    const Vec2 home = piece->getPosition();
    piece->runAction(RepeatForever::create(Sequence::create(
        CallFunc::create([piece, home, move, whole] {
            Random& rnd = Random::get();
            const Vec2 off =
                whole ? Vec2(float(rnd.uniformInt(-1, 1)), float(rnd.uniformInt(-1, 1)))
                      : Vec2(float(rnd.uniformReal(-1, 1)), float(rnd.uniformReal(-1, 1)));
            Vec2 to = home + off;
            if (whole) to = Vec2(float(int(to.x)), float(int(to.y)));
            piece->runAction(MoveTo::create(move, to));
        }),
        DelayTime::create(every))));
}

}  // namespace t26looks
