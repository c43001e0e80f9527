#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel11(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 11 has no route yet";
    return false;
}

}
