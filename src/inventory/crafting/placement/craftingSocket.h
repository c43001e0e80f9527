#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class craftingStationSystem;

/// An input or output point of a crafting station. An output that feeds a station shows the link as a line.
class craftingSocket : public Component {
public:
    bool isInputSocket = false;
    bool socketAssigned = false;
    Ref<Transform> currentTargetTransform;  ///< Where the line ends.
    Ref<craftingStationSystem> currentCraftingStationSystemAssigned;  ///< The station this socket feeds.
    Ref<LineRenderer> mainLineRenderer;

    void checkIfSocketAssigned() { socketAssigned = currentCraftingStationSystemAssigned != nullptr; }
    void assignCraftingStationSystem(Ref<craftingStationSystem> newStation);
    /// Only the assignment: `socketAssigned` keeps its value until the next check.
    void removeCraftingStationSystem() { currentCraftingStationSystemAssigned = nullptr; }
    void enableOrDisableLineRenderer(bool state);
    void enableLineRendererIfSocketAssigned() { enableOrDisableLineRenderer(socketAssigned); }
    void setLineRendererTargetPosition(Vec3 targetPosition);
    void setLineRendererTargetPosition(Ref<Transform> targetTransform);
    void updateLinerenderPositions();
};

}
