#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/render.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"
#include "support/temp_dir.h"

namespace picture_test {

inline void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline void putBe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// The header of a PNG of the given size: all the engine reads of a picture.
inline std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    putBe32(out, 13);
    for (char c : std::string("IHDR")) out.push_back(uint8_t(c));
    putBe32(out, width);
    putBe32(out, height);
    out.insert(out.end(), {8, 6, 0, 0, 0});  // depth, RGBA, compression, filter, interlace
    putBe32(out, 0);                         // CRC: not checked by a size probe
    return out;
}

// A frames dict entry in the format 2 keys.
inline std::string frameEntry(const std::string& name, const std::string& frame,
                              const std::string& offset, bool rotated,
                              const std::string& sourceSize) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + frame +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
           (rotated ? "<true/>" : "<false/>") + "<key>sourceSize</key><string>" + sourceSize +
           "</string></dict>";
}

inline std::string sheetPlist(const std::string& framesXml, const std::string& metadataXml) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           framesXml + "</dict><key>metadata</key><dict>" + metadataXml + "</dict></dict></plist>";
}

// Every picture test gets its own asset folder (the only search path) and
// writable folder, and leaves the engine's caches and FileUtils as it found them.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        files = engine::FileUtils::getInstance();
        oldSearch = files->getSearchPaths();
        oldWritable = files->getWritablePath();
        files->setSearchPaths({assets()});
        files->setWritablePath(writable());
        clearCaches();
        engine::clearLogRing();
    }
    void TearDown() override {
        engine::ReleasePool::drain();  // what the director does after every frame
        clearCaches();
        files->setSearchPaths(oldSearch);
        files->setWritablePath(oldWritable);
    }
    static void clearCaches() {
        engine::AnimationCache::getInstance()->removeAll();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    std::string assets() const { return dir.file("assets/"); }
    std::string writable() const { return dir.file("writable/"); }
    void writePng(const std::string& absPath, uint32_t w, uint32_t h) const {
        writeBytes(absPath, pngHeader(w, h));
    }
    // A 256 x 256 sheet "sheet.png" with `framesXml` in the format 2 keys.
    void writeSheet(const std::string& plist, const std::string& framesXml) const {
        writePng(assets() + "sheet.png", 256, 256);
        writeText(assets() + plist,
                  sheetPlist(framesXml,
                             "<key>format</key><integer>2</integer>"
                             "<key>textureFileName</key><string>sheet.png</string>"));
    }

    // Draws a node tree with the identity transform and returns the commands.
    static std::vector<engine::DrawCommand> render(engine::Node* root) {
        engine::Renderer renderer;
        renderer.beginFrame();
        root->visit(renderer, engine::AffineTransform::IDENTITY);
        renderer.endFrame();
        const auto commands = renderer.commands();
        return {commands.begin(), commands.end()};
    }

    test_support::TempDir dir;
    engine::FileUtils* files = nullptr;
    std::vector<std::string> oldSearch;
    std::string oldWritable;
};

}  // namespace picture_test
