#include "movement/walls/wallRunningSystem.h"

namespace Torvane {

}
