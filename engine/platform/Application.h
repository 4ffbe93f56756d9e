// The running program: version and identifier from the build, content folder, quitting, URLs.
#pragma once

#include <functional>
#include <string>

namespace Orlek::Engine {

/// Process-wide facts about the application.
class Application {
public:
    /// Version text from the build (e.g. "0.1.0").
    static std::string version();
    /// Application identifier from the build (e.g. "com.orlek.tessaly").
    static std::string identifier();

    /// Folder holding the game's content; relative content paths resolve against it.
    static void SetContentDir(std::string dir);
    static const std::string& contentDir();
    /// `path` unchanged when absolute, else joined to the content folder.
    static std::string ContentPath(const std::string& path);

    /// Folder for the player's data (preference store).
    static void SetPersistentDataPath(std::string dir);
    static const std::string& persistentDataPath();

    /// Asks the running engine's frame loop to stop after the current frame.
    static void Quit();

    /// Hands a URL to the desktop (xdg-open with an argument vector; no shell).
    /// Returns false for an unsafe URL or when the opener cannot be started.
    static bool OpenURL(const std::string& url);
    /// Replaces the URL opener (tests, headless runs); an empty function restores the desktop one.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    /// True when the text may be passed on as a URL: a scheme, no spaces or control characters.
    static bool IsSafeUrl(const std::string& url);
};

}  // namespace Orlek::Engine
