// The registry handing out the one shared instance of each event class.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "core/event/IOrlekEvent.h"

namespace Orlek::Core::Event {

/// Process-wide registry: one instance per event class, created on first request.
class EventManager {
public:
    EventManager() = delete;

    /// The one instance of E (never null); created with E's default constructor on first use.
    template <typename E>
    static E* GetEventObject() {
        static_assert(std::is_base_of_v<IOrlekEvent, E>, "events derive from IOrlekEvent");
        static_assert(std::is_default_constructible_v<E>,
                      "events need a constructor without arguments");
        if (IOrlekEvent* found = Find(typeid(E))) {
            return static_cast<E*>(found);
        }
        return static_cast<E*>(Store(typeid(E), std::make_unique<E>(), &ClearListeners<E>));
    }

    /// Removes every handler of every event; instances stay. Tests call it between cases.
    static void ResetForTests();

private:
    using Clear = void (*)(IOrlekEvent&);

    template <typename E>
    static void ClearListeners(IOrlekEvent& event) {
        static_cast<E&>(event).RemoveAllListeners();
    }

    static IOrlekEvent* Find(std::type_index type);
    static IOrlekEvent* Store(std::type_index type, std::unique_ptr<IOrlekEvent> event,
                              Clear clear);
};

}  // namespace Orlek::Core::Event
