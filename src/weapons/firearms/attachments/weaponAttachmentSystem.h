#pragma once
#include "save/records/persistanceWeaponInfo.h"

namespace Torvane {

class Button;
class IKWeaponSystem;

/// A firearm's attachment places, the attachments chosen on them, and their editor.
class weaponAttachmentSystem : public Component {
public:
    // Editor
    bool canEditWeaponWithoutAttchments = true;
    bool attachmentsActiveInWeapon = false;
    bool adjustThirdPersonCameraActive = true;  ///< Only the right weapon of a pair moves the camera.
    bool usingDualWeapon = false;
    Ref<weaponAttachmentSystem> secondaryWeaponAttachmentSystem;
    bool disableHUDWhenEditingAttachments = false;
    bool editingAttachments = false;

    bool canBeOpened() const { return canEditWeaponWithoutAttchments || attachmentsActiveInWeapon; }
    // TODO(weapons): move the weapon or the camera to the editing view and build the menu, or close it
    void openOrCloseWeaponAttachmentEditor(bool state) { editingAttachments = state; }
    // TODO(weapons): select the pressed button's attachment, or none
    void checkPressedAttachmentButton(Ref<Button> pressedButton) {}

    // TODO(weapons): enable the named attachment on its place, when the weapon has it
    bool pickupAttachment(std::string attachmentName) { return false; }
    // TODO(weapons): tell whether the named attachment is on the weapon now
    bool isAttachmentAlreadyActiveOnWeapon(std::string attachmentName) const { return false; }
    // TODO(weapons): link the attachments to their weapon's presentation and firing components
    void assignWeaponToAttachment(Ref<IKWeaponSystem> weapon) {}
    // TODO(weapons): show the attachments' icons on the HUD
    void checkAttachmentsHUD() {}
    // TODO(weapons): make every attachment place selectable
    void enableAllAttachments() {}
    // TODO(weapons): give one record per attachment place, each with one record per attachment, in order
    List<Shared<persistanceWeaponAttachmentPlaceInfo>> getPersistanceAttachmentWeaponInfoList() const { return {}; }
    // TODO(weapons): restore each place and attachment by position from the saved records
    void initializeAttachmentValues(const List<Shared<persistanceWeaponAttachmentPlaceInfo>>& savedPlaces) {}
};

}
