#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "engine/render.h"
#include "screen_check/motion_start.h"

namespace engine {
class GLView;
}

namespace host {

class CommandDrawer;

// The motion check's drawer: boxes of the running scene drawn by the desktop
// host's drawer with a software renderer of its own, one pixel a design unit,
// apart from any window. The scene is visited once per call; each box draws
// only the commands that reach it, and the pictures it loads are kept for the
// next boxes (most of a motion's boxes are drawn a few frames apart). The
// screen is drawn in tiles: the boxes of one call overlap (a machine and the
// pieces on it), and each tile they meet is drawn once.
class ScreenBoxes : public screen_check::BoxDrawer {
public:
    // Pictures kept between boxes: a kitchen's sheet and what is drawn over it.
    static constexpr std::size_t kTextureBudget = std::size_t(48) << 20;
    // The side of a tile, in pixels: small enough that a lone small box
    // draws little more than itself, large enough that a tile's commands are
    // few to walk.
    static constexpr int kTile = 128;

    ScreenBoxes();
    ~ScreenBoxes() override;
    ScreenBoxes(const ScreenBoxes&) = delete;
    ScreenBoxes& operator=(const ScreenBoxes&) = delete;

    bool draw(const std::vector<engine::Rect>& boxes,
              std::vector<screen_check::BoxPixels>& out) override;
    // How many boxes it has drawn (the check's cost).
    std::size_t boxesDrawn() const { return drawn_; }

private:
    // The surface and renderer at the running view's design size.
    bool ready();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<CommandDrawer> drawer_;
    engine::RefPtr<engine::GLView> view_;
    engine::Renderer list_;
    bool startedFonts_ = false;
    std::size_t drawn_ = 0;
    // Each tile's print as the surface holds it (0: never drawn) and this call's.
    std::vector<uint64_t> tileDrawn_, prints_;
};

}  // namespace host
