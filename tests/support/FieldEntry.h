#pragma once
#include "support/PlaySession.h"

namespace Torvane {

/// Sets the player down on the lane of the Fields before the gap in the fence of field `number` (1 to 6), facing it,
/// and walks him in through the gap with the forward key until he is `depth` metres inside. Positions given to the
/// session afterwards are in that field's frame until it goes to another place.
void walkIntoField(PlaySession& session, int number, float depth = 3);

}
