/*
 * Local poses travel from this component's named transform lists into a shared asset by a copy,
 * and from the asset onto another weapon's lists by a paste. Lists are matched by name and the
 * entries inside them by index, so both weapons need the same list names and the same order. The
 * asset carries one weapon ID, which a copy sets and a paste checks. The remaining operations work
 * on world positions instead: they gather child transforms, shift them by an offset, or align the
 * keep positions with the weapon.
 */
#include "weapons/firearms/presentation/weaponTransformInfoSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// Serves the log only; the stored and applied poses keep their full float values.
std::string sevenDecimals(Vec3 value)
{
    return fmt::format("({:.7f}, {:.7f}, {:.7f})", value.x, value.y, value.z);
}

float positiveDegrees(float degrees)
{
    // fmod keeps the sign of its input, so a negative remainder needs one more turn: -390 gives
    // -30, then 330, while 725 gives 5.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

/// Every active transform under the root, depth first; the root itself only when asked for.
void collectActive(Ref<Transform> root, bool includeRoot, List<Ref<Transform>>& found)
{
    // Stops the whole branch here, so an inactive root yields an empty list even when asked to
    // include itself.
    if (!root->object()->activeInHierarchy()) return;
    if (includeRoot) found.add(root);
    for (const Ref<Transform>& child : root->children()) collectActive(child, true, found);
}

/// Along the world's right, up and forward axes, in that order.
void moveByOffset(Transform& moved, Vec3 offset)
{
    // Rotation plays no part: an offset of (0.1, 0, 0) moves the object along the world's x axis
    // whichever way the weapon faces.
    moved.setPosition(moved.position() + Vec3::right * offset.x + Vec3::up * offset.y + Vec3::forward * offset.z);
}

}

void weaponTransformInfoSystem::addNewList()
{
    if (!newListToAddParent) {
        Log::warning("WARNING: Please, configure a list name and set a parent to get it's child transform data.");
        return;
    }
    // The parent's name is written into the field itself, so the duplicate check below covers it
    // too.
    if (newListToAddName.empty()) {
        newListToAddName = newListToAddParent->object()->name();
        Log::info("No name for the list used, using the name of the parent, called " + newListToAddName);
    }
    // Names are the key into the asset. With two lists of one name, the second would find the
    // first one's entry during a copy, clear it and put its own poses there.
    for (const Shared<weaponsTransformInfo>& list : weaponsTransformInfoList) {
        if (list->Name != newListToAddName) continue;
        Log::warning("WARNING: A list called '" + newListToAddName +
                     "' already exists! Configure a new list name and set a parent to get the child transform data.");
        return;
    }

    auto list = makeShared<weaponsTransformInfo>();
    list->Name = newListToAddName;
    collectActive(newListToAddParent, false, list->objectTransformInfoList);
    // Cleared only after success; a refused name leaves both inputs in place, so just the name has
    // to be changed.
    newListToAddName.clear();
    newListToAddParent = nullptr;
    weaponsTransformInfoList.add(list);
    updateComponent();
}

void weaponTransformInfoSystem::addNewEmptyList()
{
    auto list = makeShared<weaponsTransformInfo>();
    list->Name = "New List";
    weaponsTransformInfoList.add(list);
    updateComponent();
}

// Searches the asset's lists, not this component's, and returns the first match. A missing asset
// also gives -1, which a copy takes as "append a new entry" and a paste as "skip this list".
int weaponTransformInfoSystem::getListIndex(std::string listName) const
{
    if (!mainWeaponTransformData) return -1;
    const List<Shared<objectsTransformInfo>>& stored = mainWeaponTransformData->objectsTransformInfoList;
    for (int index = 0; index < stored.size(); ++index) {
        if (stored[index]->Name == listName) return index;
    }
    return -1;
}

void weaponTransformInfoSystem::copyTransformValuesToBuffer()
{
    if (!mainWeaponTransformData) {
        Log::warning("WARNING: Set the weapon transform data to copy the positions into.");
        return;
    }
    weaponTransformData& data = *mainWeaponTransformData;
    // The ID covers the asset as a whole, so poses from another weapon are dropped before the
    // first new one is stored. With the same ID, stored lists whose names are absent here stay
    // untouched.
    if (data.weaponID != weaponID) {
        data.objectsTransformInfoList.clear();
        data.weaponID = weaponID;
    }

    for (const Shared<weaponsTransformInfo>& list : weaponsTransformInfoList) {
        currentListName = list->Name;
        const int index = getListIndex(currentListName);
        Shared<objectsTransformInfo> entry;
        if (index >= 0) {
            entry = data.objectsTransformInfoList[index];
            // Emptied before refilling, so that repeating a copy replaces the poses instead of
            // appending a second set.
            entry->objectTransformInfoList.clear();
        } else {
            entry = makeShared<objectsTransformInfo>();
            entry->Name = currentListName;
        }

        for (const Ref<Transform>& source : list->objectTransformInfoList) {
            if (!source) continue;
            auto pose = makeShared<objectTransformInfo>();
            pose->objectPosition = source->localPosition();
            pose->objectRotation = source->localRotation();
            entry->objectTransformInfoList.add(pose);
            Log::info("Copied transform values of " + source->object()->name() + ": " +
                      sevenDecimals(pose->objectPosition) + "_" + sevenDecimals(source->localEulerAngles()));
        }
        if (index < 0) data.objectsTransformInfoList.add(entry);
    }
}

