#pragma once
#include "camera/shake/externalShakeInfoListElement.h"

namespace Torvane {

/// The scene's one list of named camera shakes.
class externalShakeListManager : public Component {
public:
    static inline Ref<externalShakeListManager> Instance;

    List<Shared<externalShakeInfoListElement>> externalShakeInfoList;

    /// The instance, or else one that the administrator makes under that name. Missing when it cannot.
    static Ref<externalShakeListManager> findOrCreate(std::string_view managerName);

    /// Becomes the instance, or destroys its object when there is one already.
    void getComponentInstance();

    /// Shakes every head bob in the scene.
    void setExternalShakeStateByIndex(int index, bool isFirstPerson);

    // Design time
    void setShakeInManagerList(Shared<externalShakeInfoListElement> element, int index);
    void udpateAllHeadbobShakeList();

protected:
    void onCreate() override { getComponentInstance(); }
};

}
