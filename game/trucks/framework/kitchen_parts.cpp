#include "trucks/framework/kitchen_parts.h"

#include "core/item.h"
#include "engine/actions_interval.h"
#include "engine/animation.h"

using namespace engine;

bool owned(int truck, int id) { return getItemLevel(truck, id) > 0; }

engine::Vec2 centreOf(engine::Node* n) {
    return engine::Vec2(n->getContentSize().width / 2, n->getContentSize().height / 2);
}

MSSprite* layerOn(MSSprite* parent, const std::string& picture, int z, int tag, bool visible) {
    const engine::Size size = parent->getContentSize();
    MSSprite* s = createTPSprite(parent, picture, engine::Vec2(size.width / 2, size.height / 2), z);
    if (tag >= 0) s->setTag(tag);
    s->setVisible(visible);
    return s;
}

void showPart(MSSprite* part) {
    part->stopAllActions();
    part->setOpacity(255);
    part->setVisible(true);
    part->setActionStep(part->getActionStep() + 1);
}

MSSprite* stationSprite(engine::Node* parent, const std::string& picture, const engine::Vec2& pos,
                        int z, int index, int identity, float scale) {
    MSSprite* s = createTPSprite(parent, picture, pos, z);
    s->setScale(scale);
    s->setAll(index, identity, false, false, false, 0, -1);
    return s;
}

void lockStation(MSSprite* s) {
    s->setVisible(false);
    s->setOpacity(254);
}

std::string pictureNumbered(const char* stem, int n) { return stem + std::to_string(n) + ".png"; }

void addLayers(MSSprite* parent, const char* stem, int from, int to, int tag, bool visible, int z) {
    for (int n = from; n <= to; ++n) layerOn(parent, pictureNumbered(stem, n), z, tag, visible);
}

Action* frameLoopOf(const char* stem, int from, int to, float delay) {
    std::vector<SpriteFrame*> frames;
    for (int n = from; n <= to; ++n) frames.push_back(getSpriteFrame(pictureNumbered(stem, n)));
    return RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(frames, delay)));
}

void fadeCookedToBurnt(MSSprite* slot, float b, int cookedTag, int burntTag) {
    eachChildTagged(slot, cookedTag, [b](Node* c) {
        c->setOpacity(255);
        c->setVisible(true);
        c->runAction(Sequence::create(DelayTime::create(0.5f * b), FadeOut::create(0.5f * b)));
    });
    eachChildTagged(slot, burntTag, [b](Node* c) {
        c->stopAllActions();
        c->setOpacity(0);
        c->setVisible(true);
        c->runAction(Sequence::create(DelayTime::create(0.5f * b), FadeIn::create(0.5f * b)));
    });
}

MSSprite* burntPictureOf(MSSprite* slot, int burntTag) {
    MSSprite* first = nullptr;
    eachChildTagged(slot, burntTag, [&first](Node* c) {
        c->setVisible(false);
        if (!first) first = dynamic_cast<MSSprite*>(c);
    });
    if (!first) return slot;
    first->setOpacity(255);
    first->setVisible(true);
    return first;
}
