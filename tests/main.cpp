/*
 * Runs the tests under GoogleMock and turns failures reported by the harness into test failures.
 */
#include <gmock/gmock.h>

#include "support/LogWatch.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    harness::setFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    return RUN_ALL_TESTS();
}
