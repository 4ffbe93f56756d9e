// tessaly-levels: checks every level of a content directory, or prints an optimal demo.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "data/EnumNames.h"
#include "data/content/ContentLoader.h"
#include "data/content/LevelSceneReader.h"
#include "play/rules/LevelCheck.h"
#include "tools/levels/ContentLevels.h"
#include "tools/levels/PlayScript.h"
#include "tools/levels/SceneDraft.h"

namespace {

using namespace Orlek::Tessaly;

// The repository's content folder; the build names the source tree.
std::string DefaultContentDir() {
#ifdef TESSALY_SOURCE_DIR
    // Reads the options, loads level definitions and then takes one of four paths: drafting a
    // scene, checking levels, printing a solution or printing a play script. A draft request is
    // served before the level list is loaded, and a level id turns checking into solving. Checking
    // also covers the legacy scenes unless level files are named. The chosen path's result becomes
    // the exit status; an exception on the way is reported on the error stream and gives 2.
    return (std::filesystem::path(TESSALY_SOURCE_DIR) / "content").string();
#else
    return "content";
#endif
}

// The legacy level scenes of `contentDir`/scenes: each record of levels.json whose
// Level_NN.json exists, read into a definition and judged by the same checks.
std::vector<LevelMaster1SO> LoadLegacyScenes(const std::string& contentDir) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(contentDir) / "scenes";
    std::vector<LevelMaster1SO> levels;
    // Without the record file the list is empty, which CheckAll counts as a pass.
    if (!fs::exists(dir / "levels.json")) {
        return levels;
    }
    for (LevelMaster1Fields& record : LoadLegacyLevelRecords(dir / "levels.json")) {
        char name[32];
        // The number is padded to at least two digits: 7 gives Level_07.json and 123 gives
        // Level_123.json.
        std::snprintf(name, sizeof name, "Level_%02d.json", record.levelId);
        if (fs::exists(dir / name)) {
            // The record is moved from here, so its id has to be read before this point.
            levels.push_back(ReadLevelScene(dir / name, std::move(record)));
        }
    }
    return levels;
}

int DraftScene(const std::string& contentDir, const std::string& levelFile) {
    // The whole content is loaded for its character table, which the level file needs to have its
    // looks resolved.
    const GameContent content = LoadContent(contentDir);
    const auto level = LoadLevelFile(levelFile, &content.characters);
    std::cout << Tools::DraftLevelScene(*level).dump(2) << "\n";
    return 0;
}

