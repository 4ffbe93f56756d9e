// Without ENABLE_LOGS the log calls vanish: nothing is written and no argument is evaluated.
#undef ENABLE_LOGS
#include "core/OrlekLogger.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"

namespace {

TEST(OrlekLoggerOff, CallsAndTheirArgumentsVanish) {
    int lines = 0;
    Orlek::Engine::Log::SetSink([&lines](Orlek::Engine::LogLevel, std::string_view) { ++lines; });
    int evaluated = 0;
    auto text = [&evaluated] {
        ++evaluated;
        return std::string("costly");
    };
    ORLEK_LOG(text());
    ORLEK_LOG_ERROR(text());
    ORLEK_LOG_FORMAT("{0}", text());
    Orlek::Engine::Log::SetSink({});
    EXPECT_EQ(evaluated, 0);
    EXPECT_EQ(lines, 0);
}

}  // namespace
