#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel04(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 4 has no route yet";
    return false;
}

}
