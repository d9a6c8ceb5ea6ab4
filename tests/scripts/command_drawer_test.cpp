// The desktop drawer on the software renderer: a picture lands where the
// view maps it, the right way round, tinted, and inside its clip.
#include "command_drawer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/gl_view.h"
#include "engine/ref.h"
#include "engine/render.h"
#include "support/temp_dir.h"

namespace {

using Commands = std::vector<engine::DrawCommand>;

constexpr uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff;

class DrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_Init(0);
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        // An 8 x 8 picture: red on the left half, blue on the right.
        SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int i = 0; i < 64; ++i)
            static_cast<uint32_t*>(pic->pixels)[i] = i % 8 < 4 ? kRed : kBlue;
        picture = dir.file("pic.png");
        IMG_SavePNG(pic, picture.c_str());
        SDL_FreeSurface(pic);
        target = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        // Frame twice the design size: one design unit is two pixels.
        view = engine::GLView::createWithRect("t", engine::Rect(0, 0, 200, 100));
        view->retain();
        view->setDesignResolutionSize(100, 50, engine::ResolutionPolicy::FIXED_HEIGHT);
    }
    void TearDown() override {
        view->release();
        engine::ReleasePool::drain();  // the view's creation reference
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }

    // A 32 x 32 sheet whose every pixel differs from its neighbours, as `picture`.
    void makeSheet() {
        SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                static_cast<uint32_t*>(pic->pixels)[y * 32 + x] =
                    0xff000000u | uint32_t(x * 8) << 16 | uint32_t(y * 8) << 8 |
                    uint32_t((x + y) * 4);
        picture = dir.file("sheet.png");
        IMG_SavePNG(pic, picture.c_str());
        SDL_FreeSurface(pic);
    }
    std::vector<uint32_t> drawn() const {
        return std::vector<uint32_t>(static_cast<const uint32_t*>(target->pixels),
                                     static_cast<const uint32_t*>(target->pixels) + 200 * 100);
    }

    // Pixel at window (x, y), origin top-left.
    uint32_t pixel(int x, int y) const {
        return static_cast<const uint32_t*>(target->pixels)[y * target->pitch / 4 + x];
    }

    // A quad with the given corner UVs over design x 10..60, y 10..40; the top
    // edge moved right by topShift makes it slanted.
    engine::DrawCommand quad(const engine::Vec2 uv[4],
                             engine::Color4B tint = engine::Color4B::WHITE, float topShift = 0) {
        const engine::Vec2 corners[4] = {
            {10, 10}, {60, 10}, {10 + topShift, 40}, {60 + topShift, 40}};
        engine::Renderer r;
        r.beginFrame();
        r.addQuad(picture, corners, uv, tint);
        r.endFrame();
        return r.commands().front();
    }

    test_support::TempDir dir;
    std::string picture;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    engine::GLView* view = nullptr;
};

TEST_F(DrawerTest, PicturesKeepTheirOrientationOnEveryPath) {
    // Corners bottom-left, bottom-right, top-left, top-right; pixel UVs.
    const engine::Vec2 upright[4] = {{0, 8}, {8, 8}, {0, 0}, {8, 0}};
    const engine::Vec2 mirrored[4] = {{8, 8}, {0, 8}, {8, 0}, {0, 0}};
    // Quarter turns: u runs along the screen's y.
    const engine::Vec2 turnedLeft[4] = {{0, 8}, {0, 0}, {8, 8}, {8, 0}};
    const engine::Vec2 turnedRight[4] = {{8, 0}, {8, 8}, {0, 0}, {0, 8}};
    struct Case {
        const char* name;
        const engine::Vec2* uv;
        float topShift;  // non-zero: a slanted quad, drawn as triangles
        uint32_t leftBottom, rightTop;
    };
    const Case cases[] = {
        {"upright", upright, 0, kRed, kBlue},        {"mirrored", mirrored, 0, kBlue, kRed},
        {"turned left", turnedLeft, 0, kRed, kBlue}, {"turned right", turnedRight, 0, kBlue, kRed},
        {"slanted", upright, 5, kRed, kBlue},
    };
    for (const Case& c : cases) {
        host::CommandDrawer drawer(renderer);
        drawer.draw(Commands{quad(c.uv, engine::Color4B::WHITE, c.topShift)}, *view);
        // Design (10..60, 10..40) is window x 20..120, y 20..80.
        EXPECT_EQ(pixel(25, 75), c.leftBottom) << c.name;
        EXPECT_EQ(pixel(115, 25), c.rightTop) << c.name;
        EXPECT_EQ(pixel(15, 50), 0xff000000u) << c.name << ": outside the quad stays clear";
        EXPECT_EQ(pixel(135, 50), 0xff000000u) << c.name << ": outside the quad stays clear";
    }
}

