#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One local pose.
struct objectTransformInfo {
    Vec3 objectPosition;
    Quat objectRotation;
};

/// The stored poses of one named list, in its order.
struct objectsTransformInfo {
    std::string Name;
    List<Shared<objectTransformInfo>> objectTransformInfoList;
};

/// The poses of one weapon's layout, carried from one copy of the weapon to another.
class weaponTransformData : public Asset {
public:
    int weaponID = -1;  ///< -1: empty.
    List<Shared<objectsTransformInfo>> objectsTransformInfoList;
};

/// A one-pose buffer, through which one transform's pose is copied to another.
class objectTransformData : public Asset {
public:
    List<Shared<objectTransformInfo>> objectTransformInfoList;
};

}
