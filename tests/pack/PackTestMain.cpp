#include <gtest/gtest.h>
#include <signal.h>

// The pack's tests talk to servers that may be gone (the killed one): a
// write to a closed socket must fail as an error, not end the tests.
int main(int argc, char** argv) {
  signal(SIGPIPE, SIG_IGN);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
