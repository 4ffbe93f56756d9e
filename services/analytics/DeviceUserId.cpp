// Device user id from the machine id, the way systemd derives application-specific ids.
#include "services/analytics/DeviceUserId.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <fstream>

namespace Orlek::Analytics {

// Turns the machine id into a pseudonymous id through a keyed hash. ReadMachineId gives the text
// that can serve as the key, and both functions report failure as an empty string, so a caller has
// to test for it.
std::string DeviceUserId(std::string_view machineId, std::string_view applicationId) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    const auto* key = reinterpret_cast<const unsigned char*>(machineId.data());
    const auto* data = reinterpret_cast<const unsigned char*>(applicationId.data());
    if (HMAC(EVP_sha256(), key, static_cast<int>(machineId.size()), data, applicationId.size(),
             digest.data(), &length) == nullptr) {
        return {};
    }
    constexpr size_t kIdBytes = 16;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // Only the first half of the 32-byte digest is used: 16 bytes, high nibble first, so 0x3a
    // becomes "3a".
    for (size_t i = 0; i < kIdBytes && i < length; ++i) {
        id += kHex[digest[i] >> 4];
        id += kHex[digest[i] & 0xf];
    }
    return id;
}

std::string ReadMachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream file(path);
        std::string id;
        // Extraction stops at whitespace, which keeps the file's closing newline out of the id; a
        // missing or blank file moves on to the next path.
        if (file >> id && !id.empty()) {
            return id;
        }
    }
    return {};
}

}  // namespace Orlek::Analytics
