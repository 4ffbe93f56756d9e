// The JSON serializer of plain stored records: record to compact text in field order, and
// overwriting a record from text field by field.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Orlek::Engine {

/// Text that is not a valid record: not JSON, not an object, or a field of the wrong type.
class JsonRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Receives the stored fields of a record, in stored order.
class JsonFields {
public:
    virtual ~JsonFields() = default;
    /// An integer field; a stored value outside [min, max] makes the text invalid.
    virtual void Int(std::string_view name, int32_t& value,
                     int32_t min = std::numeric_limits<int32_t>::min(),
                     int32_t max = std::numeric_limits<int32_t>::max()) = 0;
    /// A 64-bit integer field (times in seconds that outlive a 32-bit count).
    virtual void Int64(std::string_view name, int64_t& value) = 0;
    /// A true/false field.
    virtual void Bool(std::string_view name, bool& value) = 0;
};

/// A plain record that lists its stored fields.
class JsonRecord {
public:
    virtual ~JsonRecord() = default;
    /// Hands every stored field, in stored order, to `fields`.
    virtual void VisitJsonFields(JsonFields& fields) = 0;
};

/// The record as one compact JSON object with its fields in stored order.
std::string ToJsonText(JsonRecord& record);

/// Overwrites the fields present in `text`; missing fields keep their values and unknown names
/// are ignored. Throws JsonRecordError, leaving the record untouched, when the text is invalid.
void OverwriteFromJsonText(std::string_view text, JsonRecord& record);

}  // namespace Orlek::Engine
