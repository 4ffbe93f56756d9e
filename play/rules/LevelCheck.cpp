// The content check of one level.
#include "play/rules/LevelCheck.h"

#include <stdexcept>

namespace Orlek::Tessaly::Rules {

// Judges a level by searching for its shortest solution, replaying its demo and comparing both
// with the authored figure. CheckLevel gathers the raw findings into one record. Problems derives
// the failures from that record on each call, and both the pass test and the report line rest on
// it, so they cannot disagree.
bool LevelCheck::Passed() const {
    return Problems().empty();
}

std::vector<std::string> LevelCheck::Problems() const {
    std::vector<std::string> problems;
    // Tested first because a search that threw may leave the optimum empty, which would otherwise
    // read as unsolvable.
    if (!searchError.empty()) {
        problems.push_back("cannot search: " + searchError);
    } else if (!optimum) {
        problems.push_back("unsolvable");
    } else if (*optimum != authoredOptimum) {
        problems.push_back("optimalMoveNum is " + std::to_string(authoredOptimum) +
                           " but the optimum is " + std::to_string(*optimum));
    }
    if (!demo.Solved()) {
        problems.push_back("demo " + Describe(demo));
    } else if (optimum && demo.crossings > *optimum) {
        problems.push_back("demo takes " + std::to_string(demo.crossings) +
                           " crossings, the optimum is " + std::to_string(*optimum));
    }
    // Hints only join problems already found, so they never fail a level by themselves. With
    // optimum 7 and a best demo of 9, the hint gives 9; with 7 and 7, it points to the solver.
    if (bestDemo && optimum && !problems.empty()) {
        if (!bestDemo->solvable) {
            problems.push_back("no demo can win this level (a Farmer who boards never gets out)");
        } else if (bestDemo->crossings > *optimum) {
            problems.push_back("the best possible demo takes " +
                               std::to_string(bestDemo->crossings) + " crossings");
        } else if (!demo.Solved() || demo.crossings > *optimum) {
            problems.push_back("an optimal demo exists: tessaly-levels --solve " +
                               std::to_string(levelId));
        }
    }
    return problems;
}

std::string LevelCheck::Summary() const {
    std::string line = "level " + std::to_string(levelId) + ": ";
    line += optimum ? "optimum " + std::to_string(*optimum) : std::string("unsolvable");
    line += ", authored " + std::to_string(authoredOptimum);
    line += ", demo " + Describe(demo);
    line += ", " + std::to_string(statesExplored) + " states explored: ";
    const auto problems = Problems();
    if (problems.empty()) {
        return line + "ok";
    }
    line += "FAIL";
    for (const std::string& problem : problems) {
        line += "\n    " + problem;
    }
    return line;
}

LevelCheck CheckLevel(const LevelMaster1SO& level) {
    LevelCheck check;
    check.levelId = level.LevelId();
    check.authoredOptimum = level.OptimalMoveNum();
    const RiverLevel river = MakeRiverLevel(level);
    // Replayed outside the try block, so the demo verdict is there even when the cast is too large
    // to search.
    check.demo = ReplayDemo(river, level.DemoStepIds());
    try {
        const SearchResult free = FindOptimalSolution(river, SearchMode::FreePlay);
        check.statesExplored = free.statesExplored;
        if (free.solvable) {
            check.optimum = free.crossings;
        }
        // The second search is skipped when the demo already matches the optimum. If it throws,
        // the optimum stays set, but Problems still reports the search error.
        if (free.solvable && (!check.demo.Solved() || check.demo.crossings > free.crossings)) {
            check.bestDemo = FindOptimalSolution(river, SearchMode::Demo);
        }
    } catch (const std::length_error& error) {
        check.searchError = error.what();
    }
    return check;
}

// Commas go before every element but the first, so no crossings give [] and an empty crossing
// keeps its object with an empty index list.
std::string DemoStepsJson(const std::vector<std::vector<int>>& crossings) {
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) about a string built by
    // `const char* + std::string` here.
    std::string json = "[";
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        if (i > 0) {
            json += ',';
        }
        json += "{\"boardingPassengersIndex\":[";
        for (std::size_t k = 0; k < crossings[i].size(); ++k) {
            if (k > 0) {
                json += ',';
            }
            json += std::to_string(crossings[i][k]);
        }
        json += "]}";
    }
    json += ']';
    return json;
}

}  // namespace Orlek::Tessaly::Rules
