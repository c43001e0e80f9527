#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel12(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 12 has no route yet";
    return false;
}

}
