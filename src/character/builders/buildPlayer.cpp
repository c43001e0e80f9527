/*
 * Swaps a character's model for a new humanoid one and rewires its components to the new bones.
 * `buildCharacter` checks the model, looks up the components, fits the model under the body, hands
 * out its bones and mesh, and then retires the old model. The steps pass their results on through
 * members, so their order counts: the wiring relies on the components found first and on the mesh
 * that `fitModel` finds. The bone fields last for one build and are cleared at its end.
 * `setCharacterVariables` and `setCharacterBones` supply the inputs beforehand.
 */
#include "character/builders/buildPlayer.h"

#include "abilities/powers/otherPowers.h"
#include "camera/effects/playerCullingSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/body/bodyMountPointsSystem.h"
#include "character/body/upperBodyRotationSystem.h"
#include "character/builders/ragdollBuilder.h"
#include "character/controller/playerController.h"
#include "character/ik/IKFootSystem.h"
#include "character/ik/IKSystem.h"
#include "character/ik/headTrack.h"
#include "character/playerComponentsManager.h"
#include "character/ragdoll/ragdollActivator.h"
#include "core/utilities/TVN_Utils.h"
#include "core/utilities/objects.h"
#include "damage/health/health.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "inventory/customization/characterCustomizationManager.h"
#include "inventory/customization/inventoryCharacterCustomizationSystem.h"
#include "platform/animation/Humanoid.h"
#include "platform/rendering/modelFiles.h"
#include "ui/map/system/mapSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

void buildPlayer::buildCharacterByButton()
{
    if (!applyCharacterSettingsOnManualBuild) ignoreApplyCharacterSettings = true;
    buildCharacter();
    // `buildCharacter` lowers this itself only if it gets as far as the settings, so a refused
    // build would leave it raised for the next one.
    ignoreApplyCharacterSettings = false;
}

void buildPlayer::buildCharacter()
{
    // A refusal comes before any component is touched, so the character stays as it was.
    if (isPlaying() || !readyToBuild()) return;
    printHeading("CREATING NEW CHARACTER");

    // A character need not have every component: those it lacks are passed over.
    findCharacterComponents();
    fitModel();
    wirePowersAndGravity();
    wireRagdoll();
    wireLimbs();
    wireUpperBody();
    wireOthers();
    wireGrabbing();
    wireCulling();
    wireCustomization();

    if (buildPlayerType) {
        printHeading("Creating new player, adding all main managers into scene");
        TVN_Utils::addAllMainManagersToScene();
    }

    // Reads the flag and lowers it in one go, so that skipping the settings holds for one build.
    if (std::exchange(ignoreApplyCharacterSettings, false))
        Log::info("Character settings not applied due to use the manual build with the ignore option active");
    else
        adjustSettings();

    retireOldModel();
    if (isInstantiated) placeCharacterInCameraPosition();
    // The next build must be given its bones again or read them from its model, which it does once
    // `assignNewModelManually` is lowered.
    for (Ref<Transform>* bone : boneFields()) *bone = nullptr;
    assignNewModelManually = false;
    newCharacterModel = nullptr;

    eventOnCreatePlayer();
    Log::info("Character built. If its spine bends oddly while aiming in third person, check the chest up vector of "
              "its upper body rotation component");
}

void buildPlayer::printHeading(std::string_view heading)
{
    Log::info("\n\n");
    Log::info(heading);
    Log::info("\n\n");
}

// ---- The model and its bones ----

void buildPlayer::setCharacterVariables(bool characterIsPlayerType, bool hasWeapons, bool characterIsInstantiated,
                                        Ref<SceneObject> newModel)
{
    newCharacterModel = newModel;
    buildPlayerType = characterIsPlayerType;
    hasWeaponsEnabled = hasWeapons;
    isInstantiated = characterIsInstantiated;
}

// Gives pointers to the members themselves, so that one loop can fill, test or clear them. The
// order is a contract: the list for `setCharacterBones` and the table in `getCharacterBones` are
// matched to it by index, where 3 is the spine and 7 the right hand.
std::array<Ref<Transform>*, buildPlayer::boneCount> buildPlayer::boneFields()
{
    return {&head,     &neck,          &chest,        &spine,     &hips,     &rightLowerArm, &leftLowerArm, &rightHand,
            &leftHand, &rightLowerLeg, &leftLowerLeg, &rightFoot, &leftFoot, &rightToes,     &leftToes};
}

