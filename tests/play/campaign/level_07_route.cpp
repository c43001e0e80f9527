#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel07(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 7 has no route yet";
    return false;
}

}
