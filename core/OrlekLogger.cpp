// The logger's bodies. Always compiled into the library, but only builds with ENABLE_LOGS call
// them, so without it they are never linked into the game.
#ifndef ENABLE_LOGS
#define ENABLE_LOGS
#endif
#include "core/OrlekLogger.h"

#include "core/TextFormat.h"
#include "engine/platform/Log.h"

namespace Orlek::Core {

void OrlekLogger::Log(std::string_view text) {
    Engine::Log::Info(text);
}

void OrlekLogger::LogError(std::string_view text) {
    Engine::Log::Error(text);
}

void OrlekLogger::LogFormatted(std::string_view format, const std::vector<std::string>& args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    Engine::Log::Info(FormatText(format, views));
}

}  // namespace Orlek::Core
