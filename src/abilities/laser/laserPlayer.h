#pragma once
#include "devices/lasers/laser.h"
#include "devices/lasers/laserDevice.h"

namespace Torvane {

/// The player's redirected beam: a device's beam caught on the shield goes on from the player along the aim, straight
/// or bouncing between surfaces, hurts what it ends on, and hands the device's beam to a receiver of its colour or to
/// a refraction cube at its end.
class laserPlayer : public laser {
public:
    // Settings
    float laserDamage = 0.3f;  ///< Health in each frame that the beam ends on a target, whatever the frame's length.
    bool ignoreShield = false;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;
    LayerMask layer;
    Ref<SceneObject> hitSmoke;
    Ref<SceneObject> hitSparks;
    int reflactionLimit = 10;  ///< Segments of a bouncing beam; one more is added before the first frame.
    Ref<Transform> mainCameraTransform;
    Ref<SceneObject> player;  ///< Never hurt by its own beam.

    // State
    laserDevice::laserType lasertype = laserDevice::laserType::simple;
    Vec3 inDirection;
    Vec3 laserHitPosition;  ///< Where the device's beam meets the shield.
    Ref<SceneObject> currentLaser;  ///< The device's beam.
    Ref<Renderer> laserRenderer;  ///< The device beam's.
    Vec3 rayOrigin;
    Vec3 rayDirection;
    RaycastHit hit;
    int nPoints = 0;
    int propertyNameID = -1;

    /// Takes over the device's beam: its colour, kind and where it meets the shield.
    void setLaserInfo(laserDevice::laserType type, Ref<SceneObject> laserObject, Vec3 position);
    void removeLaserInfo() { laserRenderer = nullptr; }
    void setColor();
    void connectLasers(Ref<SceneObject> hitObject);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void bounceBeam();
    void straightBeam();
    void showEndEffects(bool state);
    void endEffects(Vec3 endPoint, Vec3 normal, Ref<Collider> collider, bool bouncing);
    Color beamColor() const;
};

}
