#include "platform/device/device_identifier.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/device/sha1.h"

namespace rl {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> o;
    return o;
}

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    return s;
}

std::string MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream f(path);
        std::string line;
        if (f && std::getline(f, line) && !Trimmed(line).empty()) return Trimmed(line);
    }
    // No machine id (containers, other systems): the host name is the next most stable thing.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) == 0 && host[0]) return std::string("host:") + host;
    return {};
}

std::string UserName() {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && pw->pw_name[0]) return pw->pw_name;
    if (const char* u = std::getenv("USER"); u && *u) return u;
    return "uid:" + std::to_string(getuid());
}

}  // namespace

std::string DeviceIdentifier::Derive(std::string_view machineId, std::string_view user) {
    // Hashed with the game's name so the raw machine id never leaves the machine through us.
    std::string material = "rushline-device\n";
    material.append(machineId);
    material.push_back('\n');
    material.append(user);
    return Sha1::Hex(material);
}

const std::string& DeviceIdentifier::Get() {
    if (Override()) return *Override();
    static const std::string id = Derive(MachineId(), UserName());
    return id;
}

void DeviceIdentifier::SetOverride(std::string id) {
    if (id.empty()) id = Derive({}, {});  // never empty
    Override() = std::move(id);
}

void DeviceIdentifier::ClearOverride() {
    Override().reset();
}

}  // namespace rl
