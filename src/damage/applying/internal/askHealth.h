#pragma once
#include "damage/applying/applyDamage.h"

namespace Torvane {

/// The object's own component; missing too when there is no object.
template <class T> Ref<T> componentOn(Ref<SceneObject> target)
{
    return target ? target->getComponent<T>() : nullptr;
}

/// Calls an operation on the object's health, or gives the neutral answer when it has none.
template <class Operation, class... Args>
auto askHealth(Ref<SceneObject> target, Operation operation, const Args&... args)
{
    using Result = std::invoke_result_t<Operation, healthManagement&, const Args&...>;
    const Ref<healthManagement> receiver = applyDamage::getHealthManagement(target);
    return receiver ? std::invoke(operation, *receiver, args...) : Result();
}

}
