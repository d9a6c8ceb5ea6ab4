/*
 * Adds a station's numbered layers as children and later reaches them by position, tag or name.
 * stayStill and hopping take picture n as child n - 2, which fits a stack that starts at 2 on a
 * station without earlier children. nudge and jitter start endless actions without stopping old
 * ones, so a piece goes through prepare first or two loops run on it.
 */
#include "trucks/framework/stacked_layers.h"

#include "engine/actions_instant.h"
#include "engine/actions_interval.h"
#include "engine/random.h"
#include "trucks/framework/slot_looks.h"
#include "trucks/framework/slot_tags.h"

using namespace engine;

std::vector<MSSprite*> stackLayers(MSSprite* station, const char* stem, int from, int to,
                                   const Vec2& anchor) {
    std::vector<MSSprite*> out;
    for (int n = from; n <= to; ++n) {
        MSSprite* layer = MSSprite::create(numbered(stem, n));
        // The position now means the lower-left corner, while `anchor` still sets the point the
        // layer turns and scales about.
        layer->setIgnoreAnchorPointForPosition(true);
        layer->setAnchorPoint(anchor);
        layer->setPosition(Vec2(0, 0));
        layer->setActionStep(0);
        station->addChild(layer, 1, slot::kKeep);
        out.push_back(layer);
    }
    return out;
}

MSSprite* tagged(MSSprite* layer, int tag) {
    // Replaces the kKeep tag from stackLayers, so the layer is no longer among those a reset shows
    // again.
    layer->setTag(tag);
    layer->setVisible(false);
    return layer;
}

void stayStill(Node* station, std::initializer_list<int> numbers, const char* name) {
    const auto& children = station->getChildren();
    for (int n : numbers)
        if (n - 2 < int(children.size())) children.at(n - 2)->setName(name);
}

void hopping(Node* station, std::initializer_list<int> numbers) {
    const auto& children = station->getChildren();
    if (numbers.size() == 0)
        for (Node* child : children) child->setName("Jump");
    for (int n : numbers)
        if (n >= 2 && n - 2 < int(children.size())) children.at(n - 2)->setName("Jump");
}

void prepare(Node* n, int opacity) {
    n->stopAllActions();
    n->setOpacity(static_cast<uint8_t>(opacity));
    n->setVisible(true);
}

void nudge(Node* n, int range, float every) {
    n->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([n, range, every] {
                             Random& rnd = Random::get();
                             const float x = float(rnd.uniformInt(-range, range));
                             const float y = float(rnd.uniformInt(-range, range));
                             // MoveTo aims at an absolute place, so the piece wanders around its
                             // parent's origin and the offsets do not add up.
                             n->runAction(MoveTo::create(every, Vec2(x, y)));
                         }),
                         DelayTime::create(every))));
}

void jitter(Node* n, float range, float every) {
    // With `every` 0.5 the glides start at 0.5, 1.5 and 2.5 s.
    n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(every), CallFunc::create([n, range, every] {
                             Random& rnd = Random::get();
                             const float x = float(rnd.uniformReal(-range, range));
                             const float y = float(rnd.uniformReal(-range, range));
                             n->runAction(MoveTo::create(every, Vec2(x, y)));
                         }),
                         DelayTime::create(every))));
}
