#pragma once

namespace Torvane {

/// A tyre's grip, as a share of its load, against how much it slips. Grip rises to the extremum, then falls to the
/// asymptote and stays there.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.75f;
    float stiffness = 1;  ///< Scales the whole curve.

    float evaluate(float slip) const;
};

}
