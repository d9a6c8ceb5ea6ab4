#include "engine/render.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// A command as a default one, keeping the buffers it has grown. Only the
// part its last kind filled needs resetting: the others are still default.
void resetKeepingBuffers(DrawCommand& cmd) {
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
        cmd.clip = ClipCommand();
    }
    cmd.kind = DrawCommand::Kind::Mesh;
    cmd.globalZ = 0;
}

}  // namespace

void Renderer::beginFrame() {
    // Last frame's commands become spares: their strings and vectors are
    // filled again in place, so a steady frame allocates nothing for them.
    for (DrawCommand& cmd : commands_) spare_.push_back(std::move(cmd));
    commands_.clear();
    currentZ_ = 0;
}

DrawCommand& Renderer::next(DrawCommand::Kind kind) {
    if (spare_.empty()) {
        commands_.emplace_back();
    } else {
        commands_.push_back(std::move(spare_.back()));
        spare_.pop_back();
        resetKeepingBuffers(commands_.back());
    }
    DrawCommand& cmd = commands_.back();
    cmd.kind = kind;
    cmd.globalZ = currentZ_;
    return cmd;
}

void Renderer::addMesh(MeshCommand mesh) { next(DrawCommand::Kind::Mesh).mesh = std::move(mesh); }

void Renderer::addQuad(const std::string& texture, const Vec2 corners[4], const Vec2 uvs[4],
                       const Color4B& color) {
    MeshCommand& mesh = next(DrawCommand::Kind::Mesh).mesh;
    mesh.texture = texture;
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back(Vertex{corners[i], uvs[i], color});
    // bl, br, tl, tr -> two triangles.
    mesh.indices.assign({0, 1, 2, 2, 1, 3});
}

void Renderer::addText(TextCommand text) { next(DrawCommand::Kind::Text).text = std::move(text); }

void Renderer::beginClip(const Rect& worldRect, bool inverted) {
    ClipCommand& clip = next(DrawCommand::Kind::Clip).clip;
    clip.begin = true;
    clip.worldRect = worldRect;
    clip.inverted = inverted;
}

void Renderer::beginClip(const Rect& worldRect, bool inverted,
                         const std::vector<MeshCommand>& stencil, float alphaThreshold) {
    ClipCommand& clip = next(DrawCommand::Kind::Clip).clip;
    clip.begin = true;
    clip.worldRect = worldRect;
    clip.inverted = inverted;
    clip.stencil = stencil;
    clip.alphaThreshold = alphaThreshold;
}

void Renderer::endClip() { next(DrawCommand::Kind::Clip).clip.begin = false; }

void Renderer::endFrame() {
    // Most frames arrive in order (global z is rarely used): nothing to do.
    const auto byZ = [](const DrawCommand& a, const DrawCommand& b) {
        return a.globalZ < b.globalZ;
    };
    if (std::is_sorted(commands_.begin(), commands_.end(), byZ)) return;
    // Sort small keys, not the commands: (z, visit index) orders as a stable
    // sort by z does, and each command is then moved once.
    order_.clear();
    order_.reserve(commands_.size());
    for (std::size_t i = 0; i < commands_.size(); ++i)
        order_.push_back(SortKey{commands_[i].globalZ, uint32_t(i)});
    std::sort(order_.begin(), order_.end(), [](const SortKey& a, const SortKey& b) {
        return a.z < b.z || (a.z == b.z && a.index < b.index);
    });
    sorted_.clear();
    sorted_.reserve(commands_.size());
    for (const SortKey& k : order_) sorted_.push_back(std::move(commands_[k.index]));
    commands_.swap(sorted_);
    sorted_.clear();
}

}  // namespace engine
