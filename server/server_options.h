#pragma once
// The rushline-server command line: flags into a ServerConfig, and the --help text.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/server_config.h"

namespace rl::server {

// A command line that cannot be used; what() says which flag and why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ServerOptions {
public:
    // The config the flags ask for, or nothing when --help was given. Throws UsageError.
    static std::optional<ServerConfig> Parse(const std::vector<std::string>& args);
    static std::string Help();
};

}  // namespace rl::server
