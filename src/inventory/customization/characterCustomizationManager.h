#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class characterAspectCustomizationTemplate;
struct characterCustomizationInfo;

/// Decides which parts of a character's model are seen and how its body and face are shaped.
///
/// The model is a base (one part for each body-part type, `Head` among them), groups of pieces (armor and clothes,
/// each covering a type and hiding its base part), groups of accessories (hair, beards, hats) and groups of blend
/// shapes. The manager keeps what is worn, switches meshes for the armor and cloth system and the aspect menu,
/// applies whole aspect templates, hides everything in first person and shows the head while the face is edited.
///
/// A worn piece stays worn while its mesh is hidden: in first person, or under the head shown for a close-up.
class characterCustomizationManager : public Component {
public:
    /// A piece, an accessory or a base part.
    struct characterObjectInfo {
        std::string Name;  ///< For armor and cloth, the inventory object's name.
        std::string typeName;  ///< The body-part type it covers; for armor and cloth also its category.
        Ref<SceneObject> elementObject;  ///< The mesh.
        bool ignoreDisableSameTypeName = false;  ///< Leave the base part of its type shown.
        bool disableAccesoriesSameTypeName = false;  ///< Hide worn accessories of its type.
        bool useCustomAccessoryTypeListToDisable = false;
        List<std::string> customAccessoryTypeListToDisable;  ///< Only accessories of these group categories.
        bool useExtraTypeNameList = false;
        List<std::string> extraTypeNameList;  ///< Further base types that it hides.
    };

    /// A group of pieces, accessories or base parts.
    struct characterObjectTypeInfo {
        std::string Name;
        std::string categoryName;
        List<Shared<characterObjectInfo>> characterObjectInfoList;
    };

    struct characterBlendShapeInfo {
        std::string Name;
        int blendShapeIndex = 0;  ///< On the group's skinned mesh.
        float blendShapeValue = 0;  ///< For the designer only.
        Vec2 blendShapeLimits = Vec2(0, 100);  ///< Lowest and highest weight.
    };

    struct characterBlendShapeTypeInfo {
        std::string Name;
        Ref<SkinnedMeshRenderer> mainSkinnedMeshRenderer;
        List<Shared<characterBlendShapeInfo>> characterBlendShapeInfoList;
    };

    /// A blend shape's weight, as the save keeps it.
    struct temporalBlendshapeInfo {
        std::string Name;
        float blendShapeValue = 0;
    };

    /// A body-part event, fired when the armor system reports a hit on that category.
    struct durabilityPartInfo {
        std::string Name;
        Event<> eventOnDurabilityAffectedEnabled;
    };

    // Settings
    bool characterCustomizationEnabled = true;  ///< Off: the first- and third-person switch does nothing.
    std::string objectCategoryName = "Object";  ///< The `typeName` of template options that switch pieces.
    std::string blendShapesCategoryName = "BlendShapes";  ///< ... that set blend shapes.
    std::string accessoriesCategoryName = "Accessories";  ///< ... that switch accessories.
    characterObjectTypeInfo mainCharacterBaseInfo;  ///< The base model; its `typeName`s name the body-part types.
    List<Shared<characterObjectTypeInfo>> characterObjectTypeInfoList;
    List<Shared<characterObjectTypeInfo>> characterAccessoriesTypeInfoList;
    List<Shared<characterBlendShapeTypeInfo>> characterBlendShapeTypeInfoList;
    std::string headObjectName = "Head";  ///< The body-part type of the head.
    List<std::string> objectsOnHeadList;  ///< Accessory groups worn on the head.
    bool showDebugPrint = false;
    /// First person: switching changes what is worn but keeps every mesh hidden.
    bool keepAllCharacterMeshesDisabledActive = false;
    std::string armorSetToCreatePieceMeshesObjects;  ///< Design time: the group whose meshes get copies.
    bool useEventOnDurabilityAffectedEnabled = false;
    List<Shared<durabilityPartInfo>> durabilityPartInfoList;

