#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/hub/vehicleHUDManager.h"

namespace Torvane::campaign {

namespace {

constexpr Vec3 helipad{52, 14, -49};
/// Cruising height: over the car park's roof and the tower's.
constexpr float cruise = 19;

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

// OK on the objective, then up and over the rooftops, pushed towards the pad in the helicopter's own frame and eased
// as it comes near; over it, down into the pad's zone. On a phone, as the level is meant to be played, a thumb holds
// the touch controls' flight stick and another holds Ascend or Descend; at a desktop the movement keys, R and F do it.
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

    const bool landed = world.runUntil(
        [&] {
            const Vec3 offset = helipad - craft->position();
            const Vec3 flatOffset{offset.x, 0, offset.z};
            const Vec3 local = craft->inverseTransformDirection(flatOffset);
            const Vec3 drift = craft->inverseTransformDirection(body->velocity());
            // Towards the pad, braked by the drift, at most a full push; gently until high enough.
            const float push = craft->position().y < cruise - 4 && flatOffset.length() > 8 ? 0.3f : 1;
            const Vec2 stick(Math::clamp(local.x * 0.12f - drift.x * 0.12f, -1.f, 1.f) * push,
                             Math::clamp(local.z * 0.12f - drift.z * 0.12f, -1.f, 1.f) * push);
            const bool over = flatOffset.length() < 2.8f;
            const float climb = over ? -1.f : (craft->position().y < cruise ? 1.f : 0.f);
            if (phone) {
                steps.holdStick(centre, stick * range);
                holdHeightButton(climb < 0 ? "Vehicle/Descend" : (climb > 0 ? "Vehicle/Ascend" : ""));
            } else {
                strafe.set(stick.x);
                forward.set(stick.y);
                height.set(climb);
            }
            return Steps::won();
        },
        70s);
    if (phone) {
        holdHeightButton("");
        steps.releaseStick();
    }
    if (!landed) ADD_FAILURE() << "did not land on the pad, stopped at " << toText(craft->position());
    return landed;
}

}
