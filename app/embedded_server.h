#pragma once
// The score server the game talks to. By default it runs inside the game on a free loopback port,
// with its SQLite file in the data folder, so every online screen works offline; a server address
// (--server URL, or the RUSHLINE_SERVER setting in the environment) points the game elsewhere, and
// --no-server (or RUSHLINE_SERVER=none) runs without one. Either way Modules' server addresses
// (linkPost … linkIconGame) are filled from the base address in use. Game thread only.
#include <string>
#include <string_view>

namespace rl {

class EmbeddedServer {
public:
    // The command line's choice; overrides the environment. An empty url keeps the default.
    static void Configure(std::string remoteUrl, bool disabled);

    // Starts the embedded server unless a remote one is chosen or none is wanted, and fills the
    // addresses. Repeatable: a running server is kept. False when the embedded server could not
    // start (the game then runs with empty addresses, as offline).
    static bool Start();
    // Stops the embedded server, if one runs (also done at program end).
    static void Stop();

    // "http://127.0.0.1:PORT/" while the embedded server runs, the remote base when one is set,
    // else empty.
    static std::string BaseUrl();
    // Port of the embedded server; 0 when none runs.
    static int Port();

    // Modules' script and link-service addresses under `base` (a trailing "/" is added when missing).
    static void FillAddresses(std::string_view base);
};

}  // namespace rl
