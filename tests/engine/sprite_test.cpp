/*
 * Checks how pictures get from disk to the screen: image files become cached textures, plist
 * sheets become named frames on those textures, and sprites built from either turn into textured
 * quads. The tests write small PNGs and plists into the fixture's asset and writable folders, load
 * them through the two shared caches, then read back sizes, rectangles and the draw commands a
 * render gives. Files have to be written before the call that loads them, and a sheet has to be
 * added before its frames are asked for by name.
 */
#include "engine/sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/actions_instant.h"
#include "picture_fixture.h"

using namespace engine;
using picture_test::frameEntry;

namespace {

class SpriteTest : public picture_test::PictureTest {};

// Positions and uvs come out of float arithmetic, so they are compared within a thousandth of a
// unit and not for exact equality.
bool near(const Vec2& a, const Vec2& b) { return a.equalsWithin(b, 1e-3f); }

// The four corners of a drawn quad (bl, br, tl, tr) as uvs or positions.
std::vector<Vec2> uvsOf(const DrawCommand& c) {
    // The order of the mesh's vertices is kept, because the flip test matches corners by index.
    std::vector<Vec2> out;
    for (const Vertex& v : c.mesh.vertices) out.push_back(v.uv);
    return out;
}

TEST_F(SpriteTest, TextureCacheLoadsOnceAndReportsMissingFiles) {
    writePng(assets() + "box.png", 40, 30);
    // This file exists but holds no image, so it fails while being decoded, whereas "missing.png"
    // further down fails while being found.
    picture_test::writeText(assets() + "notes.png", "not a picture");
    TextureCache* cache = TextureCache::getInstance();

    Texture2D* box = cache->addImage("box.png");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getContentSize(), Size(40, 30));
    // Pointers are compared, not contents: a second request has to give back the same object. The
    // short name and the full path also have to lead to that one object.
    EXPECT_EQ(cache->addImage("box.png"), box);
    EXPECT_EQ(cache->getTextureForKey("box.png"), box);
    EXPECT_EQ(cache->getTextureForKey(assets() + "box.png"), box);
    // A path already loaded is answered from memory, its file not checked again.
    std::filesystem::remove(assets() + "box.png");
    EXPECT_EQ(cache->addImage(assets() + "box.png"), box);

    EXPECT_EQ(cache->addImage("missing.png"), nullptr);
    EXPECT_TRUE(logContains("missing.png"));
    EXPECT_EQ(cache->addImage("notes.png"), nullptr);
    // One entry stands for "box.png" under both of its spellings, and neither failed load has left
    // an empty entry behind.
    EXPECT_EQ(cache->size(), 1u);

    // Removal is by texture pointer, yet the lookup by name has to miss afterwards. From here on
    // box is not used again, since the cache no longer vouches for it.
    cache->removeTexture(box);
    EXPECT_EQ(cache->getTextureForKey("box.png"), nullptr);
}

TEST_F(SpriteTest, TextureCacheKeepsTheEncryptionKeyParts) {
    TextureCache* cache = TextureCache::getInstance();
    // Four different values, so a part stored under the wrong index would show up in the
    // comparison.
    const uint32_t parts[4] = {0xdeadbeef, 0x01234567, 0x89abcdef, 0xfeedf00d};
    for (int i = 0; i < 4; ++i) cache->setEncryptionKeyPart(i, parts[i]);
    cache->setEncryptionKeyPart(4, 7);  // out of range: ignored
    // Read back after the write to index 4, which also proves that the ignored write did not spill
    // over into one of the valid slots 0 to 3.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cache->getEncryptionKeyPart(i), parts[i]);
    // An index out of range reads as zero instead of touching memory outside the parts.
    EXPECT_EQ(cache->getEncryptionKeyPart(-1), 0u);
}

