#include "engine/render.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace engine {

namespace {

// A command as a default one of `kind`, keeping the buffers it has grown.
// Only the part its last kind filled needs resetting: the others are still
// default. A clip's stencil meshes are kept for a clip: beginClip assigns
// them over (their buffers reused) and endClip empties them.
void resetKeepingBuffers(DrawCommand& cmd, DrawCommand::Kind kind) {
    cmd.mesh.texture.clear();
    cmd.mesh.vertices.clear();
    cmd.mesh.indices.clear();
    if (cmd.kind == DrawCommand::Kind::Text) {
        std::string fontFile = std::move(cmd.text.fontFile);
        std::vector<std::string> lines = std::move(cmd.text.lines);
        std::vector<Vec2> lineOrigins = std::move(cmd.text.lineOrigins);
        cmd.text = TextCommand();
        fontFile.clear();
        lines.clear();
        lineOrigins.clear();
        cmd.text.fontFile = std::move(fontFile);
        cmd.text.lines = std::move(lines);
        cmd.text.lineOrigins = std::move(lineOrigins);
    } else if (cmd.kind == DrawCommand::Kind::Clip) {
        std::vector<MeshCommand> stencil = std::move(cmd.clip.stencil);
        cmd.clip = ClipCommand();
        if (kind == DrawCommand::Kind::Clip) cmd.clip.stencil = std::move(stencil);
    }
    cmd.kind = kind;
    cmd.globalZ = 0;
}

}  // namespace

void Renderer::beginFrame() {
    used_ = 0;
    sorted_ = false;
    currentZ_ = 0;
}

DrawCommand& Renderer::next(DrawCommand::Kind kind) {
    if (used_ == commands_.size())
        commands_.emplace_back();
    else
        resetKeepingBuffers(commands_[used_], kind);
    DrawCommand& cmd = commands_[used_++];
    cmd.kind = kind;
    cmd.globalZ = currentZ_;
    return cmd;
}

void Renderer::addMesh(MeshCommand mesh) { next(DrawCommand::Kind::Mesh).mesh = std::move(mesh); }

MeshCommand& Renderer::addMesh() { return next(DrawCommand::Kind::Mesh).mesh; }

void Renderer::addQuad(const std::string& texture, const Vec2 corners[4], const Vec2 uvs[4],
                       const Color4B& color) {
    MeshCommand& mesh = addMesh();
    mesh.texture = texture;
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back(Vertex{corners[i], uvs[i], color});
    // bl, br, tl, tr -> two triangles (one at a time: a six-index copy costs a library call).
    for (uint16_t i : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(i);
}

void Renderer::addText(TextCommand text) { next(DrawCommand::Kind::Text).text = std::move(text); }

TextCommand& Renderer::addText() { return next(DrawCommand::Kind::Text).text; }

void Renderer::beginClip(const Rect& worldRect, bool inverted) {
    beginClip(worldRect, inverted, {}, 1);
}

void Renderer::beginClip(const Rect& worldRect, bool inverted, std::span<const MeshCommand> stencil,
                         float alphaThreshold) {
    ClipCommand& clip = next(DrawCommand::Kind::Clip).clip;
    clip.begin = true;
    clip.worldRect = worldRect;
    clip.inverted = inverted;
    // Element by element, so the meshes kept from the frame before are filled again.
    clip.stencil.assign(stencil.begin(), stencil.end());
    clip.alphaThreshold = alphaThreshold;
}

void Renderer::endClip() {
    ClipCommand& clip = next(DrawCommand::Kind::Clip).clip;
    clip.begin = false;
    clip.stencil.clear();
}

void Renderer::endFrame() {
    sorted_ = false;
    // Most frames arrive in order: nothing to do.
    const auto first = commands_.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(used_);
    const auto byZ = [](const DrawCommand& a, const DrawCommand& b) {
        return a.globalZ < b.globalZ;
    };
    if (std::is_sorted(first, last, byZ)) return;
    sortByZ();
    sorted_ = true;
}

void Renderer::sortByZ() {
    order_.resize(used_);
    // A frame uses a handful of global z values: count each one's commands,
    // then place every index after those of lower z values, in visit order.
    constexpr std::size_t kFewZs = 16;
    zs_.clear();
    starts_.clear();
    std::size_t hit = 0;  // consecutive commands mostly share their z
    const auto groupOf = [&](float z) {
        if (hit < zs_.size() && zs_[hit] == z) return hit;
        hit = std::find(zs_.begin(), zs_.end(), z) - zs_.begin();
        return hit;
    };
    for (std::size_t i = 0; i < used_; ++i) {
        const float z = commands_[i].globalZ;
        const std::size_t g = groupOf(z);
        if (g == zs_.size()) {
            if (zs_.size() == kFewZs) {
                // Many values: a sort of the indices by (z, visit index).
                std::iota(order_.begin(), order_.end(), 0u);
                std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
                    const float za = commands_[a].globalZ, zb = commands_[b].globalZ;
                    return za < zb || (za == zb && a < b);
                });
                return;
            }
            zs_.push_back(z);
            starts_.push_back(0);
        }
        ++starts_[g];
    }
    std::array<uint32_t, kFewZs> byZ;
    const auto groups = byZ.begin() + static_cast<std::ptrdiff_t>(zs_.size());
    std::iota(byZ.begin(), groups, 0u);
    std::sort(byZ.begin(), groups, [&](uint32_t a, uint32_t b) { return zs_[a] < zs_[b]; });
    uint32_t place = 0;
    for (auto g = byZ.begin(); g != groups; ++g) {
        const uint32_t count = starts_[*g];
        starts_[*g] = place;
        place += count;
    }
    for (std::size_t i = 0; i < used_; ++i)
        order_[starts_[groupOf(commands_[i].globalZ)]++] = uint32_t(i);
}

}  // namespace engine
