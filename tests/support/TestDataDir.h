// A data folder of a test's own under the build folder, so reruns and tests never share a store.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Orlek::Tessaly::Testing {

/// `folder` under the build folder, emptied; with `perTest` a folder of the running test's own
/// below it, so the tests of one fixture never share a store.
inline std::filesystem::path EmptyTestDataDir(const std::string& folder, bool perTest = true) {
    std::filesystem::path dir = std::filesystem::path(TESSALY_BINARY_DIR) / folder;
    if (perTest) {
        dir /= ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace Orlek::Tessaly::Testing
