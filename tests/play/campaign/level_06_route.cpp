#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel06(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 6 has no route yet";
    return false;
}

}
