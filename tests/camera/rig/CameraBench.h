/*
 * Gives the camera tests a running scene: a floor, the scene set-up, the player with his camera
 * rig, and a simulated user. The constructor builds these in order and lets 0.6 s pass before a
 * test begins. Tests then act through the user or call the rig directly, advance the world, and
 * read the view through the angle and distance helpers.
 */
#pragma once
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {

inline constexpr KeyCode changeViewKey = KeyCode::V;
inline constexpr KeyCode lockOnKey = KeyCode::Mouse2;
inline constexpr KeyCode zoomKey = KeyCode::Z;

/// The shipped player at the origin of an empty floor, facing +z and ready for input.
class CameraBench {
public:
    explicit CameraBench(double framesPerSecond = 60)
    {
        // Comes first, so the run at the end of the constructor already uses the tested rate.
        world.setFrameRate(framesPerSecond);
        // A thickness of 1 centred at -0.5 puts the top of the floor at y = 0, and it is there
        // before the player is spawned onto it.
        addBox({0, -0.5f, 0}, {200, 1, 200});
        world.spawn("setup/scene_setup");
        rig = world.spawn<playerCamera>("player/player");
        player = rig->playerControllerManager;
        view = rig->mainCamera->transform();
        world.run(0.6s);
    }

    Ref<SceneObject> addBox(Vec3 centre, Vec3 size)
    {
        const Ref<SceneObject> box = world.build("components: {BoxCollider: {}}");
        box->transform()->setPosition(centre);
        box->transform()->setLocalScale(size);
        return box;
    }

    Ref<Transform> addEnemy(Vec3 position)
    {
        const Ref<SceneObject> enemy =
            world.build("{tag: enemy, layer: npc, components: {SphereCollider: {radius: 0.4}, remoteEventSystem: {}}}");
        enemy->transform()->setPosition(position);
        return enemy->transform();
    }

    /// Moves the mouse steadily, and lets the camera come to rest.
    void sweepMouse(Vec2 pixels, int frames = 30)
    {
        for (int frame = 0; frame < frames; ++frame) user.moveMouseBy(pixels / static_cast<float>(frames));
        world.run(0.4s);
    }

    // Euler angles may read from 0 to 360; the difference from 0 brings them to between -180 and
    // 180, so 350 becomes -10.
    float viewYaw() const { return Math::deltaAngle(0, view->eulerAngles().y); }
    float viewPitch() const { return Math::deltaAngle(0, view->eulerAngles().x); }
    float viewDistance() const { return Vec3::distance(view->position(), rig->pivotCameraTransform->position()); }
    float angleToView(Vec3 point) const { return Vec3::angle(view->forward(), point - view->position()); }

    TestWorld world;
    // Built from `world`, which therefore has to be declared above it.
    TestUser user{world};
    Ref<playerCamera> rig;
    Ref<playerController> player;
    Ref<Transform> view;
};

/// Counts how often an event fires.
inline void countCalls(Event<>& event, int& count)
{
    // The counter is captured by reference and must outlive the event's last call.
    event.addListener(nullptr, [&count] { ++count; });
}

}
