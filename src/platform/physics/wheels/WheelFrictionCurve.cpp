/*
 * Samples the curve by the size of the slip, so both directions grip alike.
 */
#include "platform/physics/wheels/WheelFrictionCurve.h"

#include "platform/math/scalar.h"

namespace Torvane {

float WheelFrictionCurve::evaluate(float slip) const
{
    const float amount = Math::abs(slip);
    // With the defaults, a slip of 0.2 gives 1 - 0.5 * 0.5 = 0.75. An extremumSlip of 0 never
    // enters this branch, so it is never divided by.
    if (amount < extremumSlip) return stiffness * extremumValue * (1 - Math::square(1 - amount / extremumSlip));

    const float fall = Math::inverseLerp(extremumSlip, asymptoteSlip, amount);
    return stiffness * Math::smoothStep(extremumValue, asymptoteValue, fall);
}

}
