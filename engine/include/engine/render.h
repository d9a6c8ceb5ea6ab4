#pragma once

#include <cstdint>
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

// Collects one frame's draw commands. Commands are kept in visit order and
// stably sorted by global z when the frame is finished (a list already in
// order is left as it is). A renderer used frame after frame fills the
// commands of the frame before in place, so keep one rather than making one
// per frame.
class Renderer {
public:
    void beginFrame();
    void setCurrentGlobalZ(float z) { currentZ_ = z; }
    float currentGlobalZ() const { return currentZ_; }
    void addMesh(MeshCommand mesh);
    // Convenience: a quad from four world corners (bottom-left, bottom-right,
    // top-left, top-right) and the texture's pixel rect (flipped / rotated as given).
    void addQuad(const std::string& texture, const Vec2 corners[4], const Vec2 uvs[4],
                 const Color4B& color);
    void addText(TextCommand text);
    void beginClip(const Rect& worldRect, bool inverted);
    // A clip shaped by a stencil's pictures (see ClipCommand).
    void beginClip(const Rect& worldRect, bool inverted, const std::vector<MeshCommand>& stencil,
                   float alphaThreshold);
    void endClip();
    void endFrame();
    const std::vector<DrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }

private:
    struct SortKey {
        float z;
        uint32_t index;
    };
    // The next command, appended: a spare from an earlier frame when there is one.
    DrawCommand& next(DrawCommand::Kind kind);

    std::vector<DrawCommand> commands_;
    std::vector<DrawCommand> spare_;
    // Scratch of endFrame's sort, kept between frames so it does not allocate.
    std::vector<SortKey> order_;
    std::vector<DrawCommand> sorted_;
    float currentZ_ = 0;
};

}  // namespace engine
