// DebugS stays silent whatever it is handed.
#include <gtest/gtest.h>

#include "core/DebugS.h"
#include "engine/store/LogCapture.h"

namespace wm::test {
namespace {

TEST(DebugSTest, WritesNothing) {
    LogCapture log;
    Log::SetLevel(LogLevel::Debug);
    DebugS::Log("a message");
    DebugS::Log(42);
    DebugS::LogError(std::string("an error"));
    DebugS::LogError(3.5);
    Log::SetLevel(LogLevel::Info);
    EXPECT_TRUE(log.lines.empty()) << log.Dump();
}

}  // namespace
}  // namespace wm::test