    // State
    bool headActiveTemporaly = false;
    List<std::string> currentPiecesList;  ///< In the order they were put on.
    Shared<List<std::string>> currentAccessoriesList = makeShared<List<std::string>>();  ///< The save bridge shares it.
    /// Refilled by `getTemporalBlendshapeInfoList`; the save bridge shares it.
    Shared<List<Shared<temporalBlendshapeInfo>>> temporalBlendshapeInfoList =
        makeShared<List<Shared<temporalBlendshapeInfo>>>();
    bool headActivePreviously = false;

    // Switching
    /// True when a piece or accessory of that name exists. `equippingObject` re-shows a piece already shown.
    bool setObjectState(bool boolValue, std::string objectName, bool disableOtherObjects,
                        std::string categoryOfObjectsToDisable, bool equippingObject);
    /// After an equip: hides or shows what the piece covers (base parts, accessories, extra types).
    void checkEquippedStateOnObject(bool state, std::string objectName, std::string categoryName);
    void setCustomizationFromTemplate(Ref<characterAspectCustomizationTemplate> templateInfo, bool isFullSet);
    void setCustomizationFromOptionInfo(const characterCustomizationInfo& optionInfo, bool isFullSet);
    void checkCameraViewToFirstOrThirdPerson(bool state);
    void enableOrDisableHeadTemporaly(bool state);
    void setEditActiveState(bool state) {}

    // Blend shapes. A slider's maximum scales the weight to the shape's highest limit; -1 leaves it unscaled.
    void setBlendShapeValue(std::string blendShapeName, float blendShapeValue, bool useRandomFloatValue,
                            float sliderMaxValue);
    /// -1 when no blend shape has that name.
    float getBlendShapeValue(std::string blendShapeName, float sliderMaxValue);

    // Look-ups
    /// Whether the model has a piece or accessory of that name.
    bool hasPart(std::string name) const;
    bool checkIfObjectAlreadyOnCurrentPiecesList(std::string pieceName) const;
    /// The worn piece of that category, or empty text.
    std::string getArmorClothPieceByName(std::string categoryName) const;
    /// The category of the first piece of that name, or empty text.
    std::string getArmorClothCategoryByName(std::string objectName) const;
    Ref<SceneObject> getMainCharacterBaseInfoObjectByTypeName(std::string typeName) const;
    bool isObjectActiveOnMainCharacterBaseInfo(std::string typeName) const;
    bool isObjectTypeOnCurrentPiecesList(std::string typeName) const;
    List<std::string> getExtraTypeNameListObjectByName(std::string objectName) const;
    const List<std::string>& getCurrentPiecesList() const { return currentPiecesList; }
    Shared<List<std::string>> getCurrentAccessoriesList() const { return currentAccessoriesList; }

    void checkEventOnDurabilityAffected(std::string bodyPartName);

    // The save bridge
    Shared<List<Shared<temporalBlendshapeInfo>>> getTemporalBlendshapeInfoList();
    void setBlendshapeList(const List<Shared<temporalBlendshapeInfo>>& newList);
    /// Takes the list itself, not a copy.
    void setCurrentAccessoriesList(Shared<List<std::string>> newList);

    // Steps
    void resetAllCharacterObjectstoMainBaseModel();
    void disableAndClearAccessoriesList();
    void disableAndClearAllCharacterObjectList();
    void setMainCharacterBaseInfoFullActiveState(bool state);
    void checkCurrentPieceList(std::string pieceName, bool checkToAdd);
    void checkCurrentAccessoriesList(std::string pieceName, bool checkToAdd);
    void checkDisableAccessoryByNameAndCategory(std::string categoryName, std::string accessoryName);
    bool checkIfAccessoryCanRemainActive(std::string typeName, std::string accessoryCategoryName) const;

    // Design time
    void createPieceMeshesObjectsFromSetByName();
    void checkCameraViewToFirstOrThirdPersonOnEditor(bool state);
    void updateComponent() { Log::info("Update Character Customization Manager Values"); }

protected:
    void onCreate() override;

private:
    void leaveOutMissingParts();

    bool firstPersonMode() const { return keepAllCharacterMeshesDisabledActive; }
    bool isWorn(const characterObjectInfo& piece) const;
    bool isWornAccessory(const characterObjectInfo& accessory) const;
    void setObjectOnGroupFromOption(const characterObjectInfo& element, bool isAccessory, bool value);
    void setBaseTypeByRule(std::string_view typeName, bool hide, Ref<SceneObject> exception);
};

}
