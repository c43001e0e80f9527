#pragma once
#include "platform/rendering/Renderer.h"

namespace Torvane {

struct ParticleCollision {
    Ref<SceneObject> object;
    Vec3 intersection;
    Vec3 normal;
    Vec3 velocity;  ///< As it hit.
};

/// Emits, moves and draws small sprites: smoke, sparks, dust. Every setting may change in play. With no material
/// they are soft round dots. It never draws on the world's random source, so effects cannot change a run.
class ParticleSystem : public Renderer {
public:
    /// Where particles start and which way they go: cone and box along +z, sphere and circle (in x-y) outwards.
    enum class Shape { cone, sphere, box, circle };
    /// Facing the camera, drawn out along the velocity, or lying level.
    enum class Facing { camera, velocity, up };
    /// What becomes of the object when the system has finished.
    enum class StopAction { none, deactivate, destroy };

    struct Burst {
        float time = 0;  ///< Seconds into each cycle.
        int count = 10;  ///< Particles released at that moment.
    };

    // Playing
    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;  ///< Seconds of one cycle.
    float startDelay = 0;
    bool useUnscaledTime = false;
    StopAction stopAction = StopAction::none;

    // Emission
    bool emissionEnabled = true;
    float emissionRate = 10;  ///< Particles a second.
    float emissionPerMetre = 0;
    List<Burst> bursts;
    int maxParticles = 300;
    Shape shape = Shape::cone;
    float radius = 0.05f;  ///< Metres: of the cone's base, the sphere or the circle.
    float coneAngle = 20;  ///< Degrees from the axis.
    Vec3 boxSize = Vec3::one;  ///< Metres, of the box shape.

    // A new particle. A variation of 0.3 makes the value up to 30% smaller or greater.
    float startLifetime = 1;  ///< Seconds.
    float startSpeed = 2;  ///< Metres a second along the start direction.
    float startSize = 0.3f;  ///< Metres across.
    Color startColor = Color::white;
    float variation = 0.3f;  ///< The share by which lifetime, speed and size may differ, either way.

    // Over its life
    bool worldSpace = true;  ///< Otherwise particles are carried along with the object.
    Vec3 acceleration;  ///< In the world: [0, -9.8, 0] makes them fall.
    float drag = 0;  ///< A second, the rate at which the speed dies away: it falls to 1/e in 1/this seconds.
    float spin = 0;  ///< Up to so many degrees a second, either way.
    AnimationCurve sizeOverLife;  ///< A factor for each moment from 0 to 1; empty for none.
    List<Color> colorOverLife{Color::white, Color::white.withAlpha(0)};  ///< Factors, evenly spaced.

    // Looks
    Ref<Texture> texture;
    bool additive = false;  ///< Glows instead of covering; only without a material.
    Facing facing = Facing::camera;
    float stretch = 0.05f;  ///< Seconds of travel that `Facing::velocity` adds to the length.

    // Collisions. Both this object and the one hit get `onParticleCollision`, once a frame for each pair.
    bool collide = false;
    LayerMask collidesWith = LayerMask::all();
    float bounce = 0.3f;
    bool dieOnCollision = false;

    // These four also reach the systems on its children.

    /// Starts a cycle, unless it is emitting already.
    void play();
    /// Stops emitting; the living particles carry on.
    void stop();
    void pause();
    /// Removes the living particles.
    void clear();

    /// So many particles at once, playing or not.
    void emit(int count);

    /// From `play` until it is stopped or paused, or its last particle has died.
    bool isPlaying() const { return state_ == State::playing && !paused_; }
    bool hasFinished() const { return state_ == State::stopped && particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }

    /// Fills the list with this frame's hits on that object, and returns their number.
    int getCollisionEvents(Ref<SceneObject> other, List<ParticleCollision>& events) const;

    Bounds bounds() const override;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;
    Ref<Material> defaultMaterial() const override;
    void submit(RenderQueue& queue) override;

private:
    enum class State { stopped, playing, draining };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    template <class Action> void withChildren(const Transform& parent, Action action);
    void start();
    bool cycleHasEnded() const { return !loop && cycleTime_ > duration; }
    void finish();

    // emission.cpp
    void advanceEmission(float step);
    int burstCount(float from, float to) const;
    /// `lag` says how far back along this frame's movement it starts, from 0 to 1.
    void spawn(float lag, float step);
    Ray randomStart();
    float random(float low, float high);
    float varied(float value) { return value * random(1 - variation, 1 + variation); }

    // motion.cpp
    void moveParticles(float step);
    bool hitsSomething(Particle& particle, float step);
    void reportCollisions();
    /// From the particles' space to the world.
    Mat4 simulationSpace() const { return worldSpace ? Mat4::identity : transform()->localToWorld(); }

    // drawing.cpp
    float sizeOf(const Particle& particle) const;
    Color colorOf(const Particle& particle) const;

    State state_ = State::stopped;
    bool paused_ = false;
    float cycleTime_ = 0;
    float owedParticles_ = 0;
    std::optional<Vec3> previousPosition_;
    uint32_t randomState_ = 0;
    std::vector<Particle> particles_;
    std::vector<ParticleCollision> collisions_;
};

}
