/*
 * Holds the turret's weapon references and toggle state; the clip players may be left empty, since
 * onStart then takes them from the weapon objects.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A robot model whose two weapons fold out and in.
class simpleTurretRobot : public Component {
public:
    Ref<SceneObject> machineGun;
    Ref<SceneObject> cannon;
    Ref<ClipPlayer> machineGunAnim;
    Ref<ClipPlayer> cannonAnim;
    bool activated = false;

    void pressButton();
    void activateWeapon();
    void deactivateWeapon();
    void stopAnimations();

protected:
    void onStart() override;

private:
    static void playBackwards(ClipPlayer& player, const std::string& name);
};

}
