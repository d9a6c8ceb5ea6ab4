// PNG files read straight into a texture and written straight from a
// surface: the same pixels SDL_image gives, for pictures with and without
// alpha, and a written screenshot reads back unchanged.
#include "png_file.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/temp_dir.h"

namespace {

constexpr int kW = 7, kH = 5;  // odd sizes: rows are not a power of two apart

class PngFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG);
        // The software renderer draws straight into this surface's memory, so drawn() can read the
        // result from target->pixels with no window or display.
        target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
    }
    void TearDown() override {
        // The renderer goes before the surface it draws into.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
        IMG_Quit();
        SDL_Quit();
    }

    // Every pixel different, alpha too: a mix-up of channels or rows shows.
    static SDL_Surface* pattern(Uint32 format) {
        // The pixels are first made as ARGB8888, since the loop writes whole Uint32 values, and
        // only then converted to the format asked for. Uint8 wraps what is too big: at x=6, y=4
        // blue is 11*24+90 = 354, stored as 98, beside red 187, green 163 and alpha 99. Red alone
        // tells the columns apart and green the rows. The caller frees the surface returned.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    SDL_MapRGBA(s->format, Uint8(30 * x + 7), Uint8(40 * y + 3),
                                Uint8(11 * x * y + 90), Uint8(255 - 20 * x - 9 * y));
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, format, 0);
        SDL_FreeSurface(s);
        return converted;
    }

    // The texture drawn over the whole target as it is (no blending), read back.
    std::vector<Uint32> drawn(SDL_Texture* texture) {
        // Without blending the texture's alpha is copied as it is, so the comparison covers alpha
        // too. The clear keeps the pixels of an earlier call from passing for this one's.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        // SDL may batch render commands; the flush makes sure they have reached the target before
        // its memory is read.
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const Uint32*>(target->pixels);
        // One run of kW * kH values covers the picture because a row is 7 * 4 = 28 bytes, with no
        // padding between rows.
        return std::vector<Uint32>(p, p + kW * kH);
    }

    test_support::TempDir dir;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(PngFileTest, PicturesLoadWithTheirPixelsAsSdlImageGivesThem) {
    struct Case {
        const char* name;
        Uint32 format;   // what the file is saved from: RGB24 gives an RGB file
        int leastAlpha;  // the pattern's corner pixel; 255 without alpha
    } const cases[] = {{"with alpha", SDL_PIXELFORMAT_ARGB8888, 255 - 20 * (kW - 1) - 9 * (kH - 1)},
                       {"opaque", SDL_PIXELFORMAT_RGB24, 255}};
    for (const Case& c : cases) {
        SDL_Surface* s = pattern(c.format);
        const std::string path = dir.file(std::string(c.name) + ".png");
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);

        SDL_Surface* decoded = IMG_Load(path.c_str());
        ASSERT_NE(decoded, nullptr);
        // SDL picks this texture's format from the decoded surface, and the direct loader is held
        // to the same choice below.
        SDL_Texture* expected = SDL_CreateTextureFromSurface(renderer, decoded);
        SDL_FreeSurface(decoded);
        int w = 0, h = 0;
        SDL_Texture* direct = host::loadPngTexture(renderer, path, w, h);
        ASSERT_NE(direct, nullptr) << c.name;
        EXPECT_EQ(w, kW);
        EXPECT_EQ(h, kH);
        Uint32 want = 0, got = 0;
        SDL_QueryTexture(expected, &want, nullptr, nullptr, nullptr);
        SDL_QueryTexture(direct, &got, nullptr, nullptr, nullptr);
        // Compared as names, so a failure prints readable formats rather than numbers.
        EXPECT_EQ(SDL_GetPixelFormatName(got), std::string(SDL_GetPixelFormatName(want))) << c.name;
        EXPECT_EQ(drawn(direct), drawn(expected)) << c.name;
        SDL_DestroyTexture(direct);
        SDL_DestroyTexture(expected);
        // Alpha falls to the right and downwards, so the least is in the last corner: 255 - 120 -
        // 36 = 99.
        EXPECT_EQ(host::pngLeastAlpha(path), c.leastAlpha) << c.name;
    }
}

TEST_F(PngFileTest, OtherFilesAreLeftToSdlImage) {
    // A paletted picture and a file that is no PNG: no texture, nothing held.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 8, SDL_PIXELFORMAT_INDEX8);
    const std::string paletted = dir.file("paletted.png"), broken = dir.file("broken.png");
    ASSERT_EQ(IMG_SavePNG(s, paletted.c_str()), 0);
    SDL_FreeSurface(s);
    SDL_RWops* out = SDL_RWFromFile(broken.c_str(), "wb");
    // The PNG signature is right and what follows is not, so looking at the first eight bytes is
    // not enough to refuse this file. The size less one leaves out the string's closing zero.
    const char kNotAPicture[] = "\x89PNG\r\n\x1a\nnot a picture at all";
    SDL_RWwrite(out, kNotAPicture, 1, sizeof kNotAPicture - 1);
    SDL_RWclose(out);
    int w = 0, h = 0;
    EXPECT_EQ(host::loadPngTexture(renderer, paletted, w, h), nullptr);
    EXPECT_EQ(host::loadPngTexture(renderer, broken, w, h), nullptr);
    EXPECT_EQ(host::loadPngTexture(renderer, dir.file("missing.png"), w, h), nullptr);
    // Alpha runs from 0 to 255, so -1 cannot be mistaken for a real answer.
    for (const std::string& path : {paletted, broken, dir.file("missing.png")})
        EXPECT_EQ(host::pngLeastAlpha(path), -1) << path;
}

TEST_F(PngFileTest, AScreenshotReadsBackUnchanged) {
    SDL_Surface* shot = pattern(SDL_PIXELFORMAT_ARGB8888);
    const std::string path = dir.file("shot.png");
    std::string error;
    ASSERT_TRUE(host::savePng(shot, path, error)) << error;
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    // The loaded surface may have another channel order, so it is brought to the pattern's format
    // before whole pixels are compared.
    SDL_Surface* same = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            EXPECT_EQ(static_cast<Uint32*>(same->pixels)[y * same->pitch / 4 + x],
                      static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x])
                << x << "," << y;
    SDL_FreeSurface(same);
    SDL_FreeSurface(back);

    // A folder that does not exist makes the save fail, and the message has to carry the path.
    EXPECT_FALSE(host::savePng(shot, dir.file("no/such/folder/shot.png"), error));
    EXPECT_NE(error.find("no/such/folder"), std::string::npos) << error;
    SDL_FreeSurface(shot);
}

}  // namespace
