// The analytics service of this game: nothing leaves the device. Its dependency check runs on a
// worker thread; once ready, every record is appended as one JSON line to analytics.jsonl by a
// writer thread, so logging costs the frame only a copy into a queue.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "services/analytics/AnalyticsBackend.h"

namespace Orlek::Analytics {

/// Appends analytics records to a local JSON-lines file.
class LocalAnalyticsService final : public IAnalyticsBackend {
public:
    /// The file every record goes to, in the player's data folder.
    static constexpr const char* kFileName = "analytics.jsonl";

    /// `dataDir` is the player's data folder; an empty one never becomes ready.
    explicit LocalAnalyticsService(std::filesystem::path dataDir);
    /// Writes what is queued, then stops the threads.
    ~LocalAnalyticsService() override;
    LocalAnalyticsService(const LocalAnalyticsService&) = delete;
    LocalAnalyticsService& operator=(const LocalAnalyticsService&) = delete;

    void SetLogLevel(bool errorsOnly) override;
    /// On a worker thread: the folder exists and the file opens for appending.
    void CheckDependencies(std::function<void(bool available)> done) override;
    void Enable(const std::string& userId) override;
    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, std::string_view parameter, int value) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    /// Blocks until every queued record is on disk (tests, shutdown).
    void Flush();
    /// Blocks until a started dependency check has reported (tests).
    void WaitForDependencyCheck();
    std::filesystem::path FilePath() const { return dataDir / kFileName; }
    bool ErrorsOnly() const;

private:
    struct Record {
        std::string event;
        std::optional<std::pair<std::string, int>> parameter;
        std::map<std::string, std::string> userProperties;
        double time = 0.0;
    };

    void Queue(std::string_view name, std::optional<std::pair<std::string, int>> parameter);
    void WriterLoop();
    static std::string Line(const Record& record, const std::string& id);

    const std::filesystem::path dataDir;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable drained;
    std::deque<Record> queue;
    std::map<std::string, std::string> userProperties;
    std::string userId;
    bool enabled = false;
    bool errorsOnly = false;
    bool stopping = false;
    bool writing = false;
    std::thread checker;
    std::thread writer;
};

}  // namespace Orlek::Analytics
