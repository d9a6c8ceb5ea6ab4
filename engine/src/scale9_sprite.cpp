/*
 * Draws a picture as a three by three grid stretched to the node's size: corners keep their size
 * while the box has room for them, edges stretch along one axis and the centre along both. Cap
 * insets and per-side overrides meet in borders(), whose result both draw() and getCapInsets()
 * use. The node takes the picture's size until setContentSize() is called, and from then on keeps
 * the size it was given.
 */
#include "engine/scale9_sprite.h"

#include <algorithm>

#include "create_with.h"
#include "engine/render.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create() { return makeAutoreleased<Scale9Sprite>(); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    return createWith<Scale9Sprite>(
        [&](Scale9Sprite& s) { return s.initWithFile(file, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name,
                                                      const Rect& capInsets) {
    return createWith<Scale9Sprite>(
        [&](Scale9Sprite& s) { return s.initWithSpriteFrameName(name, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return createWith<Scale9Sprite>(
        [&](Scale9Sprite& s) { return s.initWithSpriteFrame(frame, capInsets); });
}

// The insets are stored as given, before the picture's size is known; borders() fits them to the
// picture each time it is asked.
bool Scale9Sprite::initWithFile(const std::string& file, const Rect& capInsets) {
    capInsets_ = capInsets;
    return Sprite::initWithFile(file);
}

bool Scale9Sprite::initWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    capInsets_ = capInsets;
    return Sprite::initWithSpriteFrameName(name);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    capInsets_ = capInsets;
    return Sprite::initWithSpriteFrame(frame);
}

// An override above 0 beats the insets, so old ones are cleared or they would hide the new
// rectangle.
void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    overrideLeft_ = overrideRight_ = overrideTop_ = overrideBottom_ = 0;
}

// Returns the centre actually in use, not the stored rectangle: with no insets, a 90 x 60 picture
// gives origin (30, 20) and size 30 x 20.
Rect Scale9Sprite::getCapInsets() const {
    Borders b = borders();
    return Rect(b.left, b.top, rect_.size.width - b.left - b.right,
                rect_.size.height - b.top - b.bottom);
}

void Scale9Sprite::setContentSize(const Size& size) {
    preferredSet_ = true;
    Node::setContentSize(size);
}

// Calls the base setter directly, because this class's own would set preferredSet_ and stop the
// node from following later pictures.
void Scale9Sprite::onPictureChanged() {
    if (!preferredSet_) Node::setContentSize(untrimmedSize_);
}

// Insets count only when both their sides are positive; otherwise each border is a third of the
// picture. In a picture 60 wide, insets at x 10 with width 30 give a left border of 10 and a right
// one of 20.
Scale9Sprite::Borders Scale9Sprite::borders() const {
    const float w = rect_.size.width, h = rect_.size.height;
    const bool own = capInsets_.size.width > 0 && capInsets_.size.height > 0;
    Borders b;
    b.left = own ? capInsets_.origin.x : w / 3;
    b.top = own ? capInsets_.origin.y : h / 3;
    b.right = own ? w - capInsets_.origin.x - capInsets_.size.width : w / 3;
    b.bottom = own ? h - capInsets_.origin.y - capInsets_.size.height : h / 3;
    if (overrideLeft_ > 0) b.left = overrideLeft_;
    if (overrideRight_ > 0) b.right = overrideRight_;
    if (overrideTop_ > 0) b.top = overrideTop_;
    if (overrideBottom_ > 0) b.bottom = overrideBottom_;
    // Borders that meet leave no centre; they never overlap.
    auto fit = [](float& a, float& c, float total) {
        // Insets reaching past the picture's edge give a negative border, which becomes 0. Borders
        // of 40 and 40 in a width of 60 are scaled by 0.75 to 30 each.
        a = std::max(a, 0.f);
        c = std::max(c, 0.f);
        if (a + c > total && a + c > 0) {
            float k = total / (a + c);
            a *= k;
            c *= k;
        }
    };
    fit(b.left, b.right, w);
    fit(b.top, b.bottom, h);
    return b;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    const float w = rect_.size.width, h = rect_.size.height;
    const float W = contentSize_.width, H = contentSize_.height;
    Borders b = borders();
    // A box smaller than both borders shrinks the borders, never the picture's centre below 0.
    float kx = (b.left + b.right > W && b.left + b.right > 0) ? W / (b.left + b.right) : 1.f;
    // Borders of 20 and 30 in a box 25 long are halved to 10 and 15, which leaves the middle cells
    // without area.
    float ky = (b.top + b.bottom > H && b.top + b.bottom > 0) ? H / (b.top + b.bottom) : 1.f;

    // Grid lines: x in the box and u in the picture (from the left); y in the
    // box (from the bottom) and v in the picture (from the top).
    const float xs[4] = {0, b.left * kx, W - b.right * kx, W};
    // The picture's lines are not scaled by kx or ky, so a shrunken border shows all its pixels
    // squeezed instead of being cut off.
    const float us[4] = {0, b.left, w - b.right, w};
    const float ys[4] = {0, b.bottom * ky, H - b.top * ky, H};
    const float vs[4] = {h, h - b.bottom, b.top, 0};

    // The cells with an area: none, and nothing is drawn.
    uint16_t cells[9 * 6];
    std::size_t cellIndices = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            // Vertices are numbered row by row from the bottom, four to a row: the cell at row 1,
            // column 2 has corners 6, 7, 10 and 11.
            uint16_t bl = uint16_t(row * 4 + col), br = uint16_t(bl + 1);
            uint16_t tl = uint16_t(bl + 4), tr = uint16_t(tl + 1);
            for (uint16_t i : {bl, br, tl, br, tr, tl}) cells[cellIndices++] = i;
        }
    }
    // Must come before addMesh(), which would already have queued an empty command.
    if (cellIndices == 0) return;

    MeshCommand& mesh = renderer.addMesh();
    mesh.texture = texture_->getPath();
    const Color4B color = getDrawColor();
    // All sixteen grid points are written, even those of skipped cells, because the indices above
    // count on the full grid.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Flipping mirrors the whole slice grid, so borders swap sides.
            float x = flippedX_ ? W - xs[col] : xs[col];
            float y = flippedY_ ? H - ys[row] : ys[row];
            mesh.vertices.push_back(Vertex{nodeToWorld.apply(Vec2(x, y)),
                                           framePixel(rect_, rotated_, us[col], vs[row]), color});
        }
    }
    mesh.indices.assign(cells, cells + cellIndices);
}

}  // namespace engine
