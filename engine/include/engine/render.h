#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// One vertex in world (design) coordinates with texture coordinates in the
// texture's pixels (not normalised, so a host can draw from any atlas size).
struct Vertex {
    Vec2 pos;
    Vec2 uv;
    Color4B color;
};

// A textured or flat-coloured triangle list. `texture` is the texture's cache
// key (a file path); empty means a flat colour.
struct MeshCommand {
    std::string texture;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;  // three per triangle
};

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// Text laid out by the engine: each line with its baseline-left origin in the
// label's local space. The host rasterises the glyphs with the same font file.
struct TextCommand {
    std::string fontFile;  // resolved TTF path
    float fontSize = 0;    // in design units, after any shrink
    std::vector<std::string> lines;
    std::vector<Vec2> lineOrigins;  // baseline-left of each line, label-local
    Color4B color;
    Color4B outlineColor;
    float outlineWidth = 0;
    bool shadow = false;
    Color4B shadowColor;
    Vec2 shadowOffset;
    bool bold = false;
    bool underline = false;
    AffineTransform toWorld;  // label-local to world
};

// Restricts everything drawn until the matching ClipEnd. The host clips to the
// rectangle; `inverted` draws only outside it. A clip with a shape carries
// its stencil's pictures: then only the pixels they cover count, and where
// alphaThreshold is below 1 only those of the stencil's pixels whose alpha is
// above it (worldRect is their bounding box, for a host that cannot mask).
struct ClipCommand {
    bool begin = true;
    Rect worldRect;
    bool inverted = false;
    std::vector<MeshCommand> stencil;  // in world space; empty: the rectangle alone
    float alphaThreshold = 1;
};

struct DrawCommand {
    enum class Kind { Mesh, Text, Clip } kind = Kind::Mesh;
    float globalZ = 0;
    MeshCommand mesh;
    TextCommand text;
    ClipCommand clip;
};

// A frame's commands in drawing order: a view into the renderer that made
// them, valid until its next frame begins. A list that needed sorting is read
// through the sorted order, so no command is moved.
class DrawList {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DrawCommand;
        using difference_type = std::ptrdiff_t;
        using pointer = const DrawCommand*;
        using reference = const DrawCommand&;
        iterator() = default;
        iterator(const DrawList* list, std::size_t i) : list_(list), i_(i) {}
        reference operator*() const { return (*list_)[i_]; }
        pointer operator->() const { return &(*list_)[i_]; }
        iterator& operator++() {
            ++i_;
            return *this;
        }
        iterator operator++(int) {
            iterator was = *this;
            ++i_;
            return was;
        }
        bool operator==(const iterator& o) const { return i_ == o.i_; }

    private:
        const DrawList* list_ = nullptr;
        std::size_t i_ = 0;
    };

    DrawList() = default;
    // The commands as they stand (a list put together by hand, for a host's tests).
    DrawList(const std::vector<DrawCommand>& commands)  // NOLINT: implicit on purpose
        : commands_(commands.data()), size_(commands.size()) {}
    DrawList(const DrawCommand* commands, std::size_t size, const uint32_t* order)
        : commands_(commands), order_(order), size_(size) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const DrawCommand& operator[](std::size_t i) const { return commands_[order_ ? order_[i] : i]; }
    const DrawCommand& front() const { return (*this)[0]; }
    const DrawCommand& back() const { return (*this)[size_ - 1]; }
    iterator begin() const { return {this, 0}; }
    iterator end() const { return {this, size_}; }

private:
    const DrawCommand* commands_ = nullptr;
    const uint32_t* order_ = nullptr;  // null: in visit order
    std::size_t size_ = 0;
};

// Collects one frame's draw commands. Commands are kept in visit order and
// read stably sorted by global z once the frame is finished (a list already
// in order is read as it is). A renderer keeps its commands from frame to
// frame and fills them again in place, so their strings and vectors are not
// allocated again: keep one rather than making one per frame.
class Renderer {
public:
    void beginFrame();
    void setCurrentGlobalZ(float z) { currentZ_ = z; }
    float currentGlobalZ() const { return currentZ_; }
    void addMesh(MeshCommand mesh);
    // The next command, an empty mesh for the caller to fill in place (its
    // buffers kept from earlier frames). Valid until the next command is added.
    MeshCommand& addMesh();
    // Convenience: a quad from four world corners (bottom-left, bottom-right,
    // top-left, top-right) and the texture's pixel rect (flipped / rotated as given).
    void addQuad(const std::string& texture, const Vec2 corners[4], const Vec2 uvs[4],
                 const Color4B& color);
    void addText(TextCommand text);
    // The next command, a default text for the caller to fill in place.
    TextCommand& addText();
    void beginClip(const Rect& worldRect, bool inverted);
    // A clip shaped by a stencil's pictures (see ClipCommand).
    void beginClip(const Rect& worldRect, bool inverted, std::span<const MeshCommand> stencil,
                   float alphaThreshold);
    void endClip();
    void endFrame();
    // This frame's commands in drawing order (once endFrame has run).
    DrawList commands() const {
        return {commands_.data(), used_, sorted_ ? order_.data() : nullptr};
    }
    std::size_t size() const { return used_; }

private:
    // The next command, appended: one kept from an earlier frame when there is one.
    DrawCommand& next(DrawCommand::Kind kind);
    // Fills order_ with the commands' indices stably sorted by global z.
    void sortByZ();

    // The first used_ are this frame's, in visit order; the rest wait to be
    // filled again.
    std::vector<DrawCommand> commands_;
    std::size_t used_ = 0;
    // When sorted_, the drawing order: indices into commands_.
    std::vector<uint32_t> order_;
    bool sorted_ = false;
    // Scratch of the sort, kept between frames so it does not allocate.
    std::vector<float> zs_;
    std::vector<uint32_t> starts_;
    float currentZ_ = 0;
};

}  // namespace engine
