#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel11(TestWorld&, TestUser&)
{
    throw RouteNotMade{11};
}

}
