#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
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
// hides the clip's drawing. Textures, fonts and rendered text are cached;
// text not drawn for a few frames is dropped. Picture textures are held to a
// budget of bytes: before a picture loads and after a frame, the least
// recently drawn ones are freed until the budget holds them, and loaded again
// when drawn again.
class CommandDrawer {
public:
    // The default budget holds a kitchen's or a map's pictures with room to spare.
    static constexpr std::size_t kDefaultTextureBudget = std::size_t(16) << 20;

    // How drawn frames follow each other. A window draws every 1/60 s and
    // its next frame draws nearly the same pictures, so the pictures a frame
    // drew are kept to its end even over the budget (freeing them would load
    // them again every frame). A headless run draws a frame now and then (a
    // screenshot), between which the game builds other screens: each command
    // is drawn at once, so a picture drawn earlier in the frame may be freed
    // to make room for the next one, and after the frame every picture, text
    // and font is freed and the freed memory given back to the system. Its
    // output is a surface with alpha (a shaped clip's stencil is drawn on it).
    enum class Frames { Continuous, Occasional };
    // A budget for occasional frames: the small pictures of a screen whole;
    // a larger one (a full-screen background, a 1024 x 742 sheet of 3 MB) is
    // decoded only in the parts the frame draws, so the host's peak stays low.
    static constexpr std::size_t kOccasionalTextureBudget = std::size_t(2) << 20;

    explicit CommandDrawer(SDL_Renderer* renderer,
                           std::size_t textureBudget = kDefaultTextureBudget,
                           Frames frames = Frames::Continuous);
    ~CommandDrawer();
    CommandDrawer(const CommandDrawer&) = delete;
    CommandDrawer& operator=(const CommandDrawer&) = delete;

    // Clears to black and draws the frame; the caller presents or reads it.
    void draw(const engine::DrawList& commands, const engine::GLView& view);
    // Draws only a rectangle of the frame (window pixels), cleared to black
    // first, and leaves the rest of the output as it was: what lies wholly
    // outside it is passed over, so its pictures are not even loaded (the
    // motion check reads a few boxes of the screen at a time).
    void drawRegion(const engine::DrawList& commands, const engine::GLView& view,
                    const SDL_Rect& region);
    // A fingerprint of each square tile of `tile` window pixels (row by row,
    // `across` a row) of what drawRegion would draw there: every command
    // that may reach it, in order, and every clip. Two equal prints draw
    // the tile alike.
    void tilePrints(const engine::DrawList& commands, const engine::GLView& view, int tile,
                    int across, int down, std::vector<uint64_t>& out) const;

