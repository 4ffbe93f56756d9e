// The analytics user id: this device for this application, never the raw machine id.
#pragma once

#include <string>
#include <string_view>

namespace Orlek::Analytics {

/// HMAC-SHA-256 of the application id keyed by the machine id, as 32 lower-case hex digits
/// (one-way: the machine id cannot be read back, and other applications get other ids).
std::string DeviceUserId(std::string_view machineId, std::string_view applicationId);

/// The system's machine id (/etc/machine-id, else /var/lib/dbus/machine-id); empty if none.
std::string ReadMachineId();

}  // namespace Orlek::Analytics