TEST_F(DrawerTest, TintAndClipApply) {
    const engine::Vec2 upright[4] = {{0, 8}, {8, 8}, {0, 0}, {8, 0}};
    engine::DrawCommand begin;
    begin.kind = engine::DrawCommand::Kind::Clip;
    begin.clip.begin = true;
    begin.clip.worldRect = engine::Rect(0, 0, 30, 50);  // keeps design x < 30
    engine::DrawCommand end = begin;
    end.clip.begin = false;
    // A blue-only tint: the red half goes black, the blue half stays.
    host::CommandDrawer drawer(renderer);
    drawer.draw(Commands{quad(upright, engine::Color4B{0, 0, 255, 255})}, *view);
    EXPECT_EQ(pixel(25, 75), 0xff000000u);
    EXPECT_EQ(pixel(115, 25), kBlue);

    SDL_RenderClear(renderer);
    host::CommandDrawer clipped(renderer);
    clipped.draw(Commands{begin, quad(upright), end}, *view);
    EXPECT_EQ(pixel(25, 75), kRed);
    EXPECT_EQ(pixel(100, 75), 0xff000000u) << "past the clip";
}

// A clip shaped by a stencil keeps what it holds only where the stencil's
// pixels are more opaque than its threshold (at 1: wherever its picture
// lies), or, inverted, only elsewhere. An occasional frame draws the stencil
// on the frame itself: every pixel comes out as a window's frame has it.
TEST_F(DrawerTest, AStencilShapesItsClip) {
    // The stencil: opaque on its left half, clear on its right.
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 64; ++i) static_cast<uint32_t*>(pic->pixels)[i] = i % 8 < 4 ? kRed : 0;
    const std::string half = dir.file("half.png");
    IMG_SavePNG(pic, half.c_str());
    SDL_FreeSurface(pic);
    const engine::Vec2 upright[4] = {{0, 8}, {8, 8}, {0, 0}, {8, 0}};
    engine::DrawCommand stencil = quad(upright);
    // What the clip holds: green over the whole design area.
    const engine::Vec2 all[4] = {{0, 0}, {100, 0}, {0, 50}, {100, 50}};
    engine::Renderer r;
    r.beginFrame();
    r.addQuad("", all, upright, engine::Color4B{0, 255, 0, 255});
    r.endFrame();
    const engine::DrawCommand green = r.commands().front();
    constexpr uint32_t kGreen = 0xff00ff00, kBlack = 0xff000000;

    struct Case {
        std::string stencil;
        float threshold;
        bool inverted;
        uint32_t left, right, outside;  // the stencil's halves and beyond it
        uint8_t opacity = 255;          // the stencil's, which does not count
    } cases[] = {
        {half, 0.7f, false, kGreen, kBlack, kBlack},
        {half, 0.7f, false, kGreen, kBlack, kBlack, 0},
        {half, 1.0f, false, kGreen, kGreen, kBlack},
        {half, 0.7f, true, kBlack, kGreen, kGreen},
        {picture, 0.7f, false, kGreen, kGreen, kBlack},  // solid: its box
        {picture, 0.7f, true, kBlack, kBlack, kGreen},
    };
    for (const Case& c : cases) {
        stencil.mesh.texture = c.stencil;
        for (engine::Vertex& v : stencil.mesh.vertices) v.color.a = c.opacity;
        engine::DrawCommand begin;
        begin.kind = engine::DrawCommand::Kind::Clip;
        begin.clip.worldRect = engine::Rect(10, 10, 50, 30);
        begin.clip.inverted = c.inverted;
        begin.clip.stencil = {stencil.mesh};
        begin.clip.alphaThreshold = c.threshold;
        engine::DrawCommand end = begin;
        end.clip.begin = false;
        SCOPED_TRACE(::testing::Message()
                     << "threshold " << c.threshold << " inverted " << c.inverted);
        host::CommandDrawer drawer(renderer);
        drawer.draw(Commands{begin, green, end}, *view);
        EXPECT_EQ(pixel(40, 50), c.left);
        EXPECT_EQ(pixel(100, 50), c.right);
        EXPECT_EQ(pixel(160, 50), c.outside);
        const auto* first = static_cast<const uint32_t*>(target->pixels);
        const std::vector<uint32_t> continuous(first, first + target->w * target->h);
        host::CommandDrawer seldom(renderer, host::CommandDrawer::kOccasionalTextureBudget,
                                   host::CommandDrawer::Frames::Occasional);
        seldom.draw(Commands{begin, green, end}, *view);
        EXPECT_EQ(std::vector<uint32_t>(first, first + target->w * target->h), continuous);
    }
}

