/*
 * Gives the tween actions their rules for each property: how to read it from a node, write it back
 * and invert a relative change. Most relative changes add, so their inverse is the negation; scale
 * multiplies, so its inverse is the reciprocal. Values stay in floating point and become whole
 * channels only when written. The fades are opacity tweens with a fixed target that reverse into
 * one another.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/actions_interval.h"
#include "engine/node.h"

namespace engine {
namespace {

uint8_t toChannel(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

}  // namespace

Vec2 PositionProperty::read(const Node& node) { return node.getPosition(); }
void PositionProperty::write(Node& node, const Value& v) { node.setPosition(v); }
bool PositionProperty::invert(const Value& amount, Value& out) {
    out = -amount;
    return true;
}

Vec2 ScaleProperty::read(const Node& node) { return {node.getScaleX(), node.getScaleY()}; }
void ScaleProperty::write(Node& node, const Value& v) { node.setScale(v.x, v.y); }
// A scale of 2 by a factor of 1.5 gives 3, and the inverted factor brings it back to 2.
Vec2 ScaleProperty::by(const Value& from, const Value& factor) {
    return {from.x * factor.x, from.y * factor.y};
}
bool ScaleProperty::invert(const Value& factor, Value& out) {
    // Nothing can undo a scale by zero, so this reports failure and leaves `out` untouched.
    if (factor.x == 0 || factor.y == 0) return false;
    out = {1 / factor.x, 1 / factor.y};
    return true;
}

float RotationProperty::read(const Node& node) { return node.getRotation(); }
void RotationProperty::write(Node& node, const Value& v) { node.setRotation(v); }
bool RotationProperty::invert(const Value& amount, Value& out) {
    out = -amount;
    return true;
}
// Picks the short way round. From 350 to 10 the difference is -340, which becomes +20, so the path
// ends at 370: the same angle as 10, reached without spinning back.
float RotationProperty::path(const Value& from, const Value& to) {
    // fmod keeps the sign and stays within one turn, so a single correction is enough below. A
    // half turn keeps its direction.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    return from + turn;
}

float OpacityProperty::read(const Node& node) { return node.getOpacity(); }
void OpacityProperty::write(Node& node, const Value& v) { node.setOpacity(toChannel(v)); }
bool OpacityProperty::invert(const Value& amount, Value& out) {
    out = -amount;
    return true;
}

TintValue ColorProperty::read(const Node& node) { return make(node.getColor()); }
void ColorProperty::write(Node& node, const Value& v) {
    node.setColor(Color3B(toChannel(v.r), toChannel(v.g), toChannel(v.b)));
}
bool ColorProperty::invert(const Value& d, Value& out) {
    // A colour change can be negative, which the byte channels of a Color3B could not hold.
    out = {-d.r, -d.g, -d.b};
    return true;
}

FadeIn* FadeIn::create(float duration) { return makeAutoreleased<FadeIn>(duration, 255.0f); }
FadeIn* FadeIn::clone() const { return create(duration_); }
// The reverse fades to 0, not to the opacity the node had before the fade in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) { return makeAutoreleased<FadeOut>(duration, 0.0f); }
FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

}  // namespace engine

namespace engine {

Vec3 Rotation3DProperty::read(const Node& node) { return node.getRotation3D(); }
void Rotation3DProperty::write(Node& node, const Value& v) { node.setRotation3D(v); }
bool Rotation3DProperty::invert(const Value& d, Value& out) {
    out = {-d.x, -d.y, -d.z};
    return true;
}

}  // namespace engine
