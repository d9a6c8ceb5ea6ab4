/*
 * Builds a clipping node around a stencil picture and adds it to the parent itself, so the caller
 * only adds children to the result.
 */
#include "trucks/framework/clip.h"

#include "core/ms_sprite.h"

using namespace engine;

ClippingNode* pictureClip(Node* parent, const std::string& stencil, const Vec2& at, int z,
                          float alphaThreshold) {
    MSSprite* picture = MSSprite::create(stencil);
    picture->setPosition(Vec2(0, 0));
    ClippingNode* clip = ClippingNode::create(picture);
    clip->setAlphaThreshold(alphaThreshold);
    clip->setPosition(at);
    parent->addChild(clip, z);
    return clip;
}
