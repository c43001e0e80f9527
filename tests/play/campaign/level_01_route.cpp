#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel01(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 1 has no route yet";
    return false;
}

}
