#include "engine/render.h"

#include <algorithm>
#include <utility>

namespace engine {

void Renderer::beginFrame() {
    commands_.clear();
    currentZ_ = 0;
}

void Renderer::addMesh(MeshCommand mesh) {
    DrawCommand& cmd = commands_.emplace_back();
    cmd.kind = DrawCommand::Kind::Mesh;
    cmd.globalZ = currentZ_;
    cmd.mesh = std::move(mesh);
}

void Renderer::addQuad(const std::string& texture, const Vec2 corners[4], const Vec2 uvs[4],
                       const Color4B& color) {
    MeshCommand mesh;
    mesh.texture = texture;
    mesh.vertices.reserve(4);
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back(Vertex{corners[i], uvs[i], color});
    // bl, br, tl, tr -> two triangles.
    mesh.indices = {0, 1, 2, 2, 1, 3};
    addMesh(std::move(mesh));
}

void Renderer::addText(TextCommand text) {
    DrawCommand& cmd = commands_.emplace_back();
    cmd.kind = DrawCommand::Kind::Text;
    cmd.globalZ = currentZ_;
    cmd.text = std::move(text);
}

void Renderer::beginClip(const Rect& worldRect, bool inverted) {
    DrawCommand& cmd = commands_.emplace_back();
    cmd.kind = DrawCommand::Kind::Clip;
    cmd.globalZ = currentZ_;
    cmd.clip.begin = true;
    cmd.clip.worldRect = worldRect;
    cmd.clip.inverted = inverted;
}

void Renderer::endClip() {
    DrawCommand& cmd = commands_.emplace_back();
    cmd.kind = DrawCommand::Kind::Clip;
    cmd.globalZ = currentZ_;
    cmd.clip.begin = false;
}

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