// A frame in a loaded sheet, a loose file on the search path and a download
// in the writable folder, all named "dish.png".
TEST_F(SpriteTest, CreatePathsPreferFrameThenSearchPathThenWritable) {
    // Each source gets a picture of its own size (frame 30x20, search path 64x64, writable 10x10),
    // so the content size alone tells which one a sprite was made from.
    writeSheet("food.plist", frameEntry("dish.png", "{{0,0},{30,20}}", "{0,0}", false, "{30,20}"));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("food.plist"));
    writePng(assets() + "dish.png", 64, 64);
    writePng(writable() + "dish.png", 10, 10);
    // This name exists in the writable folder alone, so it can be found there once the search path
    // has failed.
    writePng(writable() + "pack.png", 12, 14);

    Sprite* fromFrame = Sprite::createWithSpriteFrameName("dish.png");
    ASSERT_TRUE(fromFrame);
    EXPECT_EQ(fromFrame->getContentSize(), Size(30, 20));
    EXPECT_EQ(fromFrame->getTexture()->getPath(), assets() + "sheet.png");

    // The size 64x64 rules out both rivals: create by file name does not pick up the loaded frame
    // of that name, and the search path wins over the writable folder's 10x10 picture.
    Sprite* fromFile = Sprite::create("dish.png");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->getContentSize(), Size(64, 64));

    Sprite* fromDownload = Sprite::create("pack.png");
    ASSERT_TRUE(fromDownload);
    EXPECT_EQ(fromDownload->getContentSize(), Size(12, 14));
    EXPECT_EQ(fromDownload->getDisplayFrameName(), "pack.png");

    // A name that cannot be resolved gives a null sprite, not an empty one, so callers have to
    // test the result before using it.
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nowhere.png"), nullptr);
    EXPECT_TRUE(logContains("nowhere.png"));
}

TEST_F(SpriteTest, SheetFramesHaveThePlistSizes) {
    writeSheet("sheet.plist",
               frameEntry("plain.png", "{{0,0},{30,40}}", "{0,0}", false, "{30,40}") +
                   frameEntry("turned.png", "{{100,0},{30,40}}", "{0,0}", true, "{30,40}") +
                   frameEntry("trimmed.png", "{{0,50},{30,40}}", "{2,-3}", false, "{40,50}"));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sheet.plist"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));

    SpriteFrame* turned = cache->getSpriteFrameByName("turned.png");
    ASSERT_TRUE(turned);
    EXPECT_TRUE(turned->isRotated());
    // The rectangle of a turned frame keeps its upright size, 30 wide and 40 high, though the area
    // it covers in the texture is 40 wide and 30 high. Code that reads pixels has to swap the two
    // sides when isRotated is true.
    EXPECT_EQ(turned->getRect(), Rect(100, 0, 30, 40));
    EXPECT_EQ(Sprite::createWithSpriteFrame(turned)->getContentSize(), Size(30, 40));

    // A trimmed frame's sprite has the original size; the quad sits at its offset.
    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
    EXPECT_EQ(trimmed->getContentSize(), Size(40, 50));
    // The trimmed picture is centred in the original size and then moved by the plist offset: x is
    // (40 - 30) / 2 + 2 = 7 and y is (50 - 40) / 2 - 3 = 2.
    EXPECT_EQ(trimmed->getQuadRect(), Rect(7, 2, 30, 40));

    cache->removeSpriteFramesFromFile("sheet.plist");
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));
    EXPECT_EQ(cache->getSpriteFrameByName("plain.png"), nullptr);
}