TEST_F(DrawerTest, AGridOfSlicesLeavesNoSeams) {
    // A three-by-three grid with edges between pixels, as a stretched
    // nine-slice box gives: every pixel inside is the picture, none is the
    // background showing through between two slices.
    engine::MeshCommand mesh;
    mesh.texture = picture;
    const float xs[4] = {10.3f, 13.7f, 51.45f, 60.2f}, ys[4] = {10.2f, 14.6f, 33.35f, 40.1f};
    const float us[4] = {0, 1, 3, 4}, vs[4] = {8, 6, 2, 0};  // the red half only
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            mesh.vertices.push_back(engine::Vertex{engine::Vec2(xs[col], ys[row]),
                                                   engine::Vec2(us[col], vs[row]),
                                                   engine::Color4B::WHITE});
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const uint16_t bl = uint16_t(row * 4 + col), br = uint16_t(bl + 1);
            const uint16_t tl = uint16_t(bl + 4), tr = uint16_t(tl + 1);
            mesh.indices.insert(mesh.indices.end(), {bl, br, tl, br, tr, tl});
        }
    engine::DrawCommand cmd;
    cmd.kind = engine::DrawCommand::Kind::Mesh;
    cmd.mesh = mesh;
    host::CommandDrawer drawer(renderer);
    drawer.draw(Commands{cmd}, *view);
    int holes = 0;
    for (int y = 22; y < 79; ++y)
        for (int x = 22; x < 119; ++x) holes += pixel(x, y) != kRed;
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(pixel(19, 50), 0xff000000u) << "left of the box stays clear";
    EXPECT_EQ(pixel(122, 50), 0xff000000u) << "right of the box stays clear";
}

