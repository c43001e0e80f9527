#pragma once

namespace Torvane {

/// How a push is measured.
enum class ForceMode {
    force,  ///< Newtons, acting for one physics step.
    acceleration,  ///< Metres a second squared, acting for one physics step, whatever the mass.
    impulse,  ///< Newton seconds, at once.
    velocityChange,  ///< Metres a second, at once, whatever the mass.
};

}
