/*
 * Turns a dictionary of settings into an emitter, spawns particles scattered around those
 * settings, moves them as time passes and draws them as quads. Dict checks the numbers on their
 * way into initWithDictionary; from then on update emits into particles_, lets step age and move
 * each particle and erases the dead, and draw reads the same vector. A particle keeps the
 * emitter's place at its birth in startPos; emitterReference, referenceToNode and localPosition
 * together turn that into a drawing position, so the three must agree on what positionType_ means.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "create_with.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render.h"

namespace engine {
namespace {

// Each call draws afresh, so a base plus variance times this lands anywhere within the variance on
// either side: 90 with variance 10 gives 80 to 100.
float minus1To1() { return static_cast<float>(Random::get().uniformReal(-1.0, 1.0)); }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The channels vary independently and are clamped afterwards: 0.9 with variance 0.3 spans 0.6 to
// 1.2, and what exceeds 1 becomes 1. The braced list fixes the order of the random draws as r, g,
// b, a.
Color4F varied(const Color4F& c, const Color4F& var) {
    return {clamp01(c.r + var.r * minus1To1()), clamp01(c.g + var.g * minus1To1()),
            clamp01(c.b + var.b * minus1To1()), clamp01(c.a + var.a * minus1To1())};
}

// Particles alive at once are bounded by the 16-bit indices of one mesh.
constexpr std::size_t kParticlesPerMesh = 65536 / 4;

// What a particle file may ask for. Effects use tens to a few hundred
// particles; a file asking for billions would exhaust memory.
constexpr int kMaxParticles = 10000;
// Any number in a particle file, in design units, degrees or seconds.
constexpr double kMaxMagnitude = 1e6;
// A particle's side in design units: a few screens.
constexpr float kMaxParticleSize = 4096;

// The numbers of a particle file, each checked: a value that is not a finite
// number of a sane size keeps the default, with a log line naming the key.
class Dict {
public:
    // Keeps references to both arguments, so the map and the name must outlive the Dict.
    Dict(const ValueMap& m, const std::string& name) : m_(m), name_(name) {}
    float num(const char* key, float def = 0) const {
        const double v = raw(key, def);
        // A number too large falls back to the default instead of being clamped: 2e6 for a key
        // with default 0 gives 0.
        if (std::abs(v) <= kMaxMagnitude) return static_cast<float>(v);
        log("ParticleSystem: '%s' asks for %s %g; the default is kept", name_.c_str(), key, v);
        return def;
    }
    // A whole number in [lo, hi]; a value outside is held to the range.
    int count(const char* key, int def, int lo, int hi) const {
        // The range is tested while the value is still a double, because casting a double that
        // does not fit an int is undefined.
        const double v = raw(key, def);
        if (v < lo || v > hi) {
            log("ParticleSystem: '%s' asks for %s %g; held to [%d, %d]", name_.c_str(), key, v, lo,
                hi);
            return v < lo ? lo : hi;
        }
        // The cast drops a fraction: 12.9 counts as 12.
        return static_cast<int>(v);
    }
    // Two limits apply in turn. With a default of 0, 5000 is held to 4096 and 2e6 is refused by
    // num and gives 0. The default passes through the same checks, so a marker value used as
    // default must lie within both limits to come back unchanged.
    float size(const char* key, float def = 0) const {
        const float v = num(key, def);
        if (std::abs(v) <= kMaxParticleSize) return v;
        log("ParticleSystem: '%s' asks for %s %g; held to %g", name_.c_str(), key,
            static_cast<double>(v), static_cast<double>(kMaxParticleSize));
        // The sign is kept, so -5000 becomes -4096.
        return std::copysign(kMaxParticleSize, v);
    }
    std::string str(const char* key) const {
        auto it = m_.find(key);
        return it == m_.end() ? std::string() : it->second.asString();
    }
    // The four keys are the prefix plus a channel name, such as startColorRed or
    // startColorVarianceAlpha; each one missing takes the default by itself.
    Color4F color(const std::string& prefix, float def) const {
        return {num((prefix + "Red").c_str(), def), num((prefix + "Green").c_str(), def),
                num((prefix + "Blue").c_str(), def), num((prefix + "Alpha").c_str(), def)};
    }

private:
    // The number under `key`; missing, NaN or infinite gives `def`.
    double raw(const char* key, double def) const {
        auto it = m_.find(key);
        if (it == m_.end()) return def;
        const double v = it->second.asDouble();
        if (std::isfinite(v)) return v;
        log("ParticleSystem: '%s' has an unusable %s; the default is kept", name_.c_str(), key);
        return def;
    }

    const ValueMap& m_;
    const std::string& name_;
};

// The slash stays on, so a file name can be appended directly: "fx/smoke.plist" gives "fx/", and a
// path without a slash gives an empty string.
std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    const ValueMap dict = FileUtils::getInstance()->getValueMapFromFile(plistFile);
    // An empty map is logged but still goes to initWithDictionary, where the defaults give a
    // system of zero particles with an emission rate of 0.
    if (dict.empty()) log("ParticleSystem: cannot load '%s'", plistFile.c_str());
    return createWith<ParticleSystem>(
        [&](ParticleSystem& p) { return p.initWithDictionary(dict, plistFile); });
}

// The name is used in log lines and to find the texture beside the file; with an empty name that
// search is skipped.
ParticleSystem* ParticleSystem::create(const ValueMap& dictionary, const std::string& name) {
    return createWith<ParticleSystem>(
        [&](ParticleSystem& p) { return p.initWithDictionary(dictionary, name); });
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int total) {
    return createWith<ParticleSystem>(
        [&](ParticleSystem& p) { return p.initWithTotalParticles(total); });
}

// Sets only the cap and the storage for it. The emission rate comes from initWithDictionary, and
// update emits nothing while the rate is 0.
bool ParticleSystem::initWithTotalParticles(int total) {
    if (!Node::init()) return false;
    totalParticles_ = std::clamp(total, 0, kMaxParticles);
    particles_.reserve(static_cast<std::size_t>(totalParticles_));
    return true;
}

bool ParticleSystem::initWithDictionary(const ValueMap& dictionary, const std::string& name) {
    const Dict d(dictionary, name);
    // Must come before the other settings: it runs Node::init and sets totalParticles_, from which
    // the emission rate is derived below.
    if (!initWithTotalParticles(d.count("maxParticles", 0, 0, kMaxParticles))) return false;
    fileName_ = name;
    duration_ = d.num("duration", kDurationInfinity);
    // Held to 0 or 1 first, so 5 selects RADIUS, while 0.5 is cut to 0 and selects GRAVITY.
    mode_ = d.count("emitterType", 0, 0, 1) == 1 ? EmitterMode::RADIUS : EmitterMode::GRAVITY;
    angle_ = d.num("angle");
    angleVar_ = d.num("angleVariance");
    speed_ = d.num("speed");
    speedVar_ = d.num("speedVariance");
    gravity_ = {d.num("gravityx"), d.num("gravityy")};
    radialAccel_ = d.num("radialAcceleration");
    radialAccelVar_ = d.num("radialAccelVariance");
    tangentialAccel_ = d.num("tangentialAcceleration");
    tangentialAccelVar_ = d.num("tangentialAccelVariance");
    // The particle starts at the file's maximum radius and ends at its minimum, so with the usual
    // order of the two it spirals inward.
    startRadius_ = d.num("maxRadius");
    startRadiusVar_ = d.num("maxRadiusVariance");
    endRadius_ = d.num("minRadius");
    endRadiusVar_ = d.num("minRadiusVariance");
    rotatePerSecond_ = d.num("rotatePerSecond");
    rotatePerSecondVar_ = d.num("rotatePerSecondVariance");
    life_ = d.num("particleLifespan");
    lifeVar_ = d.num("particleLifespanVariance");
    startSize_ = d.size("startParticleSize");
    startSizeVar_ = d.size("startParticleSizeVariance");
    // A missing finish size stores the marker that makes initParticle keep the size constant over
    // the particle's life.
    endSize_ = d.size("finishParticleSize", kStartSizeEqualToEndSize);
    endSizeVar_ = d.size("finishParticleSizeVariance");
    startSpin_ = d.num("rotationStart");
    startSpinVar_ = d.num("rotationStartVariance");
    endSpin_ = d.num("rotationEnd");
    endSpinVar_ = d.num("rotationEndVariance");
    startColor_ = d.color("startColor", 1);
    startColorVar_ = d.color("startColorVariance", 0);
    endColor_ = d.color("finishColor", 1);
    endColorVar_ = d.color("finishColorVariance", 0);
    posVar_ = {d.num("sourcePositionVariancex"), d.num("sourcePositionVariancey")};
    blendSrc_ = d.count("blendFuncSource", 1, 0, 0xffff);
    blendDst_ = d.count("blendFuncDestination", 0x0303, 0, 0xffff);
    // At this rate births balance deaths when the cap is reached: 200 particles living 4 seconds
    // need 50 a second. A life of zero or less gives rate 0, which also avoids the division.
    emissionRate_ = life_ > 0 ? static_cast<float>(totalParticles_) / life_ : 0;

    // Designers save the texture next to the plist; look there first.
    textureFile_ = d.str("textureFileName");
    if (!textureFile_.empty() && !name.empty()) {
        const std::string beside =
            directoryOf(FileUtils::getInstance()->fullPathForFilename(name)) + textureFile_;
        // An absolute texture path is not replaced, and a name with no file beside the plist stays
        // as written for the texture cache to resolve.
        if (textureFile_.front() != '/' && FileUtils::getInstance()->isFileExist(beside))
            textureFile_ = beside;
    }
    return true;
}

void ParticleSystem::setTotalParticles(int total) {
    totalParticles_ = std::clamp(total, 0, kMaxParticles);
    // Lowering the cap drops particles from the end of the vector. Those are the newest, since
    // emit appends and the erase in update keeps the order.
    if (particles_.size() > static_cast<std::size_t>(totalParticles_))
        particles_.resize(static_cast<std::size_t>(totalParticles_));
}

// Drops the live particles at once and starts emission from time zero.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// Only emission ends here; update goes on stepping the live particles until they die.
void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_;
    emitCounter_ = 0;
}

// The emitter's place in the space its particles are left behind in: world for FREE, the parent's
// for RELATIVE. GROUPED particles move with the node, so they need no reference and get zero.
Vec2 ParticleSystem::emitterReference() const {
    switch (positionType_) {
        case PositionType::FREE:
            return convertToWorldSpace(Vec2::ZERO);
        case PositionType::RELATIVE:
            return position_;
        case PositionType::GROUPED:
            break;
    }
    return Vec2::ZERO;
}

// Maps from the space emitterReference answers in to this node's own, so a new position type needs
// a case in both.
AffineTransform ParticleSystem::referenceToNode() const {
    switch (positionType_) {
        case PositionType::FREE:
            return getWorldToNodeTransform();
        case PositionType::RELATIVE:
            return getParentToNodeTransform();
        case PositionType::GROUPED:
            break;
    }
    return AffineTransform::IDENTITY;
}

// Inline: draw calls it for every particle.
inline Vec2 ParticleSystem::localPosition(const Particle& p, const AffineTransform& toNode,
                                          const Vec2& refNowInNode) const {
    if (positionType_ == PositionType::GROUPED) return p.pos;
    // Adds how far the emitter has moved since the birth, backwards. With no scaling or rotation,
    // a particle at offset 5 born when the emitter stood at x 100 gets 5 + 100 - 130 = -25 once
    // the emitter is at 130, and so still appears at 105.
    return p.pos + toNode.apply(p.startPos) - refNowInNode;
}

Vec2 ParticleSystem::getParticleWorldPosition(std::size_t i) const {
    // An index out of range gives the zero point, which a caller can't tell from a particle really
    // there.
    if (i >= particles_.size()) return Vec2::ZERO;
    const AffineTransform toNode = referenceToNode();
    const Vec2 local = localPosition(particles_[i], toNode, toNode.apply(emitterReference()));
    return convertToWorldSpace(local);
}

void ParticleSystem::initParticle(Particle& p) {
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * minus1To1());
    // Turns total changes into changes per second: size 10 to 30 over 2 seconds is 20 * 0.5 = 10 a
    // second. A particle with no life gets 0 here in place of a division by zero, and dies at its
    // next step.
    const float invLife = p.timeToLive > 0 ? 1 / p.timeToLive : 0;
    p.pos = {posVar_.x * minus1To1(), posVar_.y * minus1To1()};
    p.startPos = emitterReference();

    p.color = varied(startColor_, startColorVar_);
    const Color4F end = varied(endColor_, endColorVar_);
    p.deltaColor = {(end.r - p.color.r) * invLife, (end.g - p.color.g) * invLife,
                    (end.b - p.color.b) * invLife, (end.a - p.color.a) * invLife};

    p.size = std::max(0.0f, startSize_ + startSizeVar_ * minus1To1());
    // The marker is compared exactly, and with it the end size variance has no effect.
    const float endSize = endSize_ == kStartSizeEqualToEndSize
                              ? p.size
                              : std::max(0.0f, endSize_ + endSizeVar_ * minus1To1());
    p.deltaSize = (endSize - p.size) * invLife;

    p.rotation = startSpin_ + startSpinVar_ * minus1To1();
    p.deltaRotation = (endSpin_ + endSpinVar_ * minus1To1() - p.rotation) * invLife;

    // One angle serves both modes: the direction of flight for GRAVITY, the starting place on the
    // circle for RADIUS.
    const float a = degreesToRadians(angle_ + angleVar_ * minus1To1());
    if (mode_ == EmitterMode::GRAVITY) {
        const float s = speed_ + speedVar_ * minus1To1();
        p.dir = Vec2(std::cos(a), std::sin(a)) * s;
        p.radialAccel = radialAccel_ + radialAccelVar_ * minus1To1();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * minus1To1();
    } else {
        const float startRadius = startRadius_ + startRadiusVar_ * minus1To1();
        const float endRadius = endRadius_ + endRadiusVar_ * minus1To1();
        // In this mode step computes p.pos from angle and radius, so the random offset set above
        // lasts only until the first step.
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) * invLife;
        p.angle = a;
        // Holds radians per second despite its name, because step adds it to p.angle, which is in
        // radians.
        p.degreesPerSecond = degreesToRadians(rotatePerSecond_ + rotatePerSecondVar_ * minus1To1());
    }
}

// Does not check the cap itself; update passes no more than the room left.
void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        particles_.emplace_back();
        initParticle(particles_.back());
    }
}

// Advances one particle; false once it has died.
bool ParticleSystem::step(Particle& p, float dt) {
    // Life is spent before anything moves, so a particle that dies in this step is left where it
    // was, for the caller to erase.
    p.timeToLive -= dt;
    if (p.timeToLive <= 0) return false;
    if (mode_ == EmitterMode::GRAVITY) {
        const Vec2 radial = p.pos.normalized();
        // The radial direction turned a quarter counterclockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + gravity_;
        // The velocity changes first and the new velocity moves the particle; swapping the two
        // lines would alter every path.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // The minus signs put angle 0 on the left of the emitter, at (-radius, 0).
        p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    // Size is held at zero here, while colours may drift out of range and are clamped in draw.
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        const float interval = 1 / emissionRate_;
        const int room = totalParticles_ - getParticleCount();
        // Time does not pile up while the system is full, so a freed place is not answered with a
        // burst.
        if (room > 0) emitCounter_ += dt;
        // In double and held to the room left: a tiny lifespan makes the rate huge.
        const double due = std::floor(static_cast<double>(emitCounter_) / interval);
        // At 50 a second the interval is 0.02, so a counter of 0.05 makes 2 due. The last case
        // catches a counter that rounding has left slightly below zero.
        const int count = due >= room ? room : due > 0 ? static_cast<int>(due) : 0;
        if (count > 0) {
            emit(count);
            // Only the time of the particles emitted is taken off, so the remaining 0.01 counts
            // towards the next frame.
            emitCounter_ -= interval * static_cast<float>(count);
        }
        elapsed_ += dt;
        // Running time counts only while the system emits. The marker for an endless effect is
        // tested by equality, so it must be stored unaltered.
        if (duration_ != kDurationInfinity && duration_ < elapsed_) stopSystem();
    }
    // One pass both advances the particles and drops the dead; those emitted just above are
    // stepped by the full dt too.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [&](Particle& p) { return !step(p, dt); }),
                     particles_.end());

    // Waits for the last particle to die after emission has stopped, so the effect fades out
    // before its node goes.
    if (autoRemove_ && !active_ && particles_.empty() && parent_) {
        // Stay alive until the frame ends: the scheduler is still calling us.
        retain();
        // Balances the retain above, but only when the autorelease pool is drained, so the object
        // outlives removeFromParent.
        autorelease();
        removeFromParent();
    }
}

// Looked up by path on each draw instead of keeping a pointer; the image is loaded at the first
// draw that misses it in the cache.
Texture2D* ParticleSystem::texture() const {
    if (textureFile_.empty()) return nullptr;
    TextureCache* cache = TextureCache::getInstance();
    if (Texture2D* t = cache->getTextureForKey(textureFile_)) return t;
    return cache->addImage(textureFile_);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (particles_.empty()) return;
    Texture2D* tex = texture();
    const Size px = tex ? tex->getContentSize() : Size::ZERO;
    const AffineTransform toNode = referenceToNode();
    // The emitter's present place is the same for all particles, so it is worked out once, outside
    // the loop.
    const Vec2 refNow = toNode.apply(emitterReference());
    const float opacity = displayedOpacity_ / 255.0f;

    // Filled in place in the renderer's command, its buffers kept from the frame before.
    MeshCommand* mesh = nullptr;
    const auto start = [&](std::size_t quads) {
        mesh = &renderer.addMesh();
        if (tex) mesh->texture = tex->getPath();
        mesh->vertices.reserve(quads * 4);
        mesh->indices.reserve(quads * 6);
    };
    // Texture pixels count down from the top; the quad's bottom is the picture's bottom.
    const Vec2 uv[4] = {{0, px.height}, {px.width, px.height}, {0, 0}, {px.width, 0}};
    for (std::size_t n = 0; n < particles_.size(); ++n) {
        // Starts a new mesh at particle 0, 16384 and so on, since 16384 quads use up the 65536
        // vertices that 16-bit indices reach. The present cap of 10000 fits in one.
        if (n % kParticlesPerMesh == 0) start(std::min(kParticlesPerMesh, particles_.size() - n));
        const Particle& p = particles_[n];
        const Vec2 c = localPosition(p, toNode, refNow);
        const float half = p.size / 2;
        const Vec2 corner[4] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
        // The node's opacity scales alpha alone, after the clamp.
        const Color4B color = Color4F(clamp01(p.color.r), clamp01(p.color.g), clamp01(p.color.b),
                                      clamp01(p.color.a) * opacity)
                                  .toColor4B();
        // The index of this quad's first vertex: the third particle in a mesh starts at 8. It must
        // be read before the four corners are added.
        const auto base = static_cast<uint16_t>(mesh->vertices.size());
        if (p.rotation == 0) {
            // Unturned (most effects): no sine and cosine.
            for (int k = 0; k < 4; ++k)
                mesh->vertices.push_back(Vertex{
                    nodeToWorld.apply(Vec2(c.x + corner[k].x, c.y + corner[k].y)), uv[k], color});
        } else {
            const float r = -degreesToRadians(p.rotation);  // clockwise
            const float cr = std::cos(r), sr = std::sin(r);
            for (int k = 0; k < 4; ++k) {
                const Vec2 local(c.x + corner[k].x * cr - corner[k].y * sr,
                                 c.y + corner[k].x * sr + corner[k].y * cr);
                mesh->vertices.push_back(Vertex{nodeToWorld.apply(local), uv[k], color});
            }
        }
        // Two triangles sharing the diagonal from bottom right to top left; with base 8 they are
        // 8, 9, 10 and 10, 9, 11.
        for (uint16_t i : {0, 1, 2, 2, 1, 3})
            mesh->indices.push_back(static_cast<uint16_t>(base + i));
    }
}

}  // namespace engine
