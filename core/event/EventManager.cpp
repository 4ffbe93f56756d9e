// The registry's storage: a map from event class to its instance, alive until the process ends.
#include "core/event/EventManager.h"

#include <unordered_map>
#include <utility>

namespace Orlek::Core::Event {

namespace {

// IOrlekEvent declares no way to drop handlers, so each instance is kept with the function that
// casts it back to its own class.
struct Entry {
    std::unique_ptr<IOrlekEvent> instance;
    void (*clear)(IOrlekEvent&);
};

std::unordered_map<std::type_index, Entry>& eventDictionary() {
    // Built on the first call, so a lookup made while other statics initialise already finds a
    // usable map.
    static std::unordered_map<std::type_index, Entry> dictionary;
    return dictionary;
}

}  // namespace

IOrlekEvent* EventManager::Find(std::type_index type) {
    const auto found = eventDictionary().find(type);
    return found == eventDictionary().end() ? nullptr : found->second.instance.get();
}

IOrlekEvent* EventManager::Store(std::type_index type, std::unique_ptr<IOrlekEvent> event,
                                 Clear clear) {
    IOrlekEvent* instance = event.get();
    // emplace keeps an existing entry, so a type must be absent here; GetEventObject calls Find
    // first.
    eventDictionary().emplace(type, Entry{std::move(event), clear});
    return instance;
}

void EventManager::ResetForTests() {
    for (auto& [type, entry] : eventDictionary()) {
        entry.clear(*entry.instance);
    }
}

}  // namespace Orlek::Core::Event
