#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel10(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 10 has no route yet";
    return false;
}

}
