#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel09(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 9 has no route yet";
    return false;
}

}
