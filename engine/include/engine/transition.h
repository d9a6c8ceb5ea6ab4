#pragma once

#include "engine/geometry.h"
#include "engine/scene.h"

namespace engine {

// A scene that plays between the running scene (out) and a new one (in).
// The director runs it like a scene: on entering, the out scene gets
// onExitTransitionDidStart and the in scene onEnter; touches are off while it
// runs; when it finishes the director switches to the in scene, the out scene
// gets onExit (and cleanup) and the in scene onEnterTransitionDidFinish.
class TransitionScene : public Scene {
public:
    const char* getClassName() const override { return "TransitionScene"; }
    bool initWithDuration(float duration, Scene* scene);
    float getDuration() const { return duration_; }
    Scene* getInScene() const { return in_; }
    Scene* getOutScene() const { return out_; }
    float getElapsed() const { return elapsed_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    // Called when the transition is over: hands the in scene to the director.
    void finish();

protected:
    TransitionScene() = default;
    ~TransitionScene() override;
    // Progress p in [0, 1] each frame.
    virtual void onProgress(float) {}

    Scene* in_ = nullptr;
    Scene* out_ = nullptr;
    float duration_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
    bool inSceneOnTop_ = true;
    bool sendCleanupToOut_ = false;
};

// Fades the out scene to a colour in the first half, then the in scene from
// that colour in the second half.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    const char* getClassName() const override { return "TransitionFade"; }
    bool initWithDuration(float duration, Scene* scene, const Color3B& color);
    using TransitionScene::init;
    bool init(float duration, Scene* scene, const Color3B& color) {
        return initWithDuration(duration, scene, color);
    }
    const Color3B& getFadeColor() const { return color_; }
    // Current opacity of the colour overlay (0-255).
    uint8_t getOverlayOpacity() const { return overlay_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    TransitionFade() = default;
    void onProgress(float p) override;
    template <class T, class... Args>
    friend T* makeAutoreleased(Args&&... args);

    Color3B color_ = Color3B::BLACK;
    uint8_t overlay_ = 0;
};

}  // namespace engine
