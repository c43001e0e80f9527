#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {

namespace {

constexpr Vec3 helipad{52, 14, -49};

/// A key held while a wanted value passes a threshold, let go when it falls back.
class HeldKey {
public:
    HeldKey(TestUser& user, KeyCode negative, KeyCode positive) : user_(user), negative_(negative), positive_(positive)
    {}
    ~HeldKey() { set(0); }

    void set(float wanted)
    {
        const KeyCode key = wanted > 0.08f ? positive_ : (wanted < -0.08f ? negative_ : KeyCode::None);
        if (key == held_) return;
        if (held_ != KeyCode::None) user_.keyUp(held_);
        if (key != KeyCode::None) user_.keyDown(key);
        held_ = key;
    }

private:
    TestUser& user_;
    KeyCode negative_, positive_, held_ = KeyCode::None;
};

}

// OK on the objective, then up and through each ring in turn, pushed towards it in the helicopter's own frame and
// eased as it comes near, climbing or sinking to its height; after the last, over the pad and down until the skids
// are on it. On a phone, as the level is meant to be played, a thumb holds the touch controls' flight stick and
// another holds Ascend or Descend; at a desktop the movement keys, R and F do it.
bool playLevel11(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    if (!world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 4s)) {
        ADD_FAILURE() << "the player is not in the helicopter";
        return false;
    }
    world.run(2.5s);  // Seated, and the rotors up to speed.
    const Ref<Transform> craft = steps.vehicle()->transform();
    const Ref<Rigidbody> body = craft->getComponent<Rigidbody>();
    const bool phone = Application::isPhone();
    const std::string_view stickKnob = "Vehicle/Flight Stick/Knob";
    const Vec2 centre = phone ? TestUser::centreOf(stickKnob) : Vec2();
    const float range = 80;  // The stick's movement range, in pixels.

    std::string_view heightButton;
    const auto holdHeightButton = [&](std::string_view wanted) {
        if (wanted == heightButton) return;
        if (!heightButton.empty()) user.fingerUp(1);
        if (!wanted.empty()) user.fingerDown(1, TestUser::centreOf(wanted));
        heightButton = wanted;
    };
    HeldKey strafe(user, KeyCode::A, KeyCode::D), forward(user, KeyCode::S, KeyCode::W),
        height(user, KeyCode::F, KeyCode::R);

    // One frame of flying at the point: towards it, braked by the drift, at most a full push; gently while still
    // low, so that the skids clear the ground first. Over the pad it sinks instead.
    bool sinking = false;
    int stalled = 0;
    const auto fly = [&](Vec3 point, bool land) {
        const Vec3 offset = point - craft->position();
        const Vec3 flatOffset{offset.x, 0, offset.z};
        const Vec3 local = craft->inverseTransformDirection(flatOffset);
        const Vec3 drift = craft->inverseTransformDirection(body->velocity());
        const float push = craft->position().y < 4 && flatOffset.length() > 8 ? 0.3f : 1;
        const Vec2 stick(Math::clamp(local.x * 0.12f - drift.x * 0.12f, -1.f, 1.f) * push,
                         Math::clamp(local.z * 0.12f - drift.z * 0.12f, -1.f, 1.f) * push);
        // On the way to the pad it keeps above the tower's roof until it is over it.
        const float wantedHeight = land ? point.y + 4 : point.y;
        // Once over the pad it keeps sinking unless it drifts off.
        if (land && flatOffset.length() < 2.8f) sinking = true;
        if (flatOffset.length() > 4.5f) sinking = false;
        float climb = 0;
        if (sinking)
            climb = -1;
        else if (craft->position().y < wantedHeight - 0.8f)
            climb = 1;
        else if (craft->position().y > wantedHeight + 0.8f)
            climb = -1;
        // Passing low over a roof, the craft stops sinking and holds its hover there even with Descend held: when
        // it does not go the way that is held, the button is let go for a moment and pressed again.
        const float rising = body->velocity().y;
        stalled = climb != 0 && rising * climb < 0.3f ? stalled + 1 : 0;
        if (stalled > 30) {
            stalled = 0;
            climb = 0;
        }
        if (phone) {
            steps.holdStick(centre, stick * range);
            holdHeightButton(climb < 0 ? "Vehicle/Descend" : (climb > 0 ? "Vehicle/Ascend" : ""));
        } else {
            strafe.set(stick.x);
            forward.set(stick.y);
            height.set(climb);
        }
    };
    const auto release = [&] {
        if (phone) {
            holdHeightButton("");
            steps.releaseStick();
        }
    };

    const Ref<SceneObject> rings = steps.find("Environment/Rings");
    for (const Ref<Transform>& ring : rings->transform()->children()) {
        const bool through = world.runUntil(
            [&] {
                fly(ring->position(), false);
                return !ring->object()->activeSelf();
            },
            30s);
        if (!through) {
            release();
            ADD_FAILURE() << "did not fly through " << ring->object()->name() << ", stopped at "
                          << toText(craft->position());
            return false;
        }
    }
    // Down to the hover over the pad, and steady there.
    const bool over = world.runUntil(
        [&] {
            fly(helipad, true);
            const Vec3 offset = craft->position() - helipad;
            return Vec3(offset.x, 0, offset.z).length() < 1.5f && offset.y < 2.5f && body->velocity().length() < 0.8f;
        },
        40s);
    release();
    strafe.set(0);
    forward.set(0);
    height.set(0);
    if (!over) {
        ADD_FAILURE() << "did not come down over the pad, stopped at " << toText(craft->position());
        return false;
    }
    // Hovering over the pad is no landing.
    world.run(1s);
    EXPECT_FALSE(Steps::won()) << "the level was won by a hover over the pad";
    // The engine off: it settles onto its skids, on the pad.
    if (phone) {
        user.fingerDown(1, TestUser::centreOf("Vehicle/Engine"));
        world.step(2);
        user.fingerUp(1);
    } else {
        user.press(KeyCode::X);
    }
    const bool landed = world.runUntil([] { return Steps::won(); }, 8s);
    if (!landed) ADD_FAILURE() << "did not set down on the pad, stopped at " << toText(craft->position());
    return landed;
}

}
