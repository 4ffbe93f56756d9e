// A writer process is killed while it flushes, over and over: every stored value must be that of
// the last completed flush or of the one in progress, whole, and the same round for every key.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace Orlek::Engine {
namespace {

using Tessaly::Testing::TempDir;

constexpr int kKeys = 8;
constexpr int kKills = 100;

// Large, round-specific values make a flush long enough to be cut in the middle.
std::string ValueFor(int64_t round, int key) {
    std::string value = "round=" + std::to_string(round) + ";key=" + std::to_string(key) + ";";
    value.append(16 * 1024, static_cast<char>('a' + (round + key) % 26));
    return value;
}

int64_t StoredRound(PreferenceStore& store) {
    return store.ReadInt("round").value_or(0);
}

// The child: flushes round after round and reports 'F' before and 'D' after each flush.
[[noreturn]] void RunWriter(const std::filesystem::path& dir, int reportFd) {
    try {
        auto store = PreferenceStore::Open(dir);
        for (int64_t round = StoredRound(*store) + 1;; ++round) {
            for (int key = 0; key < kKeys; ++key) {
                store->WriteText("k" + std::to_string(key), ValueFor(round, key));
            }
            store->WriteInt("round", round);
            const int64_t flushing[2] = {'F', round};
            if (write(reportFd, flushing, sizeof flushing) != sizeof flushing) {
                _exit(2);
            }
            store->Flush();
            const int64_t done[2] = {'D', round};
            if (write(reportFd, done, sizeof done) != sizeof done) {
                _exit(2);
            }
        }
    } catch (...) {
        _exit(1);
    }
}

TEST(PreferenceStoreKill, KilledMidFlushLeavesOldOrNewNeverTorn) {
    TempDir dir;
    int64_t committed = 0;
    int cutBeforeCommit = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(dir.Path(), fds[1]);
        }
        close(fds[1]);
        // Kill right after the writer announces a flush; vary which one so the cut moves around.
        const int64_t target = committed + 1 + kill % 3;
        int64_t lastDone = committed;
        int64_t message[2];
        while (read(fds[0], message, sizeof message) == sizeof message) {
            if (message[0] == 'D') {
                lastDone = message[1];
            } else if (message[1] >= target) {
                ASSERT_EQ(::kill(child, SIGKILL), 0);
                break;
            }
        }
        // Reports written before the kill landed still count as completed flushes.
        while (read(fds[0], message, sizeof message) == sizeof message) {
            if (message[0] == 'D') {
                lastDone = message[1];
            }
        }
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with " << WEXITSTATUS(status);

        auto store = PreferenceStore::Open(dir.Path());
        const int64_t round = StoredRound(*store);
        ASSERT_TRUE(round == lastDone || round == lastDone + 1)
            << "kill " << kill << ": stored round " << round << ", last completed " << lastDone;
        for (int key = 0; key < kKeys; ++key) {
            const auto value = store->ReadText("k" + std::to_string(key));
            // Round 0: killed before the first flush ever completed, so nothing is stored.
            const bool whole = round == 0 ? !value.has_value() : value == ValueFor(round, key);
            ASSERT_TRUE(whole) << "kill " << kill << ", key " << key << " holds "
                               << (value ? value->substr(0, 24) : "nothing") << " in round "
                               << round;
        }
        cutBeforeCommit += round == lastDone ? 1 : 0;
        committed = round;
    }
    // Each run reaches its target flush, so the rounds move on by at least one every third kill.
    EXPECT_GE(committed, kKills / 3);
    RecordProperty("kills_before_commit", cutBeforeCommit);
}

}  // namespace
}  // namespace Orlek::Engine
