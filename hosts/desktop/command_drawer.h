#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render.h"

namespace engine {
class GLView;
}

namespace host {

// Draws the engine's command list with an SDL_Renderer: meshes through
// SDL_RenderGeometry, text through SDL_ttf from the font file the label
// measured with, clips as clip rectangles. Textures, fonts and rendered text
// are cached; text not drawn for a few frames is dropped. Picture textures
// are held to a budget of bytes: before a picture loads and after a frame,
// the least recently drawn ones are freed until the budget holds them, and
// loaded again when drawn again.
class CommandDrawer {
public:
    // The default budget holds a kitchen's or a map's pictures with room to spare.
    static constexpr std::size_t kDefaultTextureBudget = std::size_t(16) << 20;

    // How drawn frames follow each other. A window draws every 1/60 s and
    // its next frame draws nearly the same pictures, so the pictures a frame
    // drew are kept to its end even over the budget (freeing them would load
    // them again every frame). A headless run draws a frame now and then (a
    // screenshot): each command is drawn at once, so a picture drawn earlier
    // in the frame may be freed to make room for the next one.
    enum class Frames { Continuous, Occasional };

    explicit CommandDrawer(SDL_Renderer* renderer,
                           std::size_t textureBudget = kDefaultTextureBudget,
                           Frames frames = Frames::Continuous);
    ~CommandDrawer();
    CommandDrawer(const CommandDrawer&) = delete;
    CommandDrawer& operator=(const CommandDrawer&) = delete;

    // Clears to black and draws the frame; the caller presents or reads it.
    void draw(const std::vector<engine::DrawCommand>& commands, const engine::GLView& view);

    std::size_t cachedTextCount() const { return texts_.size(); }
    // Bytes of the picture textures held now (four a pixel), and how many.
    std::size_t textureBytes() const { return textureBytes_; }
    std::size_t loadedPictureCount() const;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastFrame = 0;
        uint64_t lastUse = 0;  // when it was last drawn, counted in pictures drawn
    };
    struct RenderedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastFrame = 0;
    };

    const Picture& picture(const std::string& key);
    TTF_Font* font(const std::string& file, int pixelSize, int outline);
    // A cached texture of one line (white glyphs are not used: the colour is baked in).
    const RenderedText* text(TTF_Font* f, const std::string& line, SDL_Color color);
    void drawMesh(const engine::MeshCommand& mesh, const engine::GLView& view);
    // A rectangle on the screen's axes, in whole window pixels, and the
    // picture's part that fills it.
    struct UprightQuad {
        SDL_Rect box{};
        SDL_Color color{};
        bool upright = true;  // false: the picture is turned a quarter
        float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    };
    // The common case of rectangles on the screen's axes (one picture, a
    // nine-slice grid); false when any pair of triangles is another shape.
    bool drawUprightQuads(const engine::MeshCommand& mesh, SDL_Texture* texture);
    bool uprightQuad(const engine::MeshCommand& mesh, const uint16_t* tri, UprightQuad& out) const;
    void drawQuad(const UprightQuad& q, SDL_Texture* texture);
    void drawText(const engine::TextCommand& text, const engine::GLView& view);
    void drawLine(TTF_Font* f, const std::string& line, SDL_Color color, SDL_FPoint baseline,
                  double angle, int ascent);
    void beginClip(const engine::ClipCommand& clip, const engine::GLView& view);
    void endClip();
    void applyClip();
    void dropStaleText();
    // Frees the least recently drawn pictures until `incoming` more bytes fit the budget.
    void makeRoom(std::size_t incoming);
    // The texture of a picture file, or null (logged by the caller).
    SDL_Texture* loadPicture(const std::string& key, int& w, int& h);

    SDL_Renderer* renderer_;
    uint64_t frame_ = 0;
    uint64_t uses_ = 0;
    std::unordered_map<std::string, Picture> pictures_;
    std::size_t textureBudget_;
    Frames frames_;
    std::size_t textureBytes_ = 0;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, RenderedText> texts_;
    // Clip rectangles in window pixels; an empty one hides everything.
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Vertex> triangles_;
    std::vector<UprightQuad> quads_;
};

}  // namespace host
