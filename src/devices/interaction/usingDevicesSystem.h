#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Finds the devices within a character's reach, and uses them.
class usingDevicesSystem : public Component {
public:
    bool ignoreIfUsingDeviceActiveState = false;
    bool ignoreIfPlayerMenuActiveState = false;
    bool useMinDistanceToUseDevices = false;

    // TODO(devices): tell whether a device is in reach
    bool hasDeviceToUse() const { return false; }
    // TODO(devices): refresh the prompt of the device in reach
    void checkDeviceName() {}

    // TODO(devices): search the detected devices
    bool existInDeviceList(Ref<SceneObject> device) const { return false; }
    // TODO(devices): compare with the device to use
    bool isCurrentDeviceToUseFound(Ref<SceneObject> device) const { return false; }
    // TODO(devices): add a detected device
    void addDeviceToList(Ref<SceneObject> device) {}
    // TODO(devices): forget a detected device
    void removeDeviceFromList(Ref<SceneObject> device) {}
    // TODO(devices): forget every detected device
    void clearDeviceList() {}
    // TODO(devices): choose the closest usable device
    void updateClosestDeviceList() {}
    // TODO(devices): switch the use button
    void setUseDeviceButtonEnabledState(bool state) {}
    // TODO(devices): use the current device
    void useDevice() {}
    // TODO(devices): use that device now
    void useCurrentDevice(Ref<SceneObject> device) {}
    // TODO(devices): write the prompt again
    void updateUIInfo() {}

    bool examiningObject = false;

    // TODO(devices): add the collider's device on entering, drop it on leaving
    void checkTriggerInfo(Ref<Collider> col, bool isEnter) {}
    // TODO(devices): use the current device, as the use button does
    void inputActivateDevice() {}
    // TODO(devices): forget that device after a moment
    void removeDeviceFromListExternalCall(Ref<SceneObject> deviceToRemove) {}
    // TODO(devices): write the current device's prompt again, with a pickup's amount
    void setInteractionButtonName() {}
    // TODO(devices): switch the examine camera, and the blur camera when asked
    void setExamineteDevicesCameraState(bool state, bool useBlurUIPanel) { examiningObject = state; }
};

}