void buildPlayer::setCharacterBones(const List<Ref<Transform>>& newBones)
{
    const auto fields = boneFields();
    // A short list leaves the rest empty: 13 bones leave both toes unset, and `readyToBuild` then
    // refuses. What is set here counts only with `assignNewModelManually`, as the bones are
    // otherwise read from the model.
    for (int index = 0; index < boneCount; ++index)
        *fields[index] = newBones.hasIndex(index) ? newBones[index] : nullptr;
}

bool buildPlayer::readyToBuild()
{
    if (!assignNewModelManually) {
        // A model that cannot be mapped is refused with its file before its bones are read.
        newModelAnimator = newCharacterModel ? newCharacterModel->getComponent<Animator>() : nullptr;
        if (newModelAnimator && !checkHumanoid()) return false;
        getCharacterBones();
    }

    // The neck and toes are required too, and the wiring uses the hands, chest and hips without
    // testing them.
    if (std::ranges::any_of(boneFields(), [](const Ref<Transform>* bone) { return !*bone; })) {
        Log::warning("WARNING: not all bones necessary for the new player has been found, assign them manually to "
                     "make sure all of them are configured correctly");
        return false;
    }
    if (!newCharacterModel) {
        Log::warning("WARNING: Assign the New Character Model in the inspector");
        return false;
    }
    // The build takes the new model's avatar from its animator; a model read above has said already that it lacks one.
    return assignNewModelManually ? findModelAnimator() : static_cast<bool>(newModelAnimator);
}

bool buildPlayer::findModelAnimator()
{
    // The model is used untested, so callers check first that there is one.
    newModelAnimator = newCharacterModel->getComponent<Animator>();
    if (!newModelAnimator) {
        Log::warning("WARNING: There is no animator configured in the model assigned, make sure to check that the "
                     "model rig is configured as humanoid and the model dropped in the scene has an animator "
                     "component attached");
    }
    return static_cast<bool>(newModelAnimator);
}

bool buildPlayer::checkHumanoid()
{
    if (const std::string fault = humanoidFault(*newModelAnimator); !fault.empty()) {
        Log::fault("{} cannot be a character: {}", modelFileName(), fault);
        return false;
    }
    // Hidden objects are searched too, so a model whose mesh is switched off still passes.
    if (!newCharacterModel->getComponentInChildren<SkinnedMeshRenderer>(Inactive::include)) {
        Log::fault("{} cannot be a character: it has no skinned mesh", modelFileName());
        return false;
    }
    return true;
}

std::string buildPlayer::modelFileName() const
{
    if (!newCharacterModel) return "the new model";
    for (const Ref<Transform> node : newCharacterModel->transform()->children())
        if (std::string file = skinnedModelFileOf(*node); !file.empty()) return file;
    return newCharacterModel->path();
}

void buildPlayer::getCharacterBones()
{
    if (!newCharacterModel) {
        Log::warning("WARNING: There is not new character model to use, assign it on the inspector or select a valid "
                     "model on the character creator window");
        return;
    }
    if (!findModelAnimator()) return;

    using enum HumanBone;
    // Has to keep the order of `boneFields`, as the loop pairs the two by index; a swapped entry
    // would put a bone in the wrong field without a warning.
    static constexpr std::array<HumanBone, boneCount> inFieldOrder{
        head,     neck,          chest,        spine,     hips,     rightLowerArm, leftLowerArm, rightHand,
        leftHand, rightLowerLeg, leftLowerLeg, rightFoot, leftFoot, rightToes,     leftToes};

    const auto fields = boneFields();
    for (int index = 0; index < boneCount; ++index)
        *fields[index] = newModelAnimator->boneTransform(inFieldOrder[index]);
    findSpineAndNeck();
}

// A missing neck becomes the head's parent, while a missing spine or chest only brings a warning
// here and is refused by `readyToBuild`. The spine field is moved to the chest's direct parent:
// with hips, A, B and chest in a row and A mapped as the spine, it ends up as B.
void buildPlayer::findSpineAndNeck()
{
    if (!neck) {
        if (head)
            neck = head->parent();
        else
            Log::warning(
                "WARNING: no head found, assign it manually to make sure all of them are configured correctly");
    }

    if (!spine)
        Log::warning("WARNING: no spine found, assign it manually to make sure all of them are configured correctly");
    else if (!chest)
        Log::warning("WARNING: no chest found, assign it manually to make sure all of them are configured correctly");
    else if (chest->parent() != spine)
        spine = chest->parent();
}

