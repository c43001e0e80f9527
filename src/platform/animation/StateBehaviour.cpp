/*
 * Names a behaviour after its reflected class, not after the instance.
 */
#include "platform/animation/StateBehaviour.h"

#include "platform/reflection/ClassInfo.h"

namespace Torvane {

const std::string& StateBehaviour::name() const
{
    return classInfo().name();
}

}
