// Fills "{0}"-style text formats: the game's texts and the log lines share this one formatter.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace Orlek::Core {

/// `format` with each "{N}" replaced by args[N]; "{{" and "}}" are literal braces, and a
/// placeholder without an argument stays as written.
std::string FormatText(std::string_view format, std::span<const std::string_view> args);

/// FormatText over a braced list of arguments.
inline std::string FormatText(std::string_view format,
                              std::initializer_list<std::string_view> args) {
    return FormatText(format, std::span<const std::string_view>(args.begin(), args.size()));
}

}  // namespace Orlek::Core
