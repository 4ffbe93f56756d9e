// stderr in every build: a player who starts the game from a terminal, and every test run,
// sees a lost save even where the log is compiled out.
#include "data/store/SaveFailures.h"

#include <cstdio>

#include "data/DataLog.h"

namespace Orlek::Tessaly {
namespace {

SaveFailureListener* currentListener = nullptr;

}  // namespace

void SetSaveFailureListener(SaveFailureListener* listener) {
    currentListener = listener;
}

void ClearSaveFailureListener(SaveFailureListener* listener) {
    if (currentListener == listener) {
        currentListener = nullptr;
    }
}

std::string SaveFailureNotice(Engine::StoreFailure failure) {
    switch (failure) {
        case Engine::StoreFailure::Busy:
            return "Progress could not be saved: another program is using the save file. "
                   "Trying again at the next save.";
        case Engine::StoreFailure::ReadOnly:
            return "Progress could not be saved: the save file cannot be written.";
        case Engine::StoreFailure::DiskFull:
            return "Progress could not be saved: the disk is full.";
        case Engine::StoreFailure::NotADatabase:
            return "Progress could not be saved: the save file is damaged.";
        case Engine::StoreFailure::Other:
            break;
    }
    return "Progress could not be saved: the save file refused the change.";
}

void ReportSaveFailure(const std::string& key, const Engine::PreferenceStoreError& error) {
    std::fprintf(stderr, "tessaly: cannot save %s: %s\n", key.c_str(), error.what());
    LogDataProblem("cannot save " + key + ": " + error.what());
    if (currentListener != nullptr) {
        currentListener->OnSaveFailed(SaveFailureNotice(error.Failure()));
    }
}

}  // namespace Orlek::Tessaly
