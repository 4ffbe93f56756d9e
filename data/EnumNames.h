// Names of the enumeration values as content files write them ("Farmer", "Contain", ...).
#pragma once

#include <optional>
#include <string_view>

#include "data/Enums.h"

namespace Orlek::Tessaly {

/// The value named `name` exactly (case-sensitive), or nothing.
template <typename E>
std::optional<E> EnumFromName(std::string_view name);

/// The name of `value`, or "" for a number outside the enumeration.
template <typename E>
std::string_view EnumName(E value);

/// Short label of the enumeration for messages ("kind", "rule kind", "running mode", ...).
template <typename E>
std::string_view EnumLabel();

}  // namespace Orlek::Tessaly
