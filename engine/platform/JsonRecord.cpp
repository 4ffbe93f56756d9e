// Overwriting validates every present field before it changes any, so an invalid text never
// leaves a half-read record behind.
#include "engine/platform/JsonRecord.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include <string>

namespace Orlek::Engine {
namespace {

// Containers are named, never dumped: dumping recurses, and a hostile text can nest deeply.
std::string Describe(const nlohmann::json& value) {
    if (value.is_array()) {
        return "a list";
    }
    if (value.is_object()) {
        return "an object";
    }
    // Only scalars get here. A long text is cut to 37 characters plus three dots, 40 in all, so an
    // error message stays short.
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// Collects a record's fields into a JSON object; the values are read, never changed.
class Writer final : public JsonFields {
public:
    // The ordered variant keeps insertion order, which is the stored order; plain nlohmann::json
    // would sort the names.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();

    // The limits go unnamed because they are checked only on reading.
    void Int(std::string_view name, int32_t& value, int32_t, int32_t) override {
        object[std::string(name)] = value;
    }
    void Int64(std::string_view name, int64_t& value) override {
        object[std::string(name)] = value;
    }
    void Bool(std::string_view name, bool& value) override { object[std::string(name)] = value; }
};

// Checks each present field (apply = false), then assigns them (apply = true).
class Reader final : public JsonFields {
public:
    Reader(const nlohmann::json& object, bool apply) : object_(object), apply_(apply) {}

    // A missing field returns early and keeps its value. A negative max is raised to 0 before the
    // unsigned cast, which would otherwise turn it into a huge limit; the max < 0 test then
    // rejects every non-negative number. With limits 5 and 10, a stored 3 fails the min test and
    // 11 the max test.
    void Int(std::string_view name, int32_t& value, int32_t min, int32_t max) override {
        const auto it = object_.find(std::string(name));
        if (it == object_.end()) {
            return;
        }
        // True for signed and unsigned integers alike, but not for 1.0, which nlohmann reads as a
        // floating-point number.
        if (!it->is_number_integer()) {
            throw JsonRecordError("field \"" + std::string(name) + "\": expected an integer, got " +
                                  Describe(*it));
        }
        // nlohmann reads every non-negative number as unsigned: check both ends for it too.
        const bool outside =
            it->is_number_unsigned()
                ? (it->get<uint64_t>() > static_cast<uint64_t>(std::max<int32_t>(max, 0)) ||
                   max < 0 || (min > 0 && it->get<uint64_t>() < static_cast<uint64_t>(min)))
                : (it->get<int64_t>() < min || it->get<int64_t>() > max);
        if (outside) {
            throw JsonRecordError("field \"" + std::string(name) + "\": " + Describe(*it) +
                                  " is out of range");
        }
        if (apply_) {
            // The range check has passed, so the narrowing loses nothing.
            value = static_cast<int32_t>(it->get<int64_t>());
        }
    }

    void Int64(std::string_view name, int64_t& value) override {
        const auto it = object_.find(std::string(name));
        if (it == object_.end()) {
            return;
        }
        if (!it->is_number_integer()) {
            throw JsonRecordError("field \"" + std::string(name) + "\": expected an integer, got " +
                                  Describe(*it));
        }
        // 9223372036854775808 is one above the int64_t maximum and still fits uint64_t, so it has
        // to be caught here. An integer below the int64_t minimum is parsed as floating point and
        // already failed the integer test.
        if (it->is_number_unsigned() &&
            it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            throw JsonRecordError("field \"" + std::string(name) + "\": " + Describe(*it) +
                                  " is out of range");
        }
        if (apply_) {
            value = it->get<int64_t>();
        }
    }

    void Bool(std::string_view name, bool& value) override {
        const auto it = object_.find(std::string(name));
        if (it == object_.end()) {
            return;
        }
        if (!it->is_boolean()) {
            throw JsonRecordError("field \"" + std::string(name) +
                                  "\": expected true or false, got " + Describe(*it));
        }
        if (apply_) {
            value = it->get<bool>();
        }
    }

private:
    // Only a reference: the parsed object must outlive the reader.
    const nlohmann::json& object_;
    bool apply_;
};

}  // namespace

std::string ToJsonText(JsonRecord& record) {
    Writer writer;
    record.VisitJsonFields(writer);
    return writer.object.dump();
}

void OverwriteFromJsonText(std::string_view text, JsonRecord& record) {
    nlohmann::json object;
    try {
        object = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Syntax errors and numbers too large for any type (1e999) both land here.
        // Keep nlohmann's own words, without its "[json.exception.parse_error.101] " tag.
        std::string reason = error.what();
        if (const auto tag = reason.find("] "); tag != std::string::npos) {
            reason = reason.substr(tag + 2);
        }
        throw JsonRecordError("not JSON: " + reason);
    }
    // A list or a bare number is valid JSON too, but has no named fields to look up.
    if (!object.is_object()) {
        throw JsonRecordError("not a JSON object");
    }
    // The first visit only checks and throws at the first bad field. The second repeats the checks
    // and assigns, so the record must hand over the same fields with the same limits both times;
    // otherwise a late failure could leave it half changed.
    Reader check(object, false);
    record.VisitJsonFields(check);
    Reader apply(object, true);
    record.VisitJsonFields(apply);
}

}  // namespace Orlek::Engine