// Removing a sheet forgets its frames and its texture, but not a name a later
// sheet took over nor a texture another sheet still uses; a sprite showing a
// removed frame keeps drawing it, and the sheet added again resolves anew.
TEST_F(SpriteTest, RemovingASheetLeavesWhatOthersHold) {
    writePng(assets() + "one.png", 64, 64);
    writePng(assets() + "two.png", 64, 64);
    const std::string one = "<key>textureFileName</key><string>one.png</string>";
    const std::string two = "<key>textureFileName</key><string>two.png</string>";
    // Builds a plist whose metadata names its texture outright, so that two sheets can be pointed
    // at one image, as "one.plist" and "also_one.plist" are.
    auto sheet = [](const std::string& frames, const std::string& texture) {
        return picture_test::sheetPlist(frames, "<key>format</key><integer>2</integer>" + texture);
    };
    picture_test::writeText(
        assets() + "one.plist",
        sheet(frameEntry("own.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}") +
                  frameEntry("shared.png", "{{8,0},{8,8}}", "{0,0}", false, "{8,8}"),
              one));
    // Both sheets define "shared.png" but at different places, (8,0) in the first and (0,8) in the
    // second, so the rectangle shows whose frame the cache is holding.
    picture_test::writeText(
        assets() + "two.plist",
        sheet(frameEntry("shared.png", "{{0,8},{8,8}}", "{0,0}", false, "{8,8}"), two));
    picture_test::writeText(
        assets() + "also_one.plist",
        sheet(frameEntry("other.png", "{{16,0},{8,8}}", "{0,0}", false, "{8,8}"), one));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    TextureCache* textures = TextureCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("one.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("two.plist"));  // takes "shared.png" over
    Sprite* showing = Sprite::createWithSpriteFrameName("own.png");
    ASSERT_TRUE(showing);
    // Holds the sprite across the removal and the render; the release further down gives this
    // reference back.
    showing->retain();

    // The older sheet is removed after the newer one took "shared.png" over. Dropping names
    // blindly from the plist would delete the newer sheet's frame too, so ownership of a name has
    // to be checked first.
    cache->removeSpriteFramesFromFile("one.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("own.png"), nullptr);
    ASSERT_TRUE(cache->getSpriteFrameByName("shared.png"));
    EXPECT_EQ(cache->getSpriteFrameByName("shared.png")->getRect(), Rect(0, 8, 8, 8));
    // The cache has let go of the first texture because no loaded sheet uses it now, while the
    // second sheet's texture has to stay.
    EXPECT_EQ(textures->getTextureForKey(assets() + "one.png"), nullptr);
    EXPECT_TRUE(textures->getTextureForKey(assets() + "two.png"));
    const auto drawn = render(showing);
    ASSERT_EQ(drawn.size(), 1u);
    // The cache no longer knows this texture, yet the sprite still draws from it: a sprite's
    // picture does not depend on the cache entry living on.
    EXPECT_EQ(drawn[0].mesh.texture, assets() + "one.png");
    showing->release();

    // Two sheets on one texture: the texture stays while the other is loaded.
    ASSERT_TRUE(cache->addSpriteFramesWithFile("one.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("also_one.plist"));
    // The removed name resolves again, so the earlier removal left no mark that would make a
    // second load of the same sheet a no-op.
    EXPECT_TRUE(cache->getSpriteFrameByName("own.png"));
    cache->removeSpriteFramesFromFile("also_one.plist");
    EXPECT_EQ(cache->getSpriteFrameByName("other.png"), nullptr);
    // "one.plist" is still loaded and draws from this image, so removing the other sheet must not
    // take the texture away.
    EXPECT_TRUE(textures->getTextureForKey(assets() + "one.png"));
    EXPECT_TRUE(cache->getSpriteFrameByName("own.png"));
}

TEST_F(SpriteTest, SheetFormatsZeroAndThreeAndAliases) {
    // The older plist below names no texture, so the image is found by swapping the plist's
    // extension: "old.plist" leads to "old.png".
    writePng(assets() + "old.png", 128, 128);
    picture_test::writeText(
        assets() + "old.plist",
        picture_test::sheetPlist(
            "<key>a.png</key><dict><key>x</key><integer>4</integer><key>y</key>"
            "<integer>8</integer><key>width</key><integer>16</integer><key>height</key>"
            "<integer>12</integer><key>originalWidth</key><integer>20</integer>"
            "<key>originalHeight</key><integer>-14</integer></dict>",
            "<key>format</key><integer>0</integer>"));  // texture named after the plist
    // The sheet and its image sit in a subfolder, while the plist says just "new.png"; the name
    // has to be resolved against the plist's own folder and not against the asset root.
    writePng(assets() + "sub/new.png", 128, 128);
    picture_test::writeText(
        assets() + "sub/new.plist",
        picture_test::sheetPlist(
            "<key>b.png</key><dict><key>textureRect</key><string>{{1,2},{10,11}}</string>"
            "<key>spriteOffset</key><string>{0,0}</string><key>textureRotated</key><true/>"
            "<key>spriteSourceSize</key><string>{12,13}</string><key>aliases</key>"
            "<array><string>b_alias.png</string></array></dict>",
            "<key>format</key><integer>3</integer>"
            "<key>realTextureFileName</key><string>new.png</string>"));
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("old.plist"));
    ASSERT_TRUE(cache->addSpriteFramesWithFile("sub/new.plist"));

    SpriteFrame* a = cache->getSpriteFrameByName("a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->getRect(), Rect(4, 8, 16, 12));
    // The plist gives an original height of -14, and the frame reports 14: in this format the sign
    // of the original size is dropped.
    EXPECT_EQ(a->getOriginalSize(), Size(20, 14));
    EXPECT_EQ(a->getTexture()->getPath(), assets() + "old.png");

    // An alias is looked up like a frame name and gives the full data of "b.png", rotation and
    // original size included.
    SpriteFrame* alias = cache->getSpriteFrameByName("b_alias.png");
    ASSERT_TRUE(alias);
    EXPECT_TRUE(alias->isRotated());
    EXPECT_EQ(alias->getRect(), Rect(1, 2, 10, 11));
    EXPECT_EQ(alias->getOriginalSize(), Size(12, 13));
    EXPECT_EQ(alias->getTexture()->getPath(), assets() + "sub/new.png");
}

TEST_F(SpriteTest, BadSheetsAddNothing) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Cut off in the middle of the document, so parsing fails before there is a frame to read.
    picture_test::writeText(assets() + "broken.plist", "<plist><dict><key>frames</key>");
    // Well-formed, with a valid frame, but the image it names does not exist. The sheet has to be
    // refused as a whole, since its frames would have nothing to draw from.
    picture_test::writeText(
        assets() + "notexture.plist",
        picture_test::sheetPlist(frameEntry("x.png", "{{0,0},{1,1}}", "{0,0}", false, "{1,1}"),
                                 "<key>format</key><integer>2</integer>"
                                 "<key>textureFileName</key><string>gone.png</string>"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("broken.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("notexture.plist"));
    EXPECT_FALSE(cache->addSpriteFramesWithFile("absent.plist"));
    // Loading is all or nothing when the sheet itself fails: "x.png" was readable but must not be
    // left in the cache.
    EXPECT_EQ(cache->size(), 0u);
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("notexture.plist"));

    // One malformed frame is skipped; the others load.
    writeSheet("mixed.plist", frameEntry("good.png", "{{0,0},{5,6}}", "{0,0}", false, "{5,6}") +
                                  frameEntry("bad.png", "{{0,0},{five}}", "{0,0}", false, "{5,6}"));
    // A bad frame does not fail its sheet: the call still reports success, and the log is where
    // the skipped name can be found.
    EXPECT_TRUE(cache->addSpriteFramesWithFile("mixed.plist"));
    EXPECT_TRUE(cache->getSpriteFrameByName("good.png"));
    EXPECT_FALSE(cache->getSpriteFrameByName("bad.png"));
    EXPECT_TRUE(logContains("bad.png"));
}

// A frame's geometry strings as sheets write them (signs, spaces, fractions,
// exponents) give their numbers; one with a number too few or too many, a
// negative size, or a word in place of a number leaves the frame out.
TEST_F(SpriteTest, FrameGeometryStringsParseOrLeaveTheFrameOut) {
    struct Case {
        const char* rect;
        const char* offset;
        std::optional<Rect> read;  // nullopt: the frame is left out
        // Compared only where read holds a rectangle; the rejected cases leave it at its default.
        Vec2 offsetRead;
    };
    // A negative origin is accepted, as in the second case with y = -2, whereas a negative size
    // such as {3,-4} is refused. A sign may lead a number once, so "+1" is read and "+-1" is not,
    // and "inf" does not count as a number.
    const Case cases[] = {
        {"{{0,0},{30,40}}", "{0,0}", Rect(0, 0, 30, 40), {0, 0}},
        {"{{1.5,-2},{30.25,40}}", "{-2.25,3}", Rect(1.5f, -2, 30.25f, 40), {-2.25f, 3}},
        {"{ { 1 , 2 } , { 3 , 4 } }", "{ 1 ,\t2 }", Rect(1, 2, 3, 4), {1, 2}},
        {"{{+1,2},{3,+4}}", "{+0.5,-.5}", Rect(1, 2, 3, 4), {0.5f, -0.5f}},
        {"{{1e1,2E0},{3,4}}", "{0,0}", Rect(10, 2, 3, 4), {0, 0}},
        {"{{1,2},{3}}", "{0,0}", std::nullopt, {}},
        {"{{1,2},{3,4,5}}", "{0,0}", std::nullopt, {}},
        {"{{1,2},{3,-4}}", "{0,0}", std::nullopt, {}},
        {"{{1,2},{3,inf}}", "{0,0}", std::nullopt, {}},
        {"{{1,x},{3,4}}", "{0,0}", std::nullopt, {}},
        {"{{+-1,2},{3,4}}", "{0,0}", std::nullopt, {}},
        {"{{1,2},{3,4}}", "{1}", std::nullopt, {}},
        {"{{1,2},{3,4}}", "{1,2,3}", std::nullopt, {}},
    };
    // All cases go into one sheet, named "f0.png", "f1.png" and so on by index, so rejected frames
    // sit beside good ones and must not disturb them.
    std::string frames;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        frames += frameEntry("f" + std::to_string(i) + ".png", cases[i].rect, cases[i].offset,
                             false, "{40,50}");
    writeSheet("geometry.plist", frames);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("geometry.plist"));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SpriteFrame* frame = cache->getSpriteFrameByName("f" + std::to_string(i) + ".png");
        if (!c.read) {
            // A rejected frame has to be absent altogether, not present with zeros in it; the
            // streamed strings tell which case failed.
            EXPECT_EQ(frame, nullptr) << c.rect << " " << c.offset;
            continue;
        }
        ASSERT_TRUE(frame) << c.rect << " " << c.offset;
        EXPECT_EQ(frame->getRect(), *c.read) << c.rect;
        EXPECT_TRUE(near(frame->getOffset(), c.offsetRead)) << c.offset;
    }
}

TEST_F(SpriteTest, PictureChangesInPlaceAndKeepsItOnBadNames) {
    writePng(assets() + "small.png", 10, 10);
    writePng(assets() + "wide.png", 50, 20);
    Sprite* s = Sprite::create("small.png");
    ASSERT_TRUE(s);

    // Changing the texture by file name also resets the shown area to the whole new picture, which
    // is why the content size follows it from 10x10 to 50x20.
    s->setTexture("wide.png");
    EXPECT_EQ(s->getContentSize(), Size(50, 20));
    EXPECT_EQ(s->getDisplayFrameName(), "wide.png");

    // Neither name exists. Both setters have to leave the sprite as it was, so the checks after
    // them still find the wide picture.
    s->setTexture("gone.png");
    s->setSpriteFrame("gone_frame.png");
    EXPECT_EQ(s->getContentSize(), Size(50, 20));
    EXPECT_EQ(s->getDisplayFrameName(), "wide.png");

    // A frame taken from one sprite shows the same picture on another.
    Sprite* other = Sprite::create();
    // The frame comes from a sprite made from a plain file, so a frame can be handed on without a
    // sheet or a frame cache entry behind it.
    other->setSpriteFrame(s->getSpriteFrame());
    EXPECT_EQ(other->getTexture(), s->getTexture());
    EXPECT_EQ(other->getContentSize(), Size(50, 20));
    EXPECT_EQ(other->getDisplayFrameName(), "wide.png");

    // Choosing part of the texture makes that part's size the sprite's content size.
    s->setTextureRect(Rect(5, 5, 20, 10));
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
}

TEST_F(SpriteTest, FlipSwapsUvs) {
    writeSheet("flip.plist",
               frameEntry("up.png", "{{10,20},{30,40}}", "{0,0}", false, "{30,40}") +
                   frameEntry("turned.png", "{{100,0},{30,40}}", "{0,0}", true, "{30,40}"));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("flip.plist"));

    struct Case {
        const char* frame;
        bool flipX, flipY;
        // Uvs are in texture pixels, not in the range 0 to 1, and y grows downwards: the rectangle
        // {{10,20},{30,40}} has its bottom edge at 20 + 40 = 60.
        std::vector<Vec2> uvs;  // bl, br, tl, tr
    };
    // For an upright frame a horizontal flip swaps x, 10 with 40. For the turned one it swaps y, 0
    // with 30, because the picture's horizontal axis runs down the texture there. Flipping along
    // the stored axis instead would turn a left-right flip into an upside-down one.
    const Case cases[] = {
        {"up.png", false, false, {{10, 60}, {40, 60}, {10, 20}, {40, 20}}},
        {"up.png", true, false, {{40, 60}, {10, 60}, {40, 20}, {10, 20}}},
        {"up.png", false, true, {{10, 20}, {40, 20}, {10, 60}, {40, 60}}},
        {"up.png", true, true, {{40, 20}, {10, 20}, {40, 60}, {10, 60}}},
        // Stored turned clockwise: the upright bottom-left is the region's top-left.
        {"turned.png", false, false, {{100, 0}, {100, 30}, {140, 0}, {140, 30}}},
        {"turned.png", true, false, {{100, 30}, {100, 0}, {140, 30}, {140, 0}}},
    };
    // The flip actions reach the sprite through the node's flip hooks.
    Sprite* byAction = Sprite::createWithSpriteFrameName("up.png");
    // No action manager runs this action, so the test holds the reference itself and drives the
    // start and the step by hand.
    RefPtr<FlipX> flip(FlipX::create(true));
    flip->startWithTarget(byAction);
    flip->step(0);
    EXPECT_TRUE(byAction->isFlippedX());

    for (const Case& c : cases) {
        // A fresh sprite for each case, so the flips of one case cannot carry over into the next.
        Sprite* s = Sprite::createWithSpriteFrameName(c.frame);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        EXPECT_EQ(s->isFlippedX(), c.flipX);
        auto cmds = render(s);
        ASSERT_EQ(cmds.size(), 1u);
        auto uvs = uvsOf(cmds[0]);
        ASSERT_EQ(uvs.size(), 4u);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(near(uvs[i], c.uvs[i]))
                << c.frame << " flip " << c.flipX << c.flipY << " corner " << i << ": " << uvs[i].x
                << "," << uvs[i].y;
    }
}

TEST_F(SpriteTest, DrawEmitsAQuadWithDisplayedColourAndOpacity) {
    writePng(assets() + "tile.png", 20, 10);
    Sprite* s = Sprite::create("tile.png");
    // With the anchor in the middle, a 20x10 picture at (100,50) reaches from 90 to 110 across and
    // from 45 to 55 up.
    s->setPosition(100, 50);  // anchored at its centre
    s->setColor(Color3B(255, 128, 0));
    s->setOpacity(90);

    auto cmds = render(s);
    ASSERT_EQ(cmds.size(), 1u);
    const MeshCommand& mesh = cmds[0].mesh;
    EXPECT_EQ(mesh.texture, assets() + "tile.png");
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Index 0 is the bottom-left corner and index 3 the top-right, so these two checks pin the
    // whole upright quad.
    EXPECT_TRUE(near(mesh.vertices[0].pos, Vec2(90, 45)));
    EXPECT_TRUE(near(mesh.vertices[3].pos, Vec2(110, 55)));
    // Opacity goes into alpha alone; the colour channels are not scaled by it. Scaled by 90/255,
    // the 128 would have come out near 45.
    for (const Vertex& v : mesh.vertices) EXPECT_EQ(v.color, Color4B(255, 128, 0, 90));

    // An empty sprite draws nothing.
    EXPECT_TRUE(render(Sprite::create()).empty());
}

}  // namespace
