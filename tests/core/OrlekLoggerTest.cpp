// With ENABLE_LOGS the logger writes to the engine log, formats filled in with their arguments.
#ifndef ENABLE_LOGS
#define ENABLE_LOGS
#endif
#include "core/OrlekLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace {

using Orlek::Core::OrlekLogger;
using Orlek::Engine::Log;
using Orlek::Engine::LogLevel;

// Records what the ORLEK_LOG macros send to the engine log and compares level and text with the
// expected lines. SetUp installs a sink that appends to the fixture's list, and TearDown replaces
// it with an empty one.
struct Line {
    LogLevel level;
    std::string text;
    bool operator==(const Line&) const = default;
};

class OrlekLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view text) {
            lines.push_back({level, std::string(text)});
        });
    }
    // The sink holds a pointer to this fixture, so it must go before the fixture does, or a later
    // log call would write into a dead object.
    void TearDown() override { Log::SetSink({}); }

    std::vector<Line> lines;
};

TEST_F(OrlekLoggerTest, LinesReachTheEngineLog) {
    ORLEK_LOG("loaded");
    ORLEK_LOG_ERROR("Speed of boat cannot be 0");
    ORLEK_LOG_FORMAT("Cannot find position of the passenger: {0}/{1}", 3, "Goat");
    EXPECT_EQ(lines, (std::vector<Line>{
                         {LogLevel::Info, "loaded"},
                         {LogLevel::Error, "Speed of boat cannot be 0"},
                         {LogLevel::Info, "Cannot find position of the passenger: 3/Goat"}}));
}

}  // namespace
