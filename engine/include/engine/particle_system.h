#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"
#include "engine/value.h"

namespace engine {

// A point emitter simulated on the game thread and drawn as one quad per
// particle. Built from the usual particle-designer dictionary (a plist file or
// an in-memory ValueMap): maxParticles, duration (-1 forever), emitterType
// (0 gravity, 1 radius), angle(+Variance), speed(+Variance), gravityx/y,
// radialAcceleration(+Variance), tangentialAcceleration(+Variance),
// maxRadius(+Variance), minRadius, rotatePerSecond(+Variance),
// particleLifespan(+Variance), startParticleSize(+Variance),
// finishParticleSize(+Variance; -1 keeps the start size),
// rotationStart/End(+Variance), startColor*/finishColor* (Red, Green, Blue,
// Alpha and their Variance), sourcePositionVariancex/y, blendFuncSource/
// Destination and textureFileName. Embedded texture data is ignored.
// The emission rate is maxParticles / particleLifespan.
//
// A new system is active: it emits as soon as it updates (its update runs
// once it is in a running scene).
class ParticleSystem : public Node {
public:
    enum class EmitterMode { GRAVITY, RADIUS };
    // FREE: particles stay where they were emitted in the world when the
    // emitter moves. RELATIVE: they follow the emitter's parent. GROUPED: they
    // move with the emitter.
    enum class PositionType { FREE, RELATIVE, GROUPED };
    static constexpr float kDurationInfinity = -1;
    static constexpr float kStartSizeEqualToEndSize = -1;

    struct Particle {
        Vec2 pos;       // offset from the emitter, in its space
        Vec2 startPos;  // emitter position at emission (world or parent space)
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // Gravity mode.
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // Radius mode.
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    // A missing or empty file logs and gives a system with no particles, so a
    // missing asset shows nothing rather than failing its caller.
    static ParticleSystem* create(const std::string& plistFile);
    // `name`: the plist the dictionary was read from, for its picture and its name.
    static ParticleSystem* create(const ValueMap& dictionary, const std::string& name = "");
    static ParticleSystem* createWithTotalParticles(int total);
    bool initWithDictionary(const ValueMap& dictionary, const std::string& name);
    bool initWithTotalParticles(int total);

    const char* getClassName() const override { return "ParticleSystem"; }
    std::string getDisplayFrameName() const override { return fileName_; }

    // Starts emitting from the beginning of the duration; live particles vanish.
    void resetSystem();
    // Stops emitting; live particles play out.
    void stopSystem();
    bool isActive() const { return active_; }
    // Whether no further particle fits.
    bool isFull() const { return static_cast<int>(particles_.size()) >= totalParticles_; }

    int getTotalParticles() const { return totalParticles_; }
    void setTotalParticles(int total);
    int getParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& getParticles() const { return particles_; }
    // Where particle i is now, in world space.
    Vec2 getParticleWorldPosition(std::size_t i) const;

    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setPositionType(PositionType t) { positionType_ = t; }
    PositionType getPositionType() const { return positionType_; }
    void setEmitterMode(EmitterMode m) { mode_ = m; }
    EmitterMode getEmitterMode() const { return mode_; }

    void setDuration(float d) { duration_ = d; }
    float getDuration() const { return duration_; }
    void setEmissionRate(float r) { emissionRate_ = r; }
    float getEmissionRate() const { return emissionRate_; }
    void setAngle(float a) { angle_ = a; }
    float getAngle() const { return angle_; }
    void setAngleVar(float v) { angleVar_ = v; }
    float getAngleVar() const { return angleVar_; }
    void setSpeed(float s) { speed_ = s; }
    float getSpeed() const { return speed_; }
    void setSpeedVar(float v) { speedVar_ = v; }
    float getSpeedVar() const { return speedVar_; }
    void setGravity(const Vec2& g) { gravity_ = g; }
    const Vec2& getGravity() const { return gravity_; }
    void setRadialAccel(float a) { radialAccel_ = a; }
    void setTangentialAccel(float a) { tangentialAccel_ = a; }
    void setLife(float l) { life_ = l; }
    float getLife() const { return life_; }
    void setLifeVar(float v) { lifeVar_ = v; }
    void setStartSize(float s) { startSize_ = s; }
    float getStartSize() const { return startSize_; }
    void setStartSizeVar(float v) { startSizeVar_ = v; }
    void setEndSize(float s) { endSize_ = s; }
    float getEndSize() const { return endSize_; }
    void setEndSizeVar(float v) { endSizeVar_ = v; }
    void setStartColor(const Color4F& c) { startColor_ = c; }
    const Color4F& getStartColor() const { return startColor_; }
    void setStartColorVar(const Color4F& c) { startColorVar_ = c; }
    void setEndColor(const Color4F& c) { endColor_ = c; }
    const Color4F& getEndColor() const { return endColor_; }
    void setEndColorVar(const Color4F& c) { endColorVar_ = c; }
    void setPosVar(const Vec2& v) { posVar_ = v; }
    const Vec2& getPosVar() const { return posVar_; }
    void setTextureFile(const std::string& file) { textureFile_ = file; }
    const std::string& getTextureFile() const { return textureFile_; }
    // Kept for the host's blending (GL enum values as the file gives them).
    int getBlendSource() const { return blendSrc_; }
    int getBlendDestination() const { return blendDst_; }
    void setBlendFunc(int src, int dst) {
        blendSrc_ = src;
        blendDst_ = dst;
    }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void emit(int count);
    void initParticle(Particle& p);
    bool step(Particle& p, float dt);
    Vec2 emitterReference() const;
    // Maps a particle's start reference into this node's space, so a particle
    // left behind by a moving emitter is drawn where it was emitted.
    AffineTransform referenceToNode() const;
    // `refNowInNode`: the emitter's reference now, through `toNode` (the same for every particle).
    Vec2 localPosition(const Particle& p, const AffineTransform& toNode,
                       const Vec2& refNowInNode) const;
    Texture2D* texture() const;

    std::string fileName_;
    std::vector<Particle> particles_;
    int totalParticles_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
    PositionType positionType_ = PositionType::FREE;
    EmitterMode mode_ = EmitterMode::GRAVITY;

    float duration_ = kDurationInfinity;
    float emissionRate_ = 0;
    float angle_ = 0, angleVar_ = 0;
    float speed_ = 0, speedVar_ = 0;
    Vec2 gravity_;
    float radialAccel_ = 0, radialAccelVar_ = 0;
    float tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;
    float life_ = 1, lifeVar_ = 0;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    Color4F startColor_, startColorVar_{0, 0, 0, 0}, endColor_, endColorVar_{0, 0, 0, 0};
    Vec2 posVar_;
    std::string textureFile_;
    int blendSrc_ = 1, blendDst_ = 0x0303;  // one, one-minus-source-alpha
};

using ParticleSystemQuad = ParticleSystem;

}  // namespace engine