    std::size_t cachedTextCount() const { return texts_.size(); }
    // Bytes of the picture textures held now (four a pixel), and how many.
    std::size_t textureBytes() const { return textureBytes_; }
    // The most picture bytes held at once while the last frame was drawn.
    std::size_t framePeakTextureBytes() const { return framePeakBytes_; }
    // How many times the last frame read a picture over the budget for its parts.
    std::size_t framePartReads() const { return framePartReads_; }
    std::size_t loadedPictureCount() const;

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastFrame = 0;
        uint64_t lastUse = 0;  // when it was last drawn, counted in pictures drawn
        bool wanted = false;   // a part the frame draws again later, as last planned
    };
    struct RenderedText {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastFrame = 0;
    };

    const Picture& picture(const std::string& key);
    // A font at a size on the screen, with an outline width (0: none).
    struct FontSize {
        const std::string* file = nullptr;
        int pixels = 0;
        int outline = 0;
    };
    // The font file's one face, set to the size and outline; null when the
    // file does not open (logged once).
    TTF_Font* face(const FontSize& size);
    // The face's ascent at that size, remembered, so drawing cached text
    // does not change the face's size.
    int ascent(const FontSize& size);
    // A cached texture of one line (white glyphs are not used: the colour is baked in).
    const RenderedText* text(const FontSize& size, const std::string& line, SDL_Color color);
    void drawCommands(const engine::DrawList& commands, const engine::GLView& view,
                      const SDL_Rect* region);
    // Whether a command can draw inside the region drawRegion draws (always
    // for a whole frame).
    bool meetsRegion(const engine::MeshCommand& mesh, const engine::GLView& view) const;
    bool meetsRegion(const engine::TextCommand& text, const engine::GLView& view) const;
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
    // The quad of two triangles `tri` names, its corners at `window` (the
    // mesh's vertices in window pixels).
    static bool uprightQuad(const engine::MeshCommand& mesh, const std::vector<SDL_Vertex>& window,
                            const uint16_t* tri, UprightQuad& out);
    // The picture's pixels a quad draws (without partOrigin_).
    static SDL_Rect quadSource(const UprightQuad& q);
    // A quad drawn upright at its picture's own size, unflipped: `src` and
    // `dst` cut to what reaches the output (as SDL would cut them); false
    // for any other quad, left as it is.
    bool cutToOutput(const UprightQuad& q, SDL_Rect& src, SDL_Rect& dst) const;
    void drawQuad(const UprightQuad& q, SDL_Texture* texture);
    void drawText(const engine::TextCommand& text, const engine::GLView& view);
    void drawLine(const FontSize& f, const std::string& line, SDL_Color color, SDL_FPoint baseline,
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
    // The texture a mask puts its pixels back from: at least w x h, grown as
    // a larger mask needs it.
    SDL_Texture* putBackTexture(int w, int h);
    // Whether a shaped clip's stencil covers all of its box (then the box clips).
    bool fillsItsBox(const engine::ClipCommand& clip);
    void endMask(const Mask& mask, const engine::GLView& view);
    void applyClip();
    void dropStaleText();
    // Frees every picture, text, font and mask texture (an occasional frame's end).
    void releaseAll();
    // Frees the least recently drawn pictures until `incoming` more bytes fit the budget.
    void makeRoom(std::size_t incoming);
    // The texture of a picture file, or null (logged by the caller).
    SDL_Texture* loadPicture(const std::string& key, int& w, int& h);
    // A picture larger than the whole budget, in an occasional frame: only
    // the parts of it the frame draws are decoded (a truck's sheet is up to
    // 26 MB whole; a kitchen draws a part of it), a few at a time within the
    // budget. Each read of the file loads the parts drawn soonest, as many
    // as the budget holds with the loaded parts (of any picture) drawn before
    // them; the loaded parts not drawn before those are freed first.
    struct LargePicture {
        int w = 0, h = 0;
        struct Part {
            SDL_Rect rect{};
            std::string key;  // its entry in pictures_, while it is loaded
        };
        std::vector<Part> loaded;
        bool whole = false;  // its parts cannot be read alone: drawn from the whole picture
    };
    // A part the frame draws, in the frame's order.
    struct PlannedPart {
        LargePicture* picture = nullptr;
        SDL_Rect box{};
    };
    // The loaded part of `large` holding `box`, if any.
    Picture* loadedPart(LargePicture& large, const SDL_Rect& box, SDL_Point& origin);
    // The large pictures of the frame and the parts of each it draws.
    void planParts(const engine::DrawList& commands, const engine::GLView& view);
    // The pixels of a large picture a mesh needs: its texture box, or for a
    // picture drawn at its own size past the output's edge (a kitchen's
    // background, a popup's) only the rows and columns on the output.
    SDL_Rect partBox(const engine::MeshCommand& mesh, const LargePicture& large,
                     const engine::GLView& view);
    // The loaded part holding all of the mesh's texture coordinates, loaded
    // with the next ones when none does; null when the parts cannot be read.
    // Sets partOrigin_ to the part's corner in the picture.
    const Picture* part(const engine::MeshCommand& mesh, LargePicture& large,
                        const engine::GLView& view);
    // The least alpha of a picture's pixels (255: it covers all of its box).
    uint8_t minAlpha(const std::string& key);

    SDL_Renderer* renderer_;
    uint64_t frame_ = 0;
    uint64_t uses_ = 0;
    std::unordered_map<std::string, Picture> pictures_;
    std::size_t textureBudget_;
    Frames frames_;
    std::size_t textureBytes_ = 0;
    std::size_t framePeakBytes_ = 0;
    std::size_t framePartReads_ = 0;
    // One face per font file, its size and outline changed as text needs:
    // a face costs about 0.3 MB (its tables and shaping data), and the text
    // of a screen comes in a dozen sizes with and without outline.
    struct Face {
        TTF_Font* font = nullptr;
        int pixels = 0, outline = 0;
    };
    std::unordered_map<std::string, Face> faces_;
    std::map<std::pair<std::string, int>, int> ascents_;
    std::unordered_map<std::string, RenderedText> texts_;
    // Clip rectangles in window pixels; an empty one hides everything.
    std::vector<SDL_Rect> clips_;
    // The rectangle drawRegion draws, while it draws (else none).
    std::optional<SDL_Rect> region_;
    // Per clip on the stack: the shaped clip it is, if it is one.
    std::vector<Mask> masks_;
    std::unordered_map<std::string, uint8_t> minAlphas_;  // by picture, once read
    SDL_Texture* shapeTexture_ = nullptr;  // a stencil drawn to read its alpha (continuous frames)
    SDL_Texture* putBack_ = nullptr;       // the pixels a mask puts back
    int outputW_ = 0, outputH_ = 0;
    std::vector<uint32_t> shapePixels_, drawnPixels_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Vertex> planned_;  // a mesh's vertices in window pixels, while planning
    std::vector<SDL_Vertex> triangles_;
    std::vector<UprightQuad> quads_;
    std::unordered_map<std::string, LargePicture> large_;  // by picture, this frame
    std::vector<PlannedPart> plannedParts_;                // of large_, this frame
    std::size_t nextPart_ = 0;                             // the first not drawn yet
    SDL_Point partOrigin_{0, 0};  // where the drawn texture starts in its picture
};

}  // namespace host
