// Engine log lines to stdout/stderr or a test sink.
#include "engine/platform/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace Orlek::Engine {

namespace {
// Info, Warning and Error all go through Write, which picks the sink if one is set and otherwise
// stdout or stderr. The on/off switch is atomic and read before the mutex is taken, so a disabled
// log costs no lock. The sink is read, called and replaced only under the mutex.
std::atomic<bool> logEnabled{true};
std::recursive_mutex sinkMutex;  // a sink may log again
// A function-local static is built on first use, so logging works even during static
// initialization.
std::function<void(LogLevel, std::string_view)>& Sink() {
    static std::function<void(LogLevel, std::string_view)> sink;
    return sink;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    if (!logEnabled.load()) {
        return;
    }
    // The analytics start-up may log from another thread.
    std::lock_guard lock(sinkMutex);
    if (Sink()) {
        Sink()(level, text);
        return;
    }
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(stream, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEnabled(bool enabled) {
    logEnabled.store(enabled);
}

bool Log::IsEnabled() {
    return logEnabled.load();
}

void Log::SetSink(std::function<void(LogLevel, std::string_view)> sink) {
    std::lock_guard lock(sinkMutex);
    Sink() = std::move(sink);
}

}  // namespace Orlek::Engine
