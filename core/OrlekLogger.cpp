// The logger's bodies. Always compiled into the library, but only builds with ENABLE_LOGS call
// them, so without it they are never linked into the game.
#ifndef ENABLE_LOGS
#define ENABLE_LOGS
#endif
#include "core/OrlekLogger.h"

#include <cctype>
#include <cstddef>

#include "engine/platform/Log.h"

namespace Orlek::Core {

void OrlekLogger::Log(std::string_view text) {
    Engine::Log::Info(text);
}

void OrlekLogger::LogError(std::string_view text) {
    Engine::Log::Error(text);
}

void OrlekLogger::LogFormatted(std::string_view format, const std::vector<std::string>& args) {
    Engine::Log::Info(Format(format, args));
}

std::string OrlekLogger::Format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            out += c;
            at += 2;
            continue;
        }
        if (c == '{') {
            std::size_t end = at + 1;
            std::size_t index = 0;
            while (end < format.size() && std::isdigit(static_cast<unsigned char>(format[end])) &&
                   end - at <= 9) {
                index = index * 10 + static_cast<std::size_t>(format[end] - '0');
                ++end;
            }
            if (end > at + 1 && end < format.size() && format[end] == '}' && index < args.size()) {
                out += args[index];
                at = end + 1;
                continue;
            }
        }
        out += c;
        ++at;
    }
    return out;
}

}  // namespace Orlek::Core
