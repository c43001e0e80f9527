/*
 * Reads and writes the controller's parameters, whatever their type, as doubles held by the
 * runtime. Each accessor finds its parameter through parameterIndex(), which starts the runtime if
 * need be, so values can be set before the first pass. A parameter that the controller lacks reads
 * as zero or false, and setting it does nothing.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/internal/animator/AnimatorRuntime.h"

namespace Torvane {

bool Animator::hasParameter(AnimatorId parameter) const
{
    return parameterIndex(parameter) >= 0;
}

float Animator::getFloat(AnimatorId parameter) const
{
    return static_cast<float>(parameterValue(parameter));
}

void Animator::setFloat(AnimatorId parameter, float value)
{
    setParameter(parameter, value);
}

void Animator::setFloat(AnimatorId parameter, float value, float dampTime, float deltaTime)
{
    const int index = parameterIndex(parameter);
    if (index >= 0) runtime_->parameters.damp(index, value, dampTime, deltaTime);
}

int Animator::getInteger(AnimatorId parameter) const
{
    // Rounds to the nearest instead of cutting off: 2.6 reads as 3, and -2.5 as -3.
    return static_cast<int>(std::llround(parameterValue(parameter)));
}

void Animator::setInteger(AnimatorId parameter, int value)
{
    setParameter(parameter, value);
}

bool Animator::getBool(AnimatorId parameter) const
{
    return parameterValue(parameter) != 0;
}

void Animator::setBool(AnimatorId parameter, bool value)
{
    setParameter(parameter, value);
}

void Animator::setTrigger(const std::string& parameter)
{
    setParameter(parameter, 1);
}

void Animator::setTrigger(int parameter)
{
    setParameter(parameter, 1);
}

void Animator::resetTrigger(AnimatorId parameter)
{
    setParameter(parameter, 0);
}

int Animator::parameterIndex(AnimatorId parameter) const
{
    // The call to runtime() must come first, as runtime_ is null until it is built and again after
    // rebind(). A negative index also covers an animator without a controller, so callers that get
    // 0 or more may use runtime_ directly.
    return runtime() ? runtime_->parameters.find(parameter.hash) : -1;
}

double Animator::parameterValue(AnimatorId parameter) const
{
    const int index = parameterIndex(parameter);
    return index >= 0 ? runtime_->parameters[index] : 0;
}

void Animator::setParameter(AnimatorId parameter, double value)
{
    const int index = parameterIndex(parameter);
    if (index >= 0) runtime_->parameters.set(index, value);
}

}
