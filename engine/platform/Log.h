// The engine's log: one line per message on stdout (info) or stderr (warnings, errors).
#pragma once

#include <functional>
#include <string_view>

namespace Orlek::Engine {

/// Severity of a log line.
enum class LogLevel { Info, Warning, Error };

/// Process-wide engine log with an on/off switch and a replaceable sink.
class Log {
public:
    /// Writes an information line.
    static void Info(std::string_view text);
    /// Writes a warning line.
    static void Warning(std::string_view text);
    /// Writes an error line.
    static void Error(std::string_view text);
    /// Writes a line of the given level.
    static void Write(LogLevel level, std::string_view text);

    /// Switches the log on or off (on at start).
    static void SetEnabled(bool enabled);
    /// True while the log writes.
    static bool IsEnabled();
    /// Sends lines to `sink` instead of stdout/stderr; an empty function restores them.
    static void SetSink(std::function<void(LogLevel, std::string_view)> sink);
};

}  // namespace Orlek::Engine
