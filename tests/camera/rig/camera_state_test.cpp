#include "camera/rig/cameraStateInfo.h"
#include "support/testing.h"

namespace Torvane {

TEST(CameraState, OffsetsGlideByTheFractionAndStopWithinTheTolerance)
{
    struct Case {
        float start;
        float target;
        float fraction;
        float expected;
    };
    // Along z of each offset: the step covers the fraction of the gap unless the gap is below 1e-5 (squared 1e-10);
    // a fraction of 0 or less copies the target, however near.
    for (const Case& c :
         {Case{0, 2, 0.25f, 0.5f}, Case{1, -1, 0.5f, 0}, Case{0, 5e-6f, 0.5f, 0}, Case{0, 2e-5f, 0.5f, 1e-5f},
          Case{0, 2, 0, 2}, Case{0, 2, 3, 2}, Case{0, 5e-6f, 0, 5e-6f}, Case{0, 5e-6f, -1, 5e-6f}}) {
        cameraStateInfo current;
        cameraStateInfo target;
        current.camPositionOffset.z = current.pivotPositionOffset.z = current.pivotParentPositionOffset.z = c.start;
        target.camPositionOffset.z = target.pivotPositionOffset.z = target.pivotParentPositionOffset.z = c.target;
        current.assignCameraStateValues(target, c.fraction);
        EXPECT_FLOAT_EQ(current.camPositionOffset.z, c.expected) << c.start << " to " << c.target;
        EXPECT_FLOAT_EQ(current.pivotPositionOffset.z, c.expected) << c.start << " to " << c.target;
        EXPECT_FLOAT_EQ(current.pivotParentPositionOffset.z, c.expected) << c.start << " to " << c.target;
    }
}

}
