// The data itself is never dropped silently (a bad record is kept under its ".corrupt" key), so
// a run without a sink, like a build without logs, loses nothing but the report.
#include "data/DataLog.h"

#include <atomic>

namespace Orlek::Tessaly {
namespace {

std::atomic<DataProblemSink> sink{nullptr};

}  // namespace

void SetDataProblemSink(DataProblemSink newSink) {
    sink.store(newSink);
}

void LogDataProblem(const std::string& message) {
    if (const DataProblemSink current = sink.load()) {
        current("tessaly data: " + message);
    }
}

}  // namespace Orlek::Tessaly
