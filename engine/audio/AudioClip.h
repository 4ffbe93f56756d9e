// A sound file (WAV, OGG, FLAC, MP3) referred to by path; decoded by the audio output.
#pragma once

#include <memory>
#include <string>

namespace Orlek::Engine {

/// A sound the audio output can play.
class AudioClip {
public:
    /// Checks that the file exists (path absolute or under the content folder); null otherwise,
    /// with a message naming the file in `error` (or on stderr when no `error` is given).
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string* error = nullptr);
    /// A clip for a path without checking it (tests, generated sounds).
    static std::shared_ptr<AudioClip> Create(std::string path);

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace Orlek::Engine
