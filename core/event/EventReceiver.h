// Lifetime token for event receivers that are not engine Objects (the advert service).
#pragma once

#include <memory>

namespace Orlek::Core::Event {

/// Base for a receiver that is no engine Object: its handlers are skipped once it is gone.
class EventReceiver {
public:
    EventReceiver() = default;
    // Each object keeps its own token: a copy or a move is a different receiver.
    EventReceiver(const EventReceiver&) {}
    EventReceiver(EventReceiver&&) noexcept {}
    EventReceiver& operator=(const EventReceiver&) { return *this; }
    EventReceiver& operator=(EventReceiver&&) noexcept { return *this; }
    ~EventReceiver() = default;

    /// Expires when this receiver is destroyed.
    std::weak_ptr<const void> ReceiverToken() const { return token; }

private:
    std::shared_ptr<const int> token = std::make_shared<const int>(0);
};

}  // namespace Orlek::Core::Event
