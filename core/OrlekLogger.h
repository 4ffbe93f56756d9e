// The game's logging facade. Call it through the ORLEK_LOG macros: without ENABLE_LOGS the calls
// and the evaluation of their arguments vanish from the build (arguments are still type-checked).
#pragma once

#ifdef ENABLE_LOGS
#include <sstream>
#include <string>
#include <string_view>
#include <vector>
#endif

namespace Orlek::Core {

#ifdef ENABLE_LOGS
/// Writes the game's log lines to the engine log.
class OrlekLogger {
public:
    OrlekLogger() = delete;

    /// An information line.
    static void Log(std::string_view text);
    /// An error line.
    static void LogError(std::string_view text);
    /// An information line from `format` with "{0}", "{1}"... replaced by the arguments.
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        LogFormatted(format, std::vector<std::string>{ToText(args)...});
    }

private:
    template <class T>
    static std::string ToText(const T& value) {
        std::ostringstream out;
        out << value;
        return out.str();
    }
    static void LogFormatted(std::string_view format, const std::vector<std::string>& args);
};
#endif

namespace Detail {
/// Never defined: only named inside sizeof, so the arguments are checked but not evaluated.
template <class... Args>
int DiscardLogArguments(const Args&... args);
}  // namespace Detail

}  // namespace Orlek::Core

#ifdef ENABLE_LOGS
/// Logs an information line.
#define ORLEK_LOG(text) ::Orlek::Core::OrlekLogger::Log(text)
/// Logs an error line.
#define ORLEK_LOG_ERROR(text) ::Orlek::Core::OrlekLogger::LogError(text)
/// Logs an information line built from a "{0}"-style format and its arguments.
#define ORLEK_LOG_FORMAT(...) ::Orlek::Core::OrlekLogger::LogFormat(__VA_ARGS__)
#else
#define ORLEK_LOG(text) static_cast<void>(sizeof(::Orlek::Core::Detail::DiscardLogArguments(text)))
#define ORLEK_LOG_ERROR(text) \
    static_cast<void>(sizeof(::Orlek::Core::Detail::DiscardLogArguments(text)))
#define ORLEK_LOG_FORMAT(...) \
    static_cast<void>(sizeof(::Orlek::Core::Detail::DiscardLogArguments(__VA_ARGS__)))
#endif
