// Fuzzes the script parser: any text gives a script or an error naming its line, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/app/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Orlek::Engine::Script script = Orlek::Engine::Script::Parse(text, "fuzz.txt");
    if (!script.ok() && script.error.rfind("fuzz.txt:", 0) != 0) {
        std::abort();
    }
    for (const auto& command : script.commands) {
        if (command.kind == Orlek::Engine::ScriptCommand::Kind::Wait &&
            !(command.seconds >= 0.0f && command.seconds <= 86400.0f)) {
            std::abort();
        }
    }
    return 0;
}
