#pragma once
#include "weapons/firearms/presentation/weaponTransformData.h"

namespace Torvane {

/// Carries a weapon's layout of transforms (hold, aim, draw and keep poses, hand targets, attachment places) from one
/// copy of the weapon to another through a shared `weaponTransformData`, and shifts or aligns groups of them. Asset
/// files run its operations as bake calls.
class weaponTransformInfoSystem : public Component {
public:
    /// One named list of the weapon's transforms.
    struct weaponsTransformInfo {
        std::string Name;
        List<Ref<Transform>> objectTransformInfoList;
    };

    List<Shared<weaponsTransformInfo>> weaponsTransformInfoList;
    Ref<weaponTransformData> mainWeaponTransformData;
    int weaponID = 0;  ///< Copies of one weapon share it.
    std::string newListToAddName;
    Ref<Transform> newListToAddParent;
    std::string currentListName;
    int numberOfElements = 0;  ///< Transforms moved by the last paste.
    Ref<Transform> mainWeaponTransform;  ///< When empty, the firing component's.
    List<Ref<Transform>> mainWeaponPositionsParentThirdPerson;
    List<Ref<Transform>> mainWeaponPositionChildsThirdPerson;
    Vec3 currentOffsetParentThirdPerson;  ///< Metres added to the third-person positions, along the world's axes.
    List<Ref<Transform>> mainWeaponPositionsParentFirstPerson;
    List<Ref<Transform>> mainWeaponPositionChildsFirstPerson;
    Vec3 currentOffsetParentFirstPerson;  ///< Metres added to the first-person positions, along the world's axes.

    void addNewList();
    void addNewEmptyList();
    void copyTransformValuesToBuffer();
    void pasteTransformValuesToBuffer();

    /// -1 when the asset has no list of that name.
    int getListIndex(std::string listName) const;
    void cleanPositionsOnScriptable();
    void getMainWeaponPositionChildsThirdPerson();
    void getMainWeaponPositionChildsFirstPerson();
    void setCurrentOffsetParentOnThirdPerson()
    {
        setCurrentOffsetParentOnThirdPersonWithOffsetValue(currentOffsetParentThirdPerson);
    }
    void setCurrentOffsetParentOnThirdPersonWithOffsetValue(Vec3 newOffset);
    void setCurrentOffsetParentOnFirstPerson();
    void checkMainWeaponTransformNull();
    void adjustDrawKeepPositionToWeaponPosition();
    void updateComponent() {}

private:
    void fillChildList(const List<Ref<Transform>>& parents, List<Ref<Transform>>& children);
};

}
