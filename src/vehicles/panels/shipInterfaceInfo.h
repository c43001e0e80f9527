#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class vehicleHUDManager;
class vehicleGravityControl;
class vehicleWeaponSystem;

/// An instrument panel on a vehicle's own canvas: a compass strip and a pitch ladder, a roll indicator, the angles,
/// altitude, speed and position, the health, energy and fuel bars, the current vehicle weapon and its rounds, and two
/// lamps that the driving model sets: whether it can land and whether its engines run. It shows while the vehicle is
/// driven.
class shipInterfaceInfo : public Component {
public:
    // Settings
    bool vehicleInterfaceEnabled = true;  ///< The panel may be shown at all.
    Ref<SceneObject> vehicle;  ///< Whose pose is shown.
    bool compassEnabled = false;  ///< Move the compass strip and the pitch ladder.
    std::string speedExtraString = " km/h";  ///< After the speed, which is the body's in m/s, unconverted.
    Ref<RectTransform> compassBase;  ///< Not moved.
    Ref<RectTransform> north;
    Ref<RectTransform> south;
    Ref<RectTransform> east;
    Ref<RectTransform> west;
    Ref<RectTransform> altitudeMarks;  ///< Optional pitch ladder, moved up and down.
    Ref<SceneObject> interfaceCanvas;
    Ref<Text> pitchValue;
    Ref<Text> yawValue;
    Ref<Text> rollValue;
    Ref<Text> altitudeValue;
    Ref<Text> velocityValue;
    Ref<Text> coordinateXValue;
    Ref<Text> coordinateYValue;
    Ref<Text> coordinateZValue;
    Ref<RectTransform> level;  ///< Optional roll indicator.
    float altitudeMarkSpeed = 0;  ///< UI units a second by which the pitch ladder closes on its place.
    Ref<Slider> healthBar;
    Ref<Slider> energyBar;
    Ref<Slider> fuelBar;
    Ref<Text> weaponName;
    Ref<Text> weaponAmmo;
    Ref<Text> canLand;  ///< "YES" or "NO".
    Ref<Text> enginesState;  ///< "ON" or "OFF".
    Ref<SceneObject> healthContent;
    Ref<SceneObject> energyContet;
    Ref<SceneObject> fuelContent;
    Ref<SceneObject> weaponContent;
    Ref<vehicleHUDManager> HUDManager;
    Ref<vehicleGravityControl> gravityManager;
    Ref<vehicleWeaponSystem> weaponManager;  ///< Optional.
    Ref<Rigidbody> mainRigidbody;

    // State
    bool interfaceActive = false;  ///< Shown and updated.
    int compassDirection = 0;  ///< Heading in whole degrees, 0 to 359.
    int compassDirectionAux = 0;  ///< The same heading, -179 to 180.
    Vec3 normal;
    float currentSpeed = 0;
    bool showHealth = false;
    bool showEnergy = false;
    bool showFuel = false;
    bool hasWeapons = false;
    Ref<Transform> vehicleTransform;
    bool weaponsManagerLocated = false;
    bool altitudeMarksLocated = false;

    void enableOrDisableInterface(bool state);
    void shipCanLand(bool state);
    void shipEnginesState(bool state);

    /// Where the compass letters stand along the strip for a heading, two UI units a degree: north, south, east
    /// and west.
    static std::array<float, 4> compassLetterPositions(int heading, int headingAux);

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void updateCompass(float dt);
    void updateTexts();
    void updateBars();
};

}