TEST_F(DrawerTest, PicturesOverTheBudgetAreFreedOldestFirstAndLoadedAgain) {
    const engine::Vec2 upright[4] = {{0, 8}, {8, 8}, {0, 0}, {8, 0}};
    const std::string first = picture;
    picture = dir.file("second.png");  // the same pixels under another key
    SDL_Surface* copy = IMG_Load(first.c_str());
    ASSERT_NE(copy, nullptr);
    IMG_SavePNG(copy, picture.c_str());
    SDL_FreeSurface(copy);
    const engine::DrawCommand second = quad(upright);
    picture = first;
    const engine::DrawCommand firstQuad = quad(upright);
    constexpr std::size_t kOne = 8 * 8 * 4;

    host::CommandDrawer drawer(renderer, kOne + kOne / 2);  // room for one picture
    drawer.draw(Commands{firstQuad}, *view);
    EXPECT_EQ(drawer.textureBytes(), kOne);
    drawer.draw(Commands{second}, *view);
    EXPECT_EQ(drawer.loadedPictureCount(), 1u) << "the first, not drawn this frame, is freed";
    EXPECT_EQ(drawer.textureBytes(), kOne);

    // A frame that draws both keeps both, over the budget.
    drawer.draw(Commands{firstQuad, second}, *view);
    EXPECT_EQ(drawer.loadedPictureCount(), 2u);
    EXPECT_EQ(drawer.textureBytes(), 2 * kOne);
    EXPECT_EQ(drawer.framePeakTextureBytes(), 2 * kOne);

    // The first, freed before, is loaded again and drawn whole.
    drawer.draw(Commands{second}, *view);
    SDL_RenderClear(renderer);
    drawer.draw(Commands{firstQuad}, *view);
    EXPECT_EQ(drawer.loadedPictureCount(), 1u);
    EXPECT_EQ(pixel(25, 75), kRed);
    EXPECT_EQ(pixel(115, 25), kBlue);

    // Frames drawn now and then (headless screenshots): the first picture,
    // drawn already, is freed when the second loads in the same frame, both
    // are drawn, and nothing is held after the frame.
    host::CommandDrawer seldom(renderer, kOne + kOne / 2, host::CommandDrawer::Frames::Occasional);
    engine::DrawCommand moved = second;
    for (engine::Vertex& v : moved.mesh.vertices)
        v.pos.x += 40;  // design x 50..100, window 100..200
    SDL_RenderClear(renderer);
    seldom.draw(Commands{firstQuad, moved}, *view);
    EXPECT_EQ(seldom.framePeakTextureBytes(), kOne);
    EXPECT_EQ(seldom.loadedPictureCount(), 0u);
    EXPECT_EQ(seldom.textureBytes(), 0u);
    EXPECT_EQ(pixel(25, 75), kRed) << "the first picture";
    EXPECT_EQ(pixel(175, 75), kBlue) << "the second, its right half";
}

