#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel03(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 3 has no route yet";
    return false;
}

}