// Despite its name, the poses flow from the asset onto this weapon's transforms.
void weaponTransformInfoSystem::pasteTransformValuesToBuffer()
{
    if (!mainWeaponTransformData) {
        Log::warning("WARNING: Set the weapon transform data to paste the positions from.");
        return;
    }
    const weaponTransformData& data = *mainWeaponTransformData;
    // A mismatch refuses the whole paste before anything moves. A cleaned asset holds -1, so a
    // weapon with ID 0 is refused until a copy fills it again.
    if (data.weaponID != weaponID) {
        Log::warning("WARNING: You are trying to use the stored positions from another weapon, make sure to make a "
                     "note of the positions of this weapon before pasting the new values.");
        return;
    }

    // Reset after the checks, so a refused paste keeps the previous count; the new one runs across
    // all lists.
    numberOfElements = 0;
    for (const Shared<weaponsTransformInfo>& list : weaponsTransformInfoList) {
        const int index = getListIndex(list->Name);
        if (index < 0) continue;

        const List<Shared<objectTransformInfo>>& poses = data.objectsTransformInfoList[index]->objectTransformInfoList;
        // Stops at the shorter side: five stored poses against three transforms move three.
        for (int j = 0; j < poses.size() && j < list->objectTransformInfoList.size(); ++j) {
            const Ref<Transform> target = list->objectTransformInfoList[j];
            if (!target) continue;
            target->setLocalPose(poses[j]->objectPosition, poses[j]->objectRotation);
            // The angles are for the log; the transform received the quaternion itself.
            const Vec3 angles = poses[j]->objectRotation.eulerAngles();
            const Vec3 positive{positiveDegrees(angles.x), positiveDegrees(angles.y), positiveDegrees(angles.z)};
            Log::info("Pasted transform values to " + target->object()->name() + ": " +
                      sevenDecimals(poses[j]->objectPosition) + "_" + sevenDecimals(positive));
            ++numberOfElements;
        }
    }

    if (const Ref<IKWeaponSystem> presentation = getComponent<IKWeaponSystem>()) presentation->updateComponent();
    updateComponent();
}

// Empties the asset itself, so other weapons that share it lose the stored poses as well.
void weaponTransformInfoSystem::cleanPositionsOnScriptable()
{
    if (!mainWeaponTransformData) return;
    mainWeaponTransformData->weaponID = -1;
    mainWeaponTransformData->objectsTransformInfoList.clear();
    updateComponent();
}

void weaponTransformInfoSystem::getMainWeaponPositionChildsThirdPerson()
{
    fillChildList(mainWeaponPositionsParentThirdPerson, mainWeaponPositionChildsThirdPerson);
}

void weaponTransformInfoSystem::getMainWeaponPositionChildsFirstPerson()
{
    fillChildList(mainWeaponPositionsParentFirstPerson, mainWeaponPositionChildsFirstPerson);
}

void weaponTransformInfoSystem::fillChildList(const List<Ref<Transform>>& parents, List<Ref<Transform>>& children)
{
    children.clear();
    for (const Ref<Transform>& parent : parents) {
        if (!parent) continue;
        List<Ref<Transform>> found;
        // Includes the parent, which the filter below removes again. That filter also drops a
        // listed parent found beneath another one, which leaving out the root alone would not do.
        collectActive(parent, true, found);
        for (const Ref<Transform>& candidate : found) {
            if (parents.contains(candidate)) continue;
            Log::info(candidate->object()->name());
            children.add(candidate);
        }
    }
    updateComponent();
}

// Adds to the current positions, so calls accumulate: an offset of 0.1 upwards applied twice
// raises the group by 0.2. The child list has to be gathered beforehand.
void weaponTransformInfoSystem::setCurrentOffsetParentOnThirdPersonWithOffsetValue(Vec3 newOffset)
{
    for (const Ref<Transform>& child : mainWeaponPositionChildsThirdPerson) {
        if (child) moveByOffset(*child, newOffset);
    }
    // The weapon's own transform shifts along with its positions here, unlike in the first-person
    // variant.
    checkMainWeaponTransformNull();
    if (mainWeaponTransform) moveByOffset(*mainWeaponTransform, newOffset);
    updateComponent();
}

void weaponTransformInfoSystem::setCurrentOffsetParentOnFirstPerson()
{
    for (const Ref<Transform>& child : mainWeaponPositionChildsFirstPerson) {
        if (child) moveByOffset(*child, currentOffsetParentFirstPerson);
    }
    updateComponent();
}

void weaponTransformInfoSystem::checkMainWeaponTransformNull()
{
    // A transform already set is kept; otherwise the search takes in inactive children, and the
    // field stays empty if none has the firing component.
    if (mainWeaponTransform) return;
    if (const Ref<playerWeaponSystem> firing = getComponentInChildren<playerWeaponSystem>(Inactive::include))
        mainWeaponTransform = firing->transform();
}

void weaponTransformInfoSystem::adjustDrawKeepPositionToWeaponPosition()
{
    const Ref<IKWeaponSystem> presentation = getComponent<IKWeaponSystem>();
    if (!presentation) return;

    checkMainWeaponTransformNull();
    if (!mainWeaponTransform) return;
    for (const Shared<IKWeaponInfo>& view :
         {presentation->thirdPersonWeaponInfo, presentation->firstPersonWeaponInfo}) {
        // Copies the world pose, so the keep position lands on the weapon even when the two have
        // different parents; both views receive the same pose.
        if (view->keepPosition)
            view->keepPosition->setPose(mainWeaponTransform->position(), mainWeaponTransform->rotation());
    }
    updateComponent();
}

}