// A picture larger than an occasional frame's whole budget (a truck's sheet)
// is decoded in the parts the frame draws: every path draws the same pixels
// as from the whole picture, while at most the budget is held.
TEST_F(DrawerTest, APictureOverTheBudgetDrawsItsPartsAsTheWholeWould) {
    makeSheet();
    constexpr std::size_t kWhole = 32 * 32 * 4;

    // Frames of the sheet, as sprites show them (corners bottom-left,
    // bottom-right, top-left, top-right; pixel UVs), each at its own place.
    struct Frame {
        const char* name;
        engine::Vec2 uv[4];
        engine::Vec2 at;  // design bottom-left; 10 x 10 design units
        float topShift;   // non-zero: slanted, drawn as triangles
    };
    const Frame frames[] = {
        {"upright", {{0, 8}, {8, 8}, {0, 0}, {8, 0}}, {0, 0}, 0},
        {"mirrored", {{24, 16}, {16, 16}, {24, 8}, {16, 8}}, {12, 0}, 0},
        {"turned", {{4, 30}, {4, 22}, {12, 30}, {12, 22}}, {24, 0}, 0},
        {"slanted", {{20, 30}, {30, 30}, {20, 20}, {30, 20}}, {36, 0}, 3},
        {"the same part again", {{0, 8}, {8, 8}, {0, 0}, {8, 0}}, {0, 20}, 0},
        {"inside another", {{2, 6}, {6, 6}, {2, 2}, {6, 2}}, {12, 20}, 0},
    };
    Commands commands;
    for (const Frame& f : frames) {
        const engine::Vec2 corners[4] = {{f.at.x, f.at.y},
                                         {f.at.x + 10, f.at.y},
                                         {f.at.x + f.topShift, f.at.y + 10},
                                         {f.at.x + 10 + f.topShift, f.at.y + 10}};
        engine::Renderer r;
        r.beginFrame();
        r.addQuad(picture, corners, f.uv, engine::Color4B::WHITE);
        r.endFrame();
        commands.push_back(r.commands().front());
    }
    host::CommandDrawer whole(renderer);
    whole.draw(commands, *view);
    const std::vector<uint32_t> expected = drawn();
    ASSERT_NE(pixel(5, 95), 0xff000000u) << "the whole picture drew";

    host::CommandDrawer parts(renderer, kWhole / 3, host::CommandDrawer::Frames::Occasional);
    SDL_RenderClear(renderer);
    parts.draw(commands, *view);
    const std::vector<uint32_t> got = drawn();
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(got[y * 200 + x], expected[y * 200 + x]) << "window pixel " << x << ", " << y;
    EXPECT_GT(parts.framePeakTextureBytes(), 0u);
    EXPECT_LE(parts.framePeakTextureBytes(), kWhole / 3);
    EXPECT_EQ(parts.textureBytes(), 0u);

    // A frame at its own size (12 x 12 pixels) reaching past the window's
    // corner: its part is only what the window shows (with the part's margin;
    // the whole frame's part would pass the budget), drawn as SDL draws the
    // whole sheet there.
    const engine::Vec2 corners[4] = {{97, -3}, {103, -3}, {97, 3}, {103, 3}};
    const engine::Vec2 uv[4] = {{14, 14}, {26, 14}, {14, 2}, {26, 2}};
    engine::Renderer r;
    r.beginFrame();
    r.addQuad(picture, corners, uv, engine::Color4B::WHITE);
    r.endFrame();
    SDL_Texture* sheet = IMG_LoadTexture(renderer, picture.c_str());
    ASSERT_TRUE(sheet);
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
    SDL_RenderClear(renderer);
    const SDL_Rect from{14, 2, 12, 12}, to{194, 94, 12, 12};
    SDL_RenderCopy(renderer, sheet, &from, &to);
    SDL_DestroyTexture(sheet);
    const std::vector<uint32_t> sdl = drawn();
    ASSERT_NE(pixel(199, 99), 0xff000000u) << "SDL drew the corner";
    SDL_RenderClear(renderer);
    parts.draw(Commands{r.commands().front()}, *view);
    EXPECT_EQ(drawn(), sdl);
    EXPECT_LE(parts.framePeakTextureBytes(), kWhole / 3);
}

// A large picture's parts drawn in turn, where the budget holds two of the
// three: a read loads the next two, and the part drawn again soon stays over
// the one not drawn again, so the frame reads the file twice (freeing the
// least recently drawn, it read it a third time for the first part).
TEST_F(DrawerTest, ALargePictureIsReadAsFewTimesAsTheBudgetAllows) {
    makeSheet();
    // Three 8 x 8 frames (with the part's margin 12 x 12, 16 x 12, 12 x 16
    // pixels), drawn a, b, a, b, c, a side by side.
    const engine::Vec2 a[4] = {{0, 8}, {8, 8}, {0, 0}, {8, 0}};
    const engine::Vec2 b[4] = {{16, 8}, {24, 8}, {16, 0}, {24, 0}};
    const engine::Vec2 c[4] = {{0, 24}, {8, 24}, {0, 16}, {8, 16}};
    Commands commands;
    float x = 0;
    for (const engine::Vec2* uv : {a, b, a, b, c, a}) {
        const engine::Vec2 corners[4] = {{x, 0}, {x + 10, 0}, {x, 10}, {x + 10, 10}};
        engine::Renderer r;
        r.beginFrame();
        r.addQuad(picture, corners, uv, engine::Color4B::WHITE);
        r.endFrame();
        commands.push_back(r.commands().front());
        x += 12;
    }
    host::CommandDrawer whole(renderer);
    whole.draw(commands, *view);
    const std::vector<uint32_t> expected = drawn();

    constexpr std::size_t kTwo = 16 * 16 * 4 * 2 - 1;  // any two parts, not three
    host::CommandDrawer parts(renderer, kTwo, host::CommandDrawer::Frames::Occasional);
    SDL_RenderClear(renderer);
    parts.draw(commands, *view);
    EXPECT_EQ(drawn(), expected);
    EXPECT_EQ(parts.framePartReads(), 2u);
    EXPECT_LE(parts.framePeakTextureBytes(), kTwo);
}

