#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class mapCreator;
class objectiveIconInfo;
class playerScreenObjectivesSystem;

/// The scene's register of objective markers: HUD icons that follow an object, and point to it from the screen's
/// border while it is out of view. It keeps one master record of each; every player draws a copy of their own.
class screenObjectivesSystem : public Component {
public:
    /// A kind of marker.
    struct objectiveIconElement {
        std::string name;
        Ref<objectiveIconInfo> iconInfoElement;  ///< On the icon's template.
        bool changeObjectiveColors = true;  ///< Recolour the marked object.
        Color objectiveColor{0, 0, 0, 0};
        float minDefaultDistance = 10;  ///< The close distance when the caller gives a negative one.
    };

    /// A marker's master record, or one player's copy of it. They share the `ID`.
    struct objectiveInfo {
        std::string Name;
        Ref<SceneObject> mapObject;  ///< What is marked.
        int ID = 0;
        bool useCloseDistance = false;
        float closeDistance = 0;
        bool showOffScreenIcon = false;
        bool showDistance = false;
        bool showDistanceOffScreen = false;
        float iconOffset = 0;  ///< Metres above the object's pivot, along its up axis.
        bool showIconPaused = false;

        // A player's copy
        Ref<RectTransform> iconTransform;
        Ref<SceneObject> onScreenIcon;
        Ref<SceneObject> offScreenIcon;
        Ref<Text> iconText;
        float lastDistance = 0;  ///< As last written in the text.

        // The master record
        bool pointReached = false;  ///< A player came within the close distance.
        bool iconRemoved = false;  ///< It is on its way out, and the map has been told.
        List<Ref<Material>> materials;
        List<Color> originalColor;
    };

    /// How a new marker looks and when it goes.
    struct markerSettings {
        std::string objectiveIconName;
        bool useCloseDistance = false;  ///< Remove it when a player comes near.
        float radiusDistance = -1;  ///< How near; negative for the icon type's default.
        bool showOffScreen = false;
        bool showDistanceInfo = false;
        bool showDistanceOffScreen = false;
        bool useCustomObjectiveColor = false;
        Color objectiveColor{0, 0, 0, 0};
        bool removeCustomObjectiveColor = false;  ///< Leave the object's colours alone.
        float iconOffset = 0;
    };

    // Settings
    bool showObjectivesActive = true;
    List<Shared<objectiveIconElement>> objectiveIconList;
    Ref<mapCreator> mapCreatorManager;  ///< Found when not set.

    // State
    List<Shared<objectiveInfo>> objectiveList;
    List<Ref<playerScreenObjectivesSystem>> playerScreenObjectivesList;
    int currentID = 0;  ///< Of the next marker.
    bool instanceInitialized = false;

    static Ref<screenObjectivesSystem> Instance() { return _screenObjectivesSystemInstance; }

    /// The player gets the markers that are added from now on.
    void addNewPlayer(Ref<playerScreenObjectivesSystem> newPlayer);

    // Adding
    /// Marks an object for every player.
    void addElementToScreenObjectiveList(Ref<SceneObject> obj, const markerSettings& settings);
    /// Enters a marker that one player made.
    void addElementFromPlayerList(Shared<objectiveInfo> newObjectiveInfo,
                                  Shared<objectiveIconElement> currentObjectiveIconElement,
                                  Ref<Transform> currentPlayer, bool addIconOnRestOfPlayers);
    /// Missing, with a warning, when no type has the name.
    Shared<objectiveIconElement> findIconType(std::string_view objectiveIconName) const;
    /// Makes a master record and recolours its object.
    static Shared<objectiveInfo> makeRecord(Ref<SceneObject> obj, int ID, const objectiveIconElement& type,
                                            const markerSettings& settings);
    int getCurrentID() const { return currentID; }
    void increaseCurrentID() { ++currentID; }

    // Removing
    /// Removes an object's markers and its map icon, and lets its colours blend back.
    void removeGameObjectFromList(Ref<SceneObject> objectToSearch);
    /// Removes the markers and map icons of a path's points, at once.
    void removeGameObjectListFromList(const List<Ref<SceneObject>>& list);
    void removeElementFromList(Shared<objectiveInfo> objectiveListElement);
    /// Drops the record and its copies, and nothing else.
    void removeElementFromObjectiveList(Shared<objectiveInfo> objectiveListElement);
    /// That player has dropped its copy; the others follow.
    void removeElementFromObjectiveListCalledByPlayer(int objectId, Ref<SceneObject> currentPlayer);
    /// The marker's removal will count as reaching it.
    void setPointReached(int objectId);
    /// Takes the object off the map, and fires its point-reached event if a player got there.
    void checkObjectiveInfoOnMapSystem(Shared<objectiveInfo> objectiveListElement);

    /// Sets `showIconPaused` on the object's markers: true hides them.
    void setScreenObjectiveVisibleState(bool state, Ref<SceneObject> mapObject);

protected:
    void onCreate() override;

private:
    Shared<objectiveInfo> findRecord(int objectId) const;
    Routine changeObjectColors(Shared<objectiveInfo> objectiveListElement, bool removeElement);

    static inline Ref<screenObjectivesSystem> _screenObjectivesSystemInstance;
};

}
