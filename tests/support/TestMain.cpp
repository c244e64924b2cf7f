#include <gtest/gtest.h>

#include "engine/core/Log.h"

// The tests log a great deal on purpose (damaged saves, unknown names); only
// errors reach the terminal, and each test starts with a clean error count.
class QuietLog : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { engine::Log::resetErrorCount(); }
};

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::setPrintLevel(engine::LogLevel::Error);
  ::testing::UnitTest::GetInstance()->listeners().Append(new QuietLog);
  return RUN_ALL_TESTS();
}
