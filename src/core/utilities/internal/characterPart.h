#pragma once
#include "character/playerComponentsManager.h"
#include "core/utilities/objects.h"

namespace Torvane {

/// An entry of a character's registry; missing when the character or its registry is.
template <class T> Ref<T> characterPart(Ref<SceneMember> character, Ref<T> playerComponentsManager::*entry)
{
    const auto registry = componentOf<playerComponentsManager>(character);
    return registry ? (*registry).*entry : nullptr;
}

}
