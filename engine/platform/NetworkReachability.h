// The system's answer to "can the network be reached?".
#pragma once

#include <string_view>

namespace Orlek::Engine {

/// True when an interface other than loopback is up and has a route (Linux: /proc/net/route).
bool SystemNetworkReachable();

/// The same test on the text of a route table in the /proc/net/route format.
bool RouteTableHasNetwork(std::string_view routeTable);

}  // namespace Orlek::Engine
