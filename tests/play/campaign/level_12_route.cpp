#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel12(TestWorld&, TestUser&)
{
    throw RouteNotMade{12};
}

}
