// Audio clip lookup.
#include "engine/audio/AudioClip.h"

#include <cstdio>
#include <filesystem>

#include "engine/platform/Application.h"
#include "files/BoundedFile.h"

namespace Orlek::Engine {

// Makes clips that hold only a path, no sound data. Load resolves the path, checks the file and
// hands the full path to Create, which checks nothing.
std::shared_ptr<AudioClip> AudioClip::Create(std::string path) {
    auto clip = std::make_shared<AudioClip>();
    clip->path_ = std::move(path);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string* error) {
    const std::string full = Application::ContentPath(path);
    std::error_code ec;
    // With the error code this overload does not throw; a failed check, like a directory, counts
    // as missing.
    if (!std::filesystem::is_regular_file(full, ec)) {
        const std::string message =
            "sound file '" + Files::PrintableText(full) + "': cannot be opened (missing?)";
        if (error != nullptr) {
            *error = message;
        } else {
            std::fprintf(stderr, "%s\n", message.c_str());
        }
        return nullptr;
    }
    return Create(full);
}

}  // namespace Orlek::Engine