// Goes through the whole list even after a failure, so one run reports them all. The label also
// forms the closing line by adding an s, as in "3 legacy scenes checked, 1 failed".
int CheckAll(const std::vector<LevelMaster1SO>& levels, const std::string& what) {
    int failed = 0;
    for (const LevelMaster1SO& level : levels) {
        const Rules::LevelCheck check = Rules::CheckLevel(level);
        std::cout << (what == "level" ? "" : what + ": ") << check.Summary() << "\n";
        failed += check.Passed() ? 0 : 1;
    }
    std::cout << levels.size() << " " << what << "s checked, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}

// Gives kinds and not object names, so two of a kind read alike. The indices are not range-checked
// and must come from a search on this same river.
std::string Names(const Rules::RiverLevel& river, const std::vector<int>& aboard) {
    std::string text;
    for (const int index : aboard) {
        text += (text.empty() ? "" : ", ") +
                std::string(EnumName(river.members[static_cast<std::size_t>(index)].type));
    }
    return text;
}

// The game script that plays the level's optimal demo through the interface.
int PrintPlayScript(const LevelMaster1SO& level, double crossingWait) {
    const Rules::RiverLevel river = Rules::MakeRiverLevel(level);
    // The Demo search fits PlayScript, which expects a Farmer to keep his seat after landing.
    const auto demo = Rules::FindOptimalSolution(river, Rules::SearchMode::Demo);
    if (!demo.solvable) {
        // Sent to the error stream, so standard output carries nothing but a script.
        std::cerr << "tessaly-levels: level " << level.LevelId() << " has no winning demo\n";
        return 1;
    }
    std::cout << Tools::PlayScript(level, demo.solution, crossingWait);
    return 0;
}

// Searches twice, first for the player's optimum and then for the best demo, in which a boarded
// Farmer stays aboard. With 7 crossings free and 9 in the demo, it reports 2 more, still prints
// the demo and returns 1; 0 means the demo takes no more than the optimum.
int Solve(const LevelMaster1SO& level) {
    const Rules::RiverLevel river = Rules::MakeRiverLevel(level);
    const auto free = Rules::FindOptimalSolution(river, Rules::SearchMode::FreePlay);
    std::cout << "level " << level.LevelId() << ": ";
    if (!free.solvable) {
        std::cout << "unsolvable (" << free.statesExplored << " states explored)\n";
        return 1;
    }
    std::cout << "the player's optimum is " << free.crossings << " crossings ("
              << free.statesExplored << " states explored)\n";
    const auto demo = Rules::FindOptimalSolution(river, Rules::SearchMode::Demo);
    if (!demo.solvable) {
        std::cout << "no demo can win this level: a Farmer who boards never gets out\n";
        return 1;
    }
    if (demo.crossings > free.crossings) {
        std::cout << "the best demo takes " << demo.crossings << " crossings, "
                  << demo.crossings - free.crossings
                  << " more than the player's optimum (a Farmer who boards never gets out)\n";
    }
    std::cout << "optimal demo, " << demo.crossings
              << " crossings (indices count the original bank first):\n";
    // Crossings are numbered from 1, while the member indices behind them count from 0.
    for (std::size_t i = 0; i < demo.solution.size(); ++i) {
        std::cout << "  " << i + 1 << ":";
        for (const int index : demo.solution[i]) {
            std::cout << " " << index;
        }
        std::cout << "  (" << Names(river, demo.solution[i]) << ")\n";
    }
    std::cout << "\"demoStepIds\": " << Rules::DemoStepsJson(demo.solution) << "\n";
    return demo.crossings > free.crossings ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Checks the levels of a content directory: optimum, optimalMoveNum and demo."};
    app.footer(
        "Exit status: 0 every level passes, 1 a level fails (or --solve finds no optimal demo),\n"
        "2 the content cannot be read.");
    // Set before the option is declared, because capture_default_str copies the current value into
    // the help text.
    std::string contentDir = DefaultContentDir();
    std::vector<std::string> levelFiles;
    std::optional<int> solveLevel;
    app.add_option("--content", contentDir, "Content directory")->capture_default_str();
    app.add_option("--level", levelFiles,
                   "Check these level files instead of a whole content directory")
        ->check(CLI::ExistingFile);
    app.add_option("--solve", solveLevel, "Print an optimal demo for the level with this id");
    // Its presence asks for a script and its value is the wait, which must be above zero.
    std::optional<double> playScript;
    app.add_option("--play-script", playScript,
                   "With --solve: print a game script (--script format) that plays the optimal "
                   "solution, waiting SECONDS after each Go")
        ->needs("--solve")
        ->check(CLI::PositiveNumber);
    bool legacyOnly = false;
    app.add_flag("--legacy", legacyOnly,
                 "Check only the legacy level scenes (content/scenes/Level_NN.json)");
    std::string draftFrom;
    app.add_option("--draft-scene", draftFrom,
                   "Print a first draft of a legacy level scene for this level file")
        ->check(CLI::ExistingFile);
    // Leaves main straight away on a wrong option and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    try {
        // Comes first, so the checking and solving options have no effect on a draft.
        if (!draftFrom.empty()) {
            return DraftScene(contentDir, draftFrom);
        }
        std::vector<LevelMaster1SO> levels;
        // With the legacy flag the list stays empty, so a level id given along with it is not
        // found and the status is 2.
        if (!legacyOnly) {
            levels = levelFiles.empty() ? Tools::LoadLevels(contentDir)
                                        : Tools::LoadLevelFiles(levelFiles);
        }
        if (!solveLevel) {
            // The legacy scenes' puzzles, judged by the same rule code.
            const int legacy =
                levelFiles.empty() ? CheckAll(LoadLegacyScenes(contentDir), "legacy scene") : 0;
            // Both results are gathered before the return, so a failing legacy scene does not keep
            // the levels from being checked.
            const int current = legacyOnly ? 0 : CheckAll(levels, "level");
            return legacy != 0 || current != 0 ? 1 : 0;
        }
        for (const LevelMaster1SO& level : levels) {
            // The first level with the id is used, and its result becomes the exit status.
            if (level.LevelId() == *solveLevel) {
                return playScript ? PrintPlayScript(level, *playScript) : Solve(level);
            }
        }
        std::cerr << "tessaly-levels: no level with id " << *solveLevel << "\n";
    } catch (const std::exception& error) {
        // Content errors name the file and the field; a cast too large for the search says so.
        std::cerr << "tessaly-levels: " << error.what() << "\n";
    }
    // Reached after an exception or an unknown level id, so both end with status 2.
    return 2;
}
