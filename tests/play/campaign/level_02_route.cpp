#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel02(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 2 has no route yet";
    return false;
}

}
