// The marker every event class carries, so the registry can hold events of any signature.
#pragma once

namespace Orlek::Core::Event {

/// Marker base of every event class; the registry stores events under it.
class IOrlekEvent {
public:
    virtual ~IOrlekEvent() = default;

protected:
    IOrlekEvent() = default;
    IOrlekEvent(const IOrlekEvent&) = delete;
    IOrlekEvent& operator=(const IOrlekEvent&) = delete;
};

}  // namespace Orlek::Core::Event
