// The player's data folder: under the XDG data home, private, and picking up older data.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/backend/sdl/PlayerDataFolder.h"
#include "tests/support/TempDir.h"

namespace Orlek::Engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the scope, then puts the old value back.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        Apply(value);
    }
    ~EnvVar() { Apply(old_); }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    void Apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    const char* name_;
    std::optional<std::string> old_;
};

unsigned Mode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777u) : 0u;
}

TEST(PlayerDataFolder, LivesUnderTheXdgDataHomeInAPrivateFolder) {
    Tessaly::Testing::TempDir temp;
    const std::string dataHome = (temp.Path() / "data").string();
    const std::string home = (temp.Path() / "home").string();
    EnvVar xdg("XDG_DATA_HOME", dataHome);
    EnvVar homeVar("HOME", home);

    const std::string folder = PlayerDataFolder("", "tessaly");
    EXPECT_EQ(folder, dataHome + "/tessaly");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Mode(folder), 0700u);

    // A relative XDG_DATA_HOME is to be ignored: the default under HOME holds.
    EnvVar relative("XDG_DATA_HOME", std::string("relative/path"));
    EXPECT_EQ(PlayerDataFolder("", "tessaly"), home + "/.local/share/tessaly");
    EXPECT_EQ(Mode(home + "/.local/share/tessaly"), 0700u);

    // A folder named on the command line is used as it is.
    const std::string chosen = (temp.Path() / "chosen" / "deep").string();
    EXPECT_EQ(PlayerDataFolder(chosen, "tessaly"), chosen);
    EXPECT_TRUE(fs::is_directory(chosen));
}

TEST(PlayerDataFolder, AFirstRunMovesInWhatAnOlderBuildKept) {
    Tessaly::Testing::TempDir temp;
    const std::string dataHome = (temp.Path() / "data").string();
    EnvVar xdg("XDG_DATA_HOME", dataHome);
    fs::create_directories(dataHome + "/Orlek/Tessaly");
    std::ofstream(dataHome + "/Orlek/Tessaly/prefs.sqlite3") << "progress";

    const std::string folder = PlayerDataFolder("", "tessaly", "Orlek/Tessaly");
    EXPECT_TRUE(fs::exists(folder + "/prefs.sqlite3"));
    EXPECT_FALSE(fs::exists(dataHome + "/Orlek/Tessaly"));
    EXPECT_EQ(Mode(folder), 0700u);

    // Later runs leave an older folder alone once the new one exists.
    fs::create_directories(dataHome + "/Orlek/Tessaly");
    EXPECT_EQ(PlayerDataFolder("", "tessaly", "Orlek/Tessaly"), folder);
    EXPECT_TRUE(fs::exists(dataHome + "/Orlek/Tessaly"));
}

}  // namespace
}  // namespace Orlek::Engine
