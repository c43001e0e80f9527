#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Lets an object, or a fallen character, be carried in the hands.
class grabPhysicalObjectSystem : public Component {
public:
    Ref<SceneObject> character;
    Ref<Transform> characterBody;
    Ref<SceneObject> objectToGrabParent;

    void setCharacter(Ref<SceneObject> newCharacter) { character = newCharacter; }
    void setCharacterBody(Ref<Transform> newBody) { characterBody = newBody; }
    void setObjectToGrabParent(Ref<SceneObject> newParent) { objectToGrabParent = newParent; }

    // TODO(grab_gravity): treat the character as entering the grab trigger
    void setCurrentPlayer(Ref<SceneObject> newPlayer) {}
};

}
