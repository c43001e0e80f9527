/*
 * Shows a vehicle's attitude, position, speed, weapon and reserves on its own canvas, refreshed
 * each frame while the panel is switched on. onStart decides once which bars and weapon texts
 * apply, then leaves the panel switched off; enableOrDisableInterface sets interfaceActive, which
 * onUpdate needs before it refreshes anything. The landing and engine words bypass that loop: they
 * are written when shipCanLand or shipEnginesState is called, even while the panel is hidden.
 * Widgets are optional, and one that is not set is skipped.
 */
#include "vehicles/panels/shipInterfaceInfo.h"

#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "ui/localization/languageCheckerUIElement.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"

namespace Torvane {

namespace {
/// An angle as the panel writes it: the Euler angle rounded to whole degrees.
std::string wholeDegrees(float degrees)
{
    return toText(degrees, 0) + " º";
}

void setTextIfAny(const Ref<Text>& widget, std::string_view text)
{
    if (widget) widget->setText(text);
}

/// A word of the panel's own, in the current language where the widget keeps itself in it.
void showWordIfAny(const Ref<Text>& widget, std::string_view word)
{
    if (widget) languageCheckerUIElement::showKeyed(widget, word);
}

void hideIfAny(const Ref<SceneObject>& group)
{
    if (group) group->setActive(false);
}
}

void shipInterfaceInfo::onStart()
{
    weaponsManagerLocated = bool(weaponManager);
    altitudeMarksLocated = bool(altitudeMarks);

    // hasWeapons is set just here, so a weapon system that is disabled at start keeps its texts
    // off even if it is enabled later.
    if (weaponsManagerLocated) {
        if (weaponManager->enabled())
            hasWeapons = true;
        else
            hideIfAny(weaponContent);
    } else {
        hideIfAny(weaponContent);
    }

    if (HUDManager) {
        if (healthBar) {
            // The amount held at start becomes the full scale of the bar: a vehicle that starts
            // with 80 health shows a full bar at 80.
            healthBar->setMaxValue(HUDManager->healthAmount);
            healthBar->setValue(healthBar->maxValue());
        }
        if (energyBar) {
            energyBar->setMaxValue(HUDManager->boostAmount);
            energyBar->setValue(energyBar->maxValue());
        }
        // The three show flags are taken once. They stay false without a hub, and a later change
        // to invincible or the infinite settings does not alter them.
        showHealth = !HUDManager->invincible;
        if (!showHealth) hideIfAny(healthContent);
        showEnergy = !HUDManager->infiniteBoost;
        if (!showEnergy) hideIfAny(energyContet);
        showFuel = HUDManager->vehicleUseFuel && !HUDManager->infiniteFuel;
        if (!showFuel) hideIfAny(fuelContent);
    } else {
        Log::warning("WARNING: the instrument panel " + object()->name() +
                     " has no vehicle hub; set its HUDManager to show the bars.");
    }

    if (vehicle) vehicleTransform = vehicle->transform();
    enableOrDisableInterface(false);
}

void shipInterfaceInfo::enableOrDisableInterface(bool state)
{
    // A panel that may not be shown returns before the canvas is touched, so the canvas keeps the
    // state the scene gave it.
    if (!vehicleInterfaceEnabled) return;
    interfaceActive = state;
    if (interfaceCanvas && interfaceCanvas->activeSelf() != state) interfaceCanvas->setActive(state);
}

void shipInterfaceInfo::shipCanLand(bool state)
{
    showWordIfAny(canLand, state ? "YES" : "NO");
}

void shipInterfaceInfo::shipEnginesState(bool state)
{
    showWordIfAny(enginesState, state ? "ON" : "OFF");
}

std::array<float, 4> shipInterfaceInfo::compassLetterPositions(int heading, int headingAux)
{
    // A letter is centred at 0 when the vehicle faces it. Heading 90 (aux 90) puts north at -180,
    // east at 0 and south at 180; heading 270 (aux -90) puts west at 0 and north at 180.
    return {float(-2 * headingAux), float(360 - 2 * heading), float(180 - 2 * headingAux), float(540 - 2 * heading)};
}

void shipInterfaceInfo::onUpdate()
{
    if (!interfaceActive || !vehicleTransform) return;
    // Measured before updateTexts, which prints this field.
    currentSpeed = mainRigidbody ? mainRigidbody->velocity().length() : 0;
    if (compassEnabled) updateCompass(Time::delta());
    updateTexts();
    if (hasWeapons && weaponManager) {
        setTextIfAny(weaponName, weaponManager->getCurrentWeaponName());
        setTextIfAny(weaponAmmo, std::to_string(weaponManager->getCurrentWeaponClipSize()) + "/" +
                                     std::to_string(weaponManager->getCurrentWeaponRemainAmmo()));
    }
    updateBars();
}

void shipInterfaceInfo::updateCompass(float dt)
{
    compassDirection = int(Math::abs(vehicleTransform->eulerAngles().y));
    if (compassDirection > 360) compassDirection %= 360;
    // The signed heading lets north slide through the centre without a jump: 350 becomes -10 and
    // puts north at 20, while 10 puts it at -20.
    compassDirectionAux = compassDirection > 180 ? compassDirection - 360 : compassDirection;

    const auto places = compassLetterPositions(compassDirection, compassDirectionAux);
    const Ref<RectTransform> letters[] = {north, south, east, west};
    for (int letter = 0; letter < 4; letter++)
        if (letters[letter]) letters[letter]->setAnchoredPosition(Vec2(places[letter], 0));

    // Without a gravity manager the normal keeps its present value.
    if (gravityManager) normal = gravityManager->currentNormal;
    if (altitudeMarksLocated && altitudeMarks) {
        const Vec3 across = Vec3::cross(normal.normalized(), vehicleTransform->up());
        // The cross product's length is the sine of the tilt, and its local x part is the share
        // about the vehicle's side axis. The clamp keeps rounding from pushing it outside the
        // range that asin accepts.
        const float sine = Math::clamp(vehicleTransform->inverseTransformDirection(across).x, -1.0f, 1.0f);
        const float pitch = Math::asin(sine) * Math::radToDeg;
        // One UI unit stands for one degree: a pitch of 30 gives a sine of 0.5 and a target y of
        // 30, approached by at most dt * altitudeMarkSpeed a frame.
        altitudeMarks->setAnchoredPosition(
            Vec2::moveTowards(altitudeMarks->anchoredPosition(), Vec2(0, pitch), dt * altitudeMarkSpeed));
    }
}

void shipInterfaceInfo::updateTexts()
{
    const Vec3 angles = vehicleTransform->eulerAngles();
    const Vec3 place = vehicleTransform->position();
    if (pitchValue) pitchValue->setText(wholeDegrees(angles.x));
    if (yawValue) yawValue->setText(wholeDegrees(angles.y));
    if (rollValue) rollValue->setText(wholeDegrees(angles.z));
    if (altitudeValue) altitudeValue->setText(toText(place.y, 0) + " m");
    if (velocityValue) velocityValue->setText(toText(currentSpeed, 0) + speedExtraString);
    if (coordinateXValue) coordinateXValue->setText(toText(place.x, 0));
    if (coordinateYValue) coordinateYValue->setText(toText(place.y, 0));
    if (coordinateZValue) coordinateZValue->setText(toText(place.z, 0));
    // Just the roll is copied, so the indicator does not turn with pitch or yaw.
    if (level) level->setLocalEulerAngles(Vec3(0, 0, angles.z));
}

void shipInterfaceInfo::updateBars()
{
    if (!HUDManager) return;
    if (showHealth && healthBar) healthBar->setValue(HUDManager->getCurrentHealthAmount());
    // Energy is the hub's boostAmount, the same field whose value at start set the bar's maximum.
    if (showEnergy && energyBar) energyBar->setValue(HUDManager->boostAmount);
    if (showFuel && fuelBar) fuelBar->setValue(HUDManager->fuelAmount);
}

}
