#include "play/campaign/routes.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel05(TestWorld&, TestUser&)
{
    ADD_FAILURE() << "level 5 has no route yet";
    return false;
}

}
