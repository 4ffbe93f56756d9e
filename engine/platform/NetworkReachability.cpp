// Reachability from the kernel's IPv4 route table: a route that is up (RTF_UP) through an
// interface other than loopback. No packet is sent.
#include "engine/platform/NetworkReachability.h"

#include <fstream>
#include <sstream>
#include <string>

namespace Orlek::Engine {

namespace {
constexpr unsigned long kRouteUp = 0x1;  // RTF_UP
}  // namespace

bool RouteTableHasNetwork(std::string_view routeTable) {
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface;
        std::string destination;
        std::string gateway;
        std::string flags;
        if (!(fields >> iface >> destination >> gateway >> flags)) {
            continue;
        }
        unsigned long value = 0;
        try {
            value = std::stoul(flags, nullptr, 16);
        } catch (const std::exception&) {
            continue;
        }
        if (iface != "lo" && (value & kRouteUp) != 0) {
            return true;
        }
    }
    return false;
}

bool SystemNetworkReachable() {
    std::ifstream file("/proc/net/route");
    if (!file) {
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return RouteTableHasNetwork(text.str());
}

}  // namespace Orlek::Engine
