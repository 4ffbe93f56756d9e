// Application facts; the URL opener spawns xdg-open directly so the URL is never shell-parsed.
#include "engine/platform/Application.h"

#include "engine/Runtime.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <filesystem>
#include <thread>
#include <vector>

// Holds process-wide settings and passes URLs to the desktop. The folders and the URL opener live
// in function-local statics reached through small accessors, so they have defaults before any
// setter runs. Opening a URL checks its form first, then uses the replacement opener if one is
// set, else starts xdg-open with this environment.
extern char** environ;

namespace Orlek::Engine {

namespace {

#ifndef TESSALY_VERSION
// Used only when the build does not define the macro.
#define TESSALY_VERSION "0.0.0"
#endif
#ifndef TESSALY_APP_ID
#define TESSALY_APP_ID "com.orlek.tessaly"
#endif

std::string& ContentDirStorage() {
    static std::string dir = "content";
    return dir;
}

std::string& DataDirStorage() {
    static std::string dir = ".";
    return dir;
}

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

bool SpawnXdgOpen(const std::string& url) {
    // The spawn call takes non-const character pointers, so the strings are local copies; the list
    // must end with a null pointer.
    std::string program = "xdg-open";
    std::string argument = url;
    std::vector<char*> argv = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // Searches PATH and returns non-zero on failure. Success means the process started, not that a
    // page opened.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    // Reap the child so it does not linger as a zombie; nothing waits for its result.
    std::thread([pid] {
        int status = 0;
        // The thread has its own copy of pid because it can outlive this function.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

std::string Application::version() {
    return TESSALY_VERSION;
}
std::string Application::identifier() {
    return TESSALY_APP_ID;
}

void Application::SetContentDir(std::string dir) {
    ContentDirStorage() = std::move(dir);
}
const std::string& Application::contentDir() {
    return ContentDirStorage();
}

std::string Application::ContentPath(const std::string& path) {
    const std::filesystem::path p(path);
    // With the default folder, "a/b.png" becomes "content/a/b.png"; an empty folder leaves paths
    // as given.
    if (p.is_absolute() || ContentDirStorage().empty()) {
        return path;
    }
    return (std::filesystem::path(ContentDirStorage()) / p).string();
}

void Application::SetPersistentDataPath(std::string dir) {
    DataDirStorage() = std::move(dir);
}
const std::string& Application::persistentDataPath() {
    return DataDirStorage();
}

void Application::Quit() {
    // Does nothing when no engine is running.
    if (Runtime* runtime = Runtime::TryCurrent()) {
        runtime->RequestQuit();
    }
}

bool Application::IsSafeUrl(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    // A scheme starts with a letter; a leading '-' would read as an option to the opener.
    if (std::isalpha(static_cast<unsigned char>(url[0])) == 0) {
        return false;
    }
    // Before the colon only letters, digits, '+', '-' and '.' pass: "https:" does, "my_app:" does
    // not.
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        if (std::isalnum(c) == 0 && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    for (const char ch : url) {
        // Without the unsigned conversion, UTF-8 bytes could be negative and be rejected as
        // control characters.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) {
            return false;
        }
    }
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!IsSafeUrl(url)) {
        return false;
    }
    // A replacement opener also receives only URLs that passed the check.
    if (Opener()) {
        return Opener()(url);
    }
    return SpawnXdgOpen(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    Opener() = std::move(opener);
}

}  // namespace Orlek::Engine
