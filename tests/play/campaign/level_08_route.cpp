#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel08(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 8 has no route yet";
    return false;
}

}
