// Local analytics. The main thread only copies a record into the queue under a short lock; the
// writer thread turns records into JSON and appends them, so a slow disk never costs a frame.
#include "services/analytics/local/LocalAnalyticsService.h"

#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/time/Time.h"

namespace Orlek::Analytics {

// Collects events from the callers' thread and writes them in batches on a thread of its own,
// while a third thread checks that the file can be opened. One mutex guards the queue, the user
// id, the properties and the flags; the folder is const and is read without it. Events count only
// after Enable, which the completion of CheckDependencies is expected to call. Queue wakes the
// writer, and the writer signals Flush after each batch.
LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path folder)
    : dataDir(std::move(folder)) {
    writer = std::thread([this] { WriterLoop(); });
}

LocalAnalyticsService::~LocalAnalyticsService() {
    if (checker.joinable()) {
        // The check's completion may hold the last reference: then this runs on the checker.
        if (checker.get_id() == std::this_thread::get_id()) {
            // A thread cannot join itself, and destroying a joinable std::thread terminates the
            // program. The check uses no member after its completion returns, so it can run out
            // detached.
            checker.detach();
        } else {
            checker.join();
        }
    }
    {
        // Set under the lock, or the writer could test the flag, miss the change and then sleep
        // through the notification.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    writer.join();
}

void LocalAnalyticsService::SetLogLevel(bool onlyErrors) {
    std::lock_guard lock(mutex);
    errorsOnly = onlyErrors;
}

bool LocalAnalyticsService::ErrorsOnly() const {
    std::lock_guard lock(mutex);
    return errorsOnly;
}

void LocalAnalyticsService::CheckDependencies(std::function<void(bool available)> done) {
    // Assigning to a std::thread that is still joinable terminates the program, so an earlier
    // check is waited for first.
    if (checker.joinable()) {
        checker.join();
    }
    checker = std::thread([this, done = std::move(done)] {
        bool available = false;
        if (!dataDir.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(dataDir, ec);
            // Append mode creates a missing file and keeps existing lines. The folder error is
            // ignored because this open fails too if the folder is not there.
            std::ofstream probe(FilePath(), std::ios::app);
            available = static_cast<bool>(probe);
        }
        if (done) {
            done(available);
        }
    });
}

void LocalAnalyticsService::WaitForDependencyCheck() {
    if (checker.joinable()) {
        checker.join();
    }
}

void LocalAnalyticsService::Enable(const std::string& id) {
    std::lock_guard lock(mutex);
    userId = id;
    enabled = true;
}

void LocalAnalyticsService::LogEvent(std::string_view name) {
    Queue(name, std::nullopt);
}

void LocalAnalyticsService::LogEvent(std::string_view name, std::string_view parameter, int value) {
    Queue(name, std::make_pair(std::string(parameter), value));
}

void LocalAnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    // Accepted even before Enable. A property writes no line itself; it travels with the events
    // queued after it.
    std::lock_guard lock(mutex);
    userProperties[std::string(name)] = std::string(value);
}

void LocalAnalyticsService::Queue(std::string_view name,
                                  std::optional<std::pair<std::string, int>> parameter) {
    // The time is taken here, on the caller's thread, so a slow write does not shift it.
    Record record{std::string(name), std::move(parameter), {}, Engine::Time::timeAsDouble()};
    {
        std::lock_guard lock(mutex);
        if (!enabled) {
            return;  // collection is off until the service is enabled
        }
        // A copy per record: a later property change leaves queued events as they were.
        record.userProperties = userProperties;
        queue.push_back(std::move(record));
    }
    wake.notify_one();
}

void LocalAnalyticsService::Flush() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough, since the writer empties it before it writes; `writing` covers
    // that gap.
    drained.wait(lock, [this] { return queue.empty() && !writing; });
}

std::string LocalAnalyticsService::Line(const Record& record, const std::string& id) {
    nlohmann::ordered_json line;
    line["event"] = record.event;
    if (record.parameter) {
        // A list holding one name and value pair becomes an object, such as {"tutorial_step":3}.
        line["params"] = {{record.parameter->first, record.parameter->second}};
    } else {
        line["params"] = nlohmann::ordered_json::object();
    }
    line["userProperties"] = record.userProperties;
    line["userId"] = id;
    line["time"] = record.time;
    return line.dump();
}

void LocalAnalyticsService::WriterLoop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        // Stopping waits for an empty queue, so records queued before destruction still get their
        // turn.
        if (queue.empty() && stopping) {
            return;
        }
        std::deque<Record> batch;
        batch.swap(queue);
        writing = true;
        // Copied while the lock is held, because Enable may replace it during the write.
        const std::string id = userId;
        lock.unlock();
        std::string text;
        for (const Record& record : batch) {
            text += Line(record, id);
            text += '\n';
        }
        {
            // The inner scope closes the file before `drained` is signalled, so Flush does not
            // return with text still in the stream's buffer.
            std::ofstream file(FilePath(), std::ios::app | std::ios::binary);
            file << text;  // a failed write drops the batch: analytics never stops the game
        }
        lock.lock();
        writing = false;
        drained.notify_all();
    }
}

}  // namespace Orlek::Analytics
