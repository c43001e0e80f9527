/*
 * Declares the panel that copies an extraction station's figures into optional text elements,
 * without switching the station itself on or off.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class materialExtractionStationSystem;

/// The texts of an extraction station: the zones it works and their stock, and its energy.
class materialExtractionStationUISystem : public Component {
public:
    bool stationEnabled = true;
    std::string noZonesLocatedString = "No Material Zons Located";
    bool showMaxAndRemainEnergyAmount = false;
    // Tells whether this panel is polling; it is separate from the station's own flag of the same
    // name.
    bool stationActive = false;
    float currentEnergyAmount = 0;
    Ref<Text> numberOfZonesLocatedText;
    Ref<Text> materialsZonesStateText;
    Ref<Text> stationEnergyAmountText;
    Ref<materialExtractionStationSystem> mainMaterialExtractionStationSystem;
    // Copied from the station at each update, so a value set here is overwritten.
    int numberOfZonesLocated = 0;
    std::string materialsZonesStateString;

    void setExtractionActiveState(bool state);
    void stopUpdateCoroutine() { stopRoutine(updateCoroutine); }
    void updateEnergyAmountText();
    void updateStationInfo();

private:
    Routine updateRoutine();

    RoutineHandle updateCoroutine;
};

}
