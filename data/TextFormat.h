// Fills the game's "{0}"-style text formats.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Orlek::Tessaly {

/// Replaces each "{N}" in `format` by the N-th argument; unknown placeholders stay as written.
std::string FormatText(std::string_view format, std::initializer_list<std::string_view> args);

}  // namespace Orlek::Tessaly
