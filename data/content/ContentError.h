// The error of content that cannot be used: what() names the file and the field.
#pragma once

#include <stdexcept>
#include <string>

namespace Orlek::Tessaly {

/// Thrown by the content loader; the message reads "file: field.path: what is wrong".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Orlek::Tessaly
