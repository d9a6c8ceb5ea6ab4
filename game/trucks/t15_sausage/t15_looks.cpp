/*
 * Supplies the small motions and looks that the kitchen's stations share. The shake, the burnt
 * looks and the z-orders act on sprites at once, while landsOnto and growingHop only return
 * settings for a plating or a part's entry to use later.
 */
#include "trucks/t15_sausage/t15_looks.h"

#include <utility>

#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"

using namespace engine;

namespace t15looks {

void wobble(Node* piece) {
    const Vec2 at = piece->getPosition();
    Random& rnd = Random::get();
    auto move = [&rnd](const Vec2& to) {
        return MoveTo::create(float(rnd.uniformReal(0.1, 0.13)), to);
    };
    // The moves are made in separate statements because C++ leaves the evaluation order of
    // arguments open, and the random times could then fall to different moves.
    ActionInterval* a = move(at + Vec2(1, 1));
    ActionInterval* b = move(at);
    ActionInterval* c = move(at + Vec2(0, 1));
    ActionInterval* d = move(at);
    piece->runAction(RepeatForever::create(Sequence::create(a, b, c, d)));
}

MSSprite* showBurntLooks(Node* piece) {
    MSSprite* first = nullptr;
    for (MSSprite* burnt : childrenTagged(piece, slot::kBurnt)) {
        burnt->stopAllActions();
        burnt->setOpacity(255);
        burnt->setVisible(true);
        if (!first) first = burnt;
    }
    return first;
}

Plating::Params landsOnto(SpriteRow plates, std::function<void(MSSprite*)> lands,
                          std::function<MSSprite*(MSSprite*)> burntFood) {
    Plating::Params p = platingOnto(
        plates, [lands = std::move(lands)](MSSprite* plate, MSSprite*) { lands(plate); });
    p.burntFood = std::move(burntFood);
    return p;
}

void pieceOrder(MSSprite* storage, std::initializer_list<int> zs) {
    // A copy taken before reorderChild, so k keeps counting in the old child order; surplus z
    // values are ignored.
    const auto children = storage->getChildren();
    std::size_t k = 0;
    for (int z : zs)
        if (k < children.size()) storage->reorderChild(children[k++], z);
}

PartEntry growingHop(float height, float spacing) {
    return {.grow = {.time = 0.15f, .ease = Easing::Plain},
            .jump = {.time = 0.3f, .height = height},
            .pace = {.stagger = spacing}};
}

}  // namespace t15looks
