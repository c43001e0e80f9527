#pragma once
#include "platform/storage/Files.h"

// Faults that fall on the renames and syncs of the file operations, for the tests of what survives a failing disk.

namespace Torvane::Files {

/// Renames and syncs are counted as steps from 0 since the last plan. `planFaults` clears these; plan them after it.
struct StepFaults {
    /// The step that fails with an input/output error, as worn flash storage may. Negative: none.
    int failingStep = -1;
    /// How many steps fail from `failingStep` on: 1 for a passing fault, more for a disk gone bad.
    int failingSteps = 1;
    /// The step that the kill falls on: neither it nor anything after it is carried out. Negative: none.
    int killAtStep = -1;
    /// Every change fails, as in a folder that cannot be written.
    bool readOnly = false;
};
void planStepFaults(StepFaults faults);

/// The renames and syncs tried since the last plan.
int stepsDone();

}
