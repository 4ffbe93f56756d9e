// The error of content that cannot be used: what() names the file and the field.
#pragma once

#include <stdexcept>
#include <string>

#include "files/BoundedFile.h"

namespace Orlek::Tessaly {

/// Thrown by the content loader; the message reads "file: field.path: what is wrong", with
/// control characters and bytes that are not UTF-8 escaped (content is not to be trusted).
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const std::string& message)
        : std::runtime_error(Files::PrintableText(message)) {}
};

}  // namespace Orlek::Tessaly
