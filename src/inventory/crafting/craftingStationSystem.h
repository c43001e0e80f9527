#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class craftingSocket;
class elementOnScene;
class energyStationSystem;

/// The base of every station the player places and links: an input and an output socket, the stations it is linked
/// to and the energy station that feeds it. The reactions to linking do nothing here; each kind of station chooses
/// its own.
class craftingStationSystem : public Component {
public:
    // Settings
    std::string stationName;
    bool inputSockedEnabled = true;
    bool outputSocketEnabled = true;
    Ref<craftingSocket> inputSocket;
    Ref<craftingSocket> outputSocket;
    bool chechSocketsOnStart = false;
    List<std::string> stationToConnectNameList;  ///< The stations this one may be linked to.
    Ref<energyStationSystem> currentEnergyStationSystem;
    bool removeRemainEnergyOnRemoveEnergyStation = false;
    bool useInfiniteEnergy = false;
    bool energyStationAssigned = false;
    List<Ref<craftingStationSystem>> craftingStationSystemConnectedList;

    // Events
    bool useEventOnInputConnected = false;
    Event<> eventOnInputConnected;
    bool useEventOnInputRemoved = false;
    Event<> eventOnInputRemoved;
    bool useEventOnOutputConnected = false;
    Event<> eventOnOutputConnected;
    bool useEventOnOutputRemoved = false;
    Event<> eventOnOutputRemoved;

    virtual void setInputSocket(Ref<craftingSocket> newSocket);
    virtual void removeInputSocket();
    virtual void setOutputSocket(Ref<craftingSocket> newSocket);
    virtual void removeOutputSocket();
    virtual void sendEnergyValue(float newAmount) {}
    virtual void setInfiniteEnergyState(bool state) { useInfiniteEnergy = state; }
    virtual void checkStateOnSetInput() {}
    virtual void checkStateOnSetOuput() {}
    virtual void checkStateOnRemoveInput() {}
    virtual void checkStateOnRemoveOuput() {}
    virtual void setCurrentEnergyStationSystem(Ref<energyStationSystem> newStation);
    virtual void checkEnergyStationOnStateChange() {}
    /// The placed station goes back into the inventory: every station it touches hears that its links end.
    virtual void checkStateOnTakeObjectBack();

    void addCraftingStationSystem(Ref<craftingStationSystem> newStation);
    void removeCraftingStationSystem(Ref<craftingStationSystem> stationToRemove);
    void clearCraftingStationSystemList() { craftingStationSystemConnectedList.clear(); }
    std::string getStationName() const { return stationName; }

    // The link kept by a save. The station's element on scene asks for three stats, whether its output feeds a
    // station and where that station stands across the ground (x and z), which these answer; a load hands them back in
    // that order, once every placed station stands again, and the output is linked again to the station found there.
    void sendOutputLinkedStateToSave();
    void sendOutputLinkXToSave();
    void sendOutputLinkZToSave();
    void setOutputLinkedStateOnLoad(bool state) { outputLinkToLoad = state; }
    void setOutputLinkXOnLoad(float value) { outputLinkPositionToLoad.x = value; }
    void setOutputLinkZOnLoad(float value);
    /// Links the output to that station's input, ending the link it had, and each station lists the other; the line
    /// is switched on or off and drawn to the input.
    void linkOutputToStation(Ref<craftingStationSystem> station, bool showLine);

protected:
    void onStart() override;

private:
    /// How far from the saved place a station may stand and still be the one that was linked.
    static constexpr float linkedStationTolerance = 0.1f;

    Ref<craftingStationSystem> stationFedByOutput() const;
    Ref<elementOnScene> savedElement() const;

    bool outputLinkToLoad = false;
    Vec2 outputLinkPositionToLoad;
};

}