void buildPlayer::findCharacterComponents()
{
    // The player must have this manager, as it is used untested. The components taken from it may
    // be missing, which the later steps allow for.
    currentPlayerComponentsManager = player->getComponent<playerComponentsManager>();
    const playerComponentsManager& components = *currentPlayerComponentsManager;
    mapSystemManager = components.mainMapSystem;
    playerControllerManager = components.mainPlayerController;
    playerCameraGameObject = playerControllerManager ? playerControllerManager->playerCameraGameObject : nullptr;
    playerCameraManager = components.mainPlayerCamera;
    gravityManager = components.mainGravitySystem;
    headTrackManager = components.mainHeadTrack;
    weaponsManager = components.mainPlayerWeaponsManager;
    ragdollActivatorManager = components.mainRagdollActivator;
    IKManager = components.mainIKSystem;
    mainBodyMountPointsSystem = components.mainBodyMountPointsSystem;
    upperBodyRotationManager = player->getComponent<upperBodyRotationSystem>();
    IKFootManager = getComponentInChildren<IKFootSystem>();
}

void buildPlayer::fitModel()
{
    const Ref<Transform> oldModel = currentCharacterModel ? currentCharacterModel->transform() : nullptr;
    const Ref<Transform> newModel = newCharacterModel->transform();
    if (assignNewModelManually && oldModel) newModel->setPose(oldModel->position(), oldModel->rotation());

    // The player's own animator will drive the new body, so it needs the avatar that fits these
    // bones.
    player->getComponent<Animator>()->setAvatar(newModelAnimator->avatar());

    if (mainBodyMountPointsSystem) {
        mainBodyMountPointsSystem->setNewAnimator(newModelAnimator);
        mainBodyMountPointsSystem->setCharacterBodyMountPointsInfoList();
    }

    // Read before the old model is detached: when the same model is built again, the two are one
    // object and its parent would already be gone.
    playerCOM = IKManager ? IKManager->getIKBodyCOM() : newModel->parent();
    // Detached before the mesh search below, which could otherwise find the old model's mesh under
    // the same parent.
    if (oldModel) oldModel->setParent(nullptr);
    newModel->setParent(playerCOM);
    currentSkinnedMeshRenderer = playerCOM->getComponentInChildren<SkinnedMeshRenderer>();
}

void buildPlayer::retireOldModel()
{
    // Building again with the same model must not destroy it.
    if (currentCharacterModel != newCharacterModel) destroyNow(currentCharacterModel);
    currentCharacterModel = newCharacterModel;

    // From here on the character's own animator drives the body.
    newModelAnimator->setController(nullptr);
    // Disabled and not removed, since the mount points and the ragdoll components were handed this
    // animator.
    newModelAnimator->setEnabled(false);
}

void buildPlayer::placeCharacterInCameraPosition()
{
    const Ref<Camera> editorCamera = TVN_Utils::getCameraEditor();
    if (!editorCamera) return;

    const Ref<Transform> view = editorCamera->transform();
    RaycastHit hit;
    // If the camera looks at no surface on these layers, the character stays where it is.
    if (!Physics::raycast(view->position(), view->forward(), hit, Math::infinity, layerToPlaceNPC)) return;

    if (!buildPlayerType) {
        transform()->setPosition(hit.point);
        return;
    }
    player->transform()->setPosition(hit.point);
    const auto controller = player->getComponent<playerController>();
    if (controller && controller->playerCameraGameObject)
        controller->playerCameraGameObject->transform()->setPosition(hit.point);
}

// ---- Wiring the components ----

void buildPlayer::wirePowersAndGravity()
{
    if (const auto powers = currentPlayerComponentsManager->mainOtherPowers) {
        powers->aimsettings.leftHand = leftHand->object();
        powers->aimsettings.rightHand = rightHand->object();
    }

    if (!gravityManager) return;

    if (currentSkinnedMeshRenderer) {
        // Emptied first so that a repeated build does not pile up entries: a mesh with three
        // materials gets three, not six.
        gravityManager->materialToChange.clear();
        for (int slot = 0; slot < currentSkinnedMeshRenderer->materialCount(); ++slot)
            gravityManager->materialToChange.add(true);
    }
    gravityManager->setMeshCharacter(currentSkinnedMeshRenderer);
}

void buildPlayer::wireRagdoll()
{
    ragdollBuilderManager = getComponent<ragdollBuilder>();
    if (ragdollBuilderManager) {
        // `createRagdoll` takes no arguments, so the animator and the activator are set before it.
        ragdollBuilderManager->getAnimator(newModelAnimator);
        ragdollBuilderManager->setRagdollActivator(ragdollActivatorManager);
        ragdollBuilderManager->createRagdoll();
    }
    if (ragdollActivatorManager) ragdollActivatorManager->setCharacterBody(newCharacterModel, newModelAnimator);
}

