// The one way the game reads a file it did not write itself: content, art, sounds, fonts and
// scripts. Only regular files are read (a folder, FIFO or device would abort or hang a plain
// stream), and never more than a per-kind cap, so hostile content cannot exhaust memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Orlek::Files {

/// Generous caps: the largest shipped file of each kind is a small fraction of its cap.
inline constexpr std::size_t kMaxJsonBytes = std::size_t{4} << 20;
inline constexpr std::size_t kMaxPictureBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxSoundBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxFontBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;

/// A file that could not be read; what() reads "FILE: reason", safe to print.
class FileReadError : public std::runtime_error {
public:
    FileReadError(const std::string& file, const std::string& reason);
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

/// The whole content of a regular file of at most `maxBytes` bytes. Throws FileReadError for a
/// missing file, a folder, FIFO, device or socket, a symlink loop, a file over the cap, or a
/// failing read.
std::string ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes);

/// `relative` resolved under `root`, refused (std::invalid_argument with the reason) when it is
/// absolute or empty, or leaves `root` once `..` and symlinks are resolved.
std::filesystem::path ResolveInside(const std::filesystem::path& root, std::string_view relative);

/// The text with control characters and bytes that are not UTF-8 written as \xNN (and a
/// backslash as \\), so a message from hostile content cannot garble a terminal or a log.
std::string PrintableText(std::string_view text);

}  // namespace Orlek::Files
