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
// measured with, clips as clip rectangles; where a clip is shaped by a
// stencil, what lay under the stencil's box comes back wherever the stencil
// hides the clip's drawing. Textures, fonts and rendered
// text are cached; text not drawn for a few frames is dropped. Picture textures are held to a
// budget of bytes: before a picture loads and after a frame, the least recently drawn ones over it
// are freed (never one the current frame drew) and loaded again when a later frame draws them.
class CommandDrawer {
public:
    // The default budget holds a kitchen's or a map's pictures with room to spare.
    static constexpr std::size_t kDefaultTextureBudget = std::size_t(16) << 20;

    explicit CommandDrawer(SDL_Renderer* renderer,
                           std::size_t textureBudget = kDefaultTextureBudget);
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
        uint8_t minAlpha = 0;  // the least alpha of its pixels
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
    void endClip(const engine::GLView& view);
    // A shaped clip: what lay under the part its stencil's box shapes is
    // read before the clip draws; its end puts it back wherever the stencil
    // hides what the clip drew.
    struct Mask {
        const engine::ClipCommand* clip = nullptr;
        SDL_Rect area{};              // window pixels the stencil shapes
        std::vector<uint32_t> under;  // what lay there before
    };
    // A texture of the output's size, made again when the output changes.
    SDL_Texture* outputTexture(SDL_Texture*& t, SDL_TextureAccess access);
    // Whether a shaped clip's stencil covers all of its box (then the box clips).
    bool fillsItsBox(const engine::ClipCommand& clip);
    void endMask(const Mask& mask, const engine::GLView& view);
    void applyClip();
    void dropStaleText();
    void evictPictures();

    SDL_Renderer* renderer_;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Picture> pictures_;
    std::size_t textureBudget_;
    std::size_t textureBytes_ = 0;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, RenderedText> texts_;
    // Clip rectangles in window pixels; an empty one hides everything.
    std::vector<SDL_Rect> clips_;
    // Per clip on the stack: the shaped clip it is, if it is one.
    std::vector<Mask> masks_;
    SDL_Texture* shapeTexture_ = nullptr;  // a stencil drawn to read its alpha
    SDL_Texture* putBack_ = nullptr;       // the pixels a mask puts back
    int outputW_ = 0, outputH_ = 0;
    std::vector<uint32_t> shapePixels_, drawnPixels_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Vertex> triangles_;
    std::vector<UprightQuad> quads_;
};

}  // namespace host
