// Linked into every test: the player's guard client asks a system bus of the test's own, or none
// at all, never the machine's.
#include "GuardClient.h"

namespace {

const bool redirected = [] {
    GuardClient::setBusAddressForTesting(qEnvironmentVariable(
        "KORVALEN_TEST_SYSTEM_BUS", QStringLiteral("unix:path=/nonexistent/korvalen-no-bus")));
    return true;
}();

} // namespace
