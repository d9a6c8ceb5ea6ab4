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
    std::stable_sort(
        commands_.begin(), commands_.end(),
        [](const DrawCommand& a, const DrawCommand& b) { return a.globalZ < b.globalZ; });
}

}  // namespace engine
