#pragma once

#include "engine/action.h"
#include "engine/node.h"
#include "engine/sprite.h"
#include "engine/tween.h"

namespace engine {

// Shows part of a sprite: a pie swept clockwise from twelve o'clock around the
// midpoint (RADIAL) or a bar growing from the midpoint along the axes the
// change rate lets move (BAR). The percentage is kept exactly as set (game
// state); above 100 draws the whole picture, below 0 draws nothing.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    using Node::init;
    bool init(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // In the sprite's unit square, (0, 0) bottom-left.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    // Bar only: 1 on an axis lets the bar grow along it, 0 keeps it full.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    // Radial sweeps anticlockwise; a bar grows from the other end.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    void setPercentage(float percentage) { percentage_ = percentage; }
    float getPercentage() const { return percentage_; }

    const char* getClassName() const override { return "ProgressTimer"; }
    std::string getDisplayFrameName() const override;
    // The content size follows the sprite's, which may change picture.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    // The shown part as a polygon in the sprite's unit square (a fan around
    // its first point for RADIAL, a rectangle for BAR).
    std::vector<Vec2> radialPolygon(float fraction) const;
    std::vector<Vec2> barPolygon(float fraction) const;

    RefPtr<Sprite> sprite_;
    Type type_ = Type::RADIAL;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
    float percentage_ = 0;
};

// A progress timer's percentage as a tween property: ProgressTo runs from the
// percentage shown when it starts, ProgressFromTo between two given values.
// The last step writes the end value itself, so it reads back exactly.
struct ProgressProperty {
    using Value = float;
    static Value make(float percentage) { return percentage; }
    static Value read(const Node& node);
    static void write(Node& node, const Value& percentage);
    static Value by(const Value& from, const Value& amount) { return from + amount; }
    static bool invert(const Value& amount, Value& out) {
        out = -amount;
        return true;
    }
};

using ProgressTo = Tween<ProgressProperty, TweenMode::To>;
using ProgressFromTo = Tween<ProgressProperty, TweenMode::FromTo>;

}  // namespace engine