TEST_F(DrawerTest, TextOfEverySizeAndOutlineDrawsAsItDoesAlone) {
    // One face serves every size and outline of a font file: text drawn after
    // others changed the face's size is drawn as a fresh drawer draws it.
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::ifstream(font)) GTEST_SKIP() << "no " << font;
    auto text = [&](float size, float outline) {
        engine::DrawCommand c;
        c.kind = engine::DrawCommand::Kind::Text;
        c.text.fontFile = font;
        c.text.fontSize = size;
        c.text.lines = {"Ag"};
        c.text.lineOrigins = {engine::Vec2(10, 20)};
        c.text.color = engine::Color4B::WHITE;
        c.text.outlineColor = engine::Color4B{255, 0, 0, 255};
        c.text.outlineWidth = outline;
        return c;
    };
    const engine::DrawCommand cases[] = {text(12, 0), text(20, 0), text(12, 1), text(20, 2)};
    auto screen = [&] {
        const auto* p = static_cast<const uint32_t*>(target->pixels);
        return std::vector<uint32_t>(p, p + target->pitch / 4 * target->h);
    };
    std::vector<std::vector<uint32_t>> alone;
    for (const engine::DrawCommand& c : cases) {
        host::CommandDrawer fresh(renderer);
        fresh.draw(Commands{c}, *view);
        alone.push_back(screen());
    }
    EXPECT_NE(alone[0], alone[1]) << "the sizes differ";
    EXPECT_NE(alone[0], alone[2]) << "the outline shows";
    host::CommandDrawer shared(renderer);
    for (int round = 0; round < 2; ++round)  // the second round draws cached text
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            shared.draw(Commands{cases[i]}, *view);
            EXPECT_EQ(screen(), alone[i]) << "case " << i << ", round " << round;
        }
}

TEST_F(DrawerTest, TextScaledBelowAPixelDrawsNothing) {
    // A label waiting at scale 0 to pop in (a bubble's count) leaves no speck.
    const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::ifstream(font)) GTEST_SKIP() << "no " << font;
    auto litPixels = [&](float scale, float outline) {
        engine::DrawCommand c;
        c.kind = engine::DrawCommand::Kind::Text;
        c.text.fontFile = font;
        c.text.fontSize = 20;
        c.text.lines = {"15/15"};
        c.text.lineOrigins = {engine::Vec2(0, 0)};
        c.text.toWorld = {scale, 0, 0, scale, 50, 25};
        c.text.color = engine::Color4B::WHITE;
        c.text.outlineColor = engine::Color4B{255, 0, 0, 255};
        c.text.outlineWidth = outline;
        host::CommandDrawer drawer(renderer);
        drawer.draw(Commands{c}, *view);
        int lit = 0;
        for (int y = 0; y < target->h; ++y)
            for (int x = 0; x < target->w; ++x) lit += (pixel(x, y) & 0xffffff) != 0;
        return lit;
    };
    struct Case {
        float scale, outline;
        bool shows;
    };
    for (const Case& k : {Case{0, 0, false}, Case{0, 2, false}, Case{0.01f, 1, false},
                          Case{0.5f, 0, true}, Case{1, 2, true}})
        EXPECT_EQ(litPixels(k.scale, k.outline) > 0, k.shows)
            << "scale " << k.scale << ", outline " << k.outline;
}

}  // namespace
