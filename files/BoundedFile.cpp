// POSIX open/fstat rather than a stream: a stream opened on a FIFO blocks, on a folder it
// throws from inside the JSON reader, and on /dev/zero it reads until memory runs out.
#include "files/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Orlek::Files {

// Reads files under a size limit, keeps paths inside a root folder and makes text printable for
// messages. ReadBoundedFile opens first, then checks the kind and size of what it opened, then
// reads. Its failures are thrown as FileReadError, whose message passes through PrintableText
// while Reason() returns the reason as given. ResolveInside works on the path alone and reports
// refusals as std::invalid_argument, so a caller using both has two exception types to handle.
FileReadError::FileReadError(const std::string& file, const std::string& reason)
    : std::runtime_error(PrintableText(file) + ": " + PrintableText(reason)), reason_(reason) {}

namespace {

// Owns the descriptor, so each throw in ReadBoundedFile still closes it. Copying is deleted
// because two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }

private:
    int fd_;
};

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "is a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "is a pipe, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "is a device, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "is a socket, not a file";
    }
    return "is not a regular file";
}

std::string SizeText(std::size_t bytes) {
    // Whole mebibytes are shortened, other sizes stay exact: 4194304 becomes "4 MiB", 1572864
    // stays "1572864 bytes".
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) {
        return std::to_string(bytes >> 20) + " MiB";
    }
    return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string ReadBoundedFile(const std::filesystem::path& file, std::size_t maxBytes) {
    const std::string name = file.string();
    // O_NONBLOCK: opening a FIFO with no writer must not wait for one.
    FileDescriptor fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        // Saved at once, because later library calls may overwrite errno.
        const int error = errno;
        if (error == ENOENT) {
            throw FileReadError(name, "cannot open the file");
        }
        if (error == ELOOP) {
            throw FileReadError(name, "cannot open the file: too many symbolic links (a loop?)");
        }
        throw FileReadError(name, std::string("cannot open the file: ") + std::strerror(error));
    }
    struct stat info {};
    // Asks about the open descriptor, not the name, so the checks apply to the very file that is
    // read even if the name is pointed elsewhere meanwhile.
    if (::fstat(fd.get(), &info) != 0) {
        throw FileReadError(name, std::string("cannot read the file: ") + std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        throw FileReadError(name, KindOf(info.st_mode));
    }
    // The sign is tested before the cast, which would turn a negative size into a huge one. A file
    // of exactly maxBytes is accepted.
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes) {
        throw FileReadError(name, "the file is too large (" + std::to_string(info.st_size) +
                                      " bytes; at most " + SizeText(maxBytes) + ")");
    }
    // The file may grow while it is read: never take more than the cap.
    std::string content;
    content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    char extra = 0;
    for (;;) {
        // Once the expected size is filled, reads go one byte at a time into `extra`, to tell the
        // end of the file from growth. A 3 byte file takes one read of 3 and then one that returns
        // 0. The target is worked out anew each round because push_back may move the buffer.
        char* target = filled < content.size() ? content.data() + filled : &extra;
        const std::size_t room = filled < content.size() ? content.size() - filled : 1;
        const ssize_t got = ::read(fd.get(), target, room);
        if (got < 0) {
            // A signal interrupted the read before any data came; try again.
            if (errno == EINTR) {
                continue;
            }
            throw FileReadError(name, std::string("cannot read the file: ") + std::strerror(errno));
        }
        if (got == 0) {
            break;
        }
        if (target == &extra) {
            // A byte has arrived beyond a buffer already at the cap, so the file outgrew the limit
            // after its size was checked.
            if (content.size() >= maxBytes) {
                throw FileReadError(name,
                                    "the file is too large (at most " + SizeText(maxBytes) + ")");
            }
            content.push_back(extra);
        }
        filled += static_cast<std::size_t>(got);
    }
    // If the file shrank while being read, drops the unfilled zero bytes at the end.
    content.resize(std::min(filled, content.size()));
    return content;
}

std::filesystem::path ResolveInside(const std::filesystem::path& root, std::string_view relative) {
    namespace fs = std::filesystem;
    if (relative.empty()) {
        throw std::invalid_argument("the path is empty");
    }
    // System calls take a C string and would stop at the NUL, opening a different path from the
    // one checked.
    if (relative.find('\0') != std::string_view::npos) {
        throw std::invalid_argument("the path holds a NUL character");
    }
    const fs::path given(relative);
    // Joining an absolute path with `/` would discard the base altogether.
    if (given.is_absolute() || given.has_root_name() || given.has_root_directory()) {
        throw std::invalid_argument("the path must be relative to the content folder");
    }
    std::error_code error;
    const fs::path base = fs::weakly_canonical(fs::absolute(root, error), error);
    if (error) {
        throw std::invalid_argument("the content folder cannot be resolved: " + error.message());
    }
    // Follows symlinks in the part that exists and tidies the rest by name, so a file that does
    // not exist yet still resolves. Under /game/content, "../x" becomes /game/x, and the
    // comparison below stops at "x" against "content".
    const fs::path resolved = fs::weakly_canonical(base / given, error);
    if (error) {
        throw std::invalid_argument("the path cannot be resolved: " + error.message());
    }
    // Compare element by element: "content2" must not pass as inside "content".
    auto r = resolved.begin();
    for (auto b = base.begin(); b != base.end(); ++b, ++r) {
        if (b->empty()) {
            continue;
        }
        if (r == resolved.end() || *r != *b) {
            throw std::invalid_argument("the path leaves the content folder");
        }
    }
    return resolved;
}

std::string PrintableText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char byte) {
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0f];
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            // Doubled so that a backslash in the input cannot be mistaken for the start of an
            // escape written here.
            if (byte == '\\') {
                out += "\\\\";
            } else if (byte < 0x20 || byte == 0x7f) {
                escape(byte);
            } else {
                out += static_cast<char>(byte);
            }
            ++i;
            continue;
        }
        // A well-formed UTF-8 sequence (no overlong forms, no surrogates) passes as it is.
        std::size_t length = 0;
        uint32_t lowest = 0;
        // The lead byte fixes the sequence length and the lowest code point that needs that
        // length. Continuation bytes and other values leave the length 0 and are escaped.
        if (byte >= 0xc2 && byte <= 0xdf) {
            length = 2;
            lowest = 0x80;
        } else if (byte >= 0xe0 && byte <= 0xef) {
            length = 3;
            lowest = 0x800;
        } else if (byte >= 0xf0 && byte <= 0xf4) {
            length = 4;
            lowest = 0x10000;
        }
        // Checked before the loop below, which would otherwise read past the end of a cut-off
        // sequence.
        bool valid = length != 0 && i + length <= text.size();
        // Keeps the lead byte's payload bits; each continuation byte adds six more. For c3 a9 that
        // is 3, then 3 * 64 + 0x29 = 0xe9.
        uint32_t code = length == 2   ? (byte & 0x1fu)
                        : length == 3 ? (byte & 0x0fu)
                                      : (byte & 0x07u);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xc0) == 0x80;
            code = (code << 6) | (next & 0x3fu);
        }
        // The lower bound rejects overlong forms: e0 80 80 decodes to 0, below 0x800.
        valid = valid && code >= lowest && code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);
        // C1 control characters are as unsafe on a terminal as C0 ones.
        valid = valid && !(code >= 0x80 && code <= 0x9f);
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Escapes just this byte and resumes at the next, so readable text after a broken
            // sequence survives: e2 followed by "A" gives "\xe2A".
            escape(byte);
            ++i;
        }
    }
    return out;
}

}  // namespace Orlek::Files