void buildPlayer::wireLimbs()
{
    if (playerCameraManager) playerCameraManager->setHipsTransform(hips);

    if (IKFootManager)
        IKFootManager->setLegsInfo(hips, rightLowerLeg, leftLowerLeg, rightFoot, leftFoot, rightToes, leftToes);

    if (weaponsManager) {
        weaponsManager->setThirdPersonParent(chest);
        weaponsManager->setRightHandTransform(rightHand);
        weaponsManager->setLeftHandTransform(leftHand);
        weaponsManager->setWeaponList();
        // The weapon list is set up for an unarmed character too, and then switched off.
        if (!hasWeaponsEnabled) weaponsManager->enableOrDisableWeaponsList(false);
    }
}

void buildPlayer::wireUpperBody()
{
    if (!upperBodyRotationManager) return;

    upperBodyRotationManager->spineTransform = spine;
    upperBodyRotationManager->chestTransform = chest;

    // World up in the chest's own axes, rounded to whole numbers: (0.03, 0.98, -0.12) gives (0, 1,
    // 0). The upper body component multiplies this by its twist in degrees, so one axis of the
    // chest should be near upright during the build; a lean of 45 degrees, (0, 0.71, 0.71), would
    // give (0, 1, 1).
    const Vec3 up = chest->inverseTransformDirection(Vec3::up);
    upperBodyRotationManager->setNewChestUpVectorValue({Math::round(up.x), Math::round(up.y), Math::round(up.z)});
}

void buildPlayer::wireOthers()
{
    if (mapSystemManager) mapSystemManager->searchBuildingList();
    if (const auto health = currentPlayerComponentsManager->mainHealth; health && !buildPlayerType)
        health->setHumanoidWeaKSpots();
    if (headTrackManager) headTrackManager->head = head;
    // `bodyMeshObject` uses the mesh untested, so it is called only once there is one.
    if (playerControllerManager && currentSkinnedMeshRenderer)
        playerControllerManager->setCharacterMeshGameObject(bodyMeshObject());
}

/// The body's mesh, or the group that holds a body made of parts (the player's, which clothes change): first person
/// hides it whole, and the parts keep their own shown state inside it.
Ref<SceneObject> buildPlayer::bodyMeshObject() const
{
    const Ref<Transform> mesh = currentSkinnedMeshRenderer->transform();
    const Ref<Transform> group = mesh->parent();
    // A group of parts holds meshes alone: the armature above a skinned mesh, as exporters write it, also holds the
    // bones, and whatever is mounted on them.
    const bool holdsMeshesAlone = group && std::ranges::all_of(group->children(), [](const Ref<Transform> child) {
                                      return static_cast<bool>(child->getComponent<Renderer>());
                                  });
    // The group must sit directly below the model. If the model holds Body, and Body holds only
    // the meshes Shirt and Legs, the result is Body; a mesh straight under the model is returned
    // by itself.
    const bool inGroupOfParts = group && newCharacterModel && group != newCharacterModel->transform() &&
                                group->parent() == newCharacterModel->transform() && holdsMeshesAlone;
    return inGroupOfParts ? group->object() : mesh->object();
}

void buildPlayer::wireGrabbing()
{
    const auto grabbable = componentOf<grabPhysicalObjectSystem>(grabPhysicalObject);
    if (!grabbable) return;

    const Ref<Transform> model = newCharacterModel->transform();
    const Ref<Transform> aboveHips = hips->parent();
    grabbable->setCharacter(player);
    // The node above the hips serves as the body only if it lies within the model. Where the hips
    // hang straight from the model, both choices come to the model.
    grabbable->setCharacterBody(aboveHips && aboveHips->isChildOf(model) ? aboveHips : model);
    grabbable->setObjectToGrabParent(hips->object());
}

void buildPlayer::wireCulling()
{
    if (!currentSkinnedMeshRenderer) return;

    const auto culling = componentOf<playerCullingSystem>(playerCameraGameObject);
    if (!culling) return;

    // Makes the same choice as `wireOthers`, so that the culling and the controller deal with the
    // same object.
    if (bodyMeshObject() == currentSkinnedMeshRenderer->object())
        culling->playerGameObjectList = {currentSkinnedMeshRenderer->object()};
    else
        culling->playerGameObjectWithChildList = {bodyMeshObject()};
    culling->storePlayerRendererFromEditor();
}

void buildPlayer::wireCustomization()
{
    // One side comes from the player's manager and the other from below this object; if either is
    // missing, nothing is linked.
    const auto inventoryCustomization = currentPlayerComponentsManager->mainInventoryCharacterCustomizationSystem;
    const auto customization = getComponentInChildren<characterCustomizationManager>();
    if (inventoryCustomization && customization)
        inventoryCustomization->mainCharacterCustomizationManager = customization;
}

}
