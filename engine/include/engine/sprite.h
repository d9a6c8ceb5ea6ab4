#pragma once

#include <string>

#include "engine/node.h"
#include "engine/sprite_frame.h"
#include "engine/texture.h"

namespace engine {

// A textured quad: a texture (or a sheet frame of one) drawn over the node's
// content size, tinted by the displayed colour and opacity. A sprite without a
// texture draws nothing.
class Sprite : public Node {
public:
    static Sprite* create();
    // By file name through the texture cache (FileUtils' search paths, then
    // the writable path). Null when no such picture exists.
    static Sprite* create(const std::string& file);
    // Null when the frame cache has no frame of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);

    // Changes the picture in place; the content size follows. A file that
    // cannot be loaded keeps the current picture.
    virtual void setTexture(const std::string& file);
    // The whole texture; null clears the picture.
    virtual void setTexture(Texture2D* texture);
    virtual Texture2D* getTexture() const { return texture_.get(); }

    // An unknown name logs and keeps the current picture.
    void setSpriteFrame(const std::string& name);
    virtual void setSpriteFrame(SpriteFrame* frame);
    // A new frame of what the sprite shows now, named like the sprite's picture.
    SpriteFrame* getSpriteFrame() const;

    // A part of the current texture, upright and untrimmed.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    void setFlippedX(bool flipped) override;
    void setFlippedY(bool flipped) override;
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // The frame name or file name the picture was made from.
    std::string getDisplayFrameName() const override { return pictureName_; }
    // The picture the sprite was made to show and that could not be found
    // (empty: none); the next picture it is given clears it. It draws
    // nothing, or a stand-in, where a person looks for that picture.
    void setMissingPicture(const std::string& name) { missingPicture_ = name; }
    const std::string& getMissingPicture() const { return missingPicture_; }
    const char* getClassName() const override { return "Sprite"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // Where the quad lies in the node's space (the trimmed picture inside the
    // content size) and which texture pixel a point of it shows, flips
    // included. Progress timers cut their meshes from these.
    Rect getQuadRect() const;
    Vec2 texturePixelAt(const Vec2& local) const;
    Color4B getDrawColor() const;

protected:
    // Every picture change ends here.
    void applyPicture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                      const Size& untrimmedSize, const std::string& name);
    // Called after the picture changed; a sprite takes the picture's size.
    virtual void onPictureChanged();

    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 frameOffset_;
    Size untrimmedSize_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    std::string pictureName_;
    std::string missingPicture_;
};

}  // namespace engine
