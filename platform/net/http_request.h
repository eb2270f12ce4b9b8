#pragma once
// One HTTP transfer (GET of a text or a picture, or a form POST) run by libcurl's multi interface
// on the shared worker thread. The game thread starts it and polls isDone(); nothing here blocks.
// Every transfer has connect and total time-outs, so a dead server ends in an error, never a wait.
// Release the last shared_ptr to abandon a transfer (it is cancelled on the worker).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/texture.h"

namespace rl {

class HttpRequest {
public:
    enum class Kind { Text, Picture };
    struct Options {
        long connectTimeoutMs = 5000;
        long totalTimeoutMs = 15000;
        size_t maxBodyBytes = 8u << 20;  // a longer answer fails instead of filling memory
    };
    using FormFields = std::vector<std::pair<std::string, std::string>>;

    // GET of a text body.
    static std::shared_ptr<HttpRequest> Get(std::string url, Options options);
    static std::shared_ptr<HttpRequest> Get(std::string url) { return Get(std::move(url), Options{}); }
    // GET of a picture (PNG, JPEG, …) decoded to RGBA on the worker thread.
    static std::shared_ptr<HttpRequest> GetPicture(std::string url, Options options);
    static std::shared_ptr<HttpRequest> GetPicture(std::string url) { return GetPicture(std::move(url), Options{}); }
    // POST of url-encoded form fields; the answer is a text body.
    static std::shared_ptr<HttpRequest> PostForm(std::string url, const FormFields& fields, Options options);
    static std::shared_ptr<HttpRequest> PostForm(std::string url, const FormFields& fields) {
        return PostForm(std::move(url), fields, Options{});
    }

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const;
    Kind kind() const;
    // The transfer has ended, successfully or not. The values below are final once it is true.
    bool isDone() const;
    // Empty on success; otherwise why it failed (transport error or time-out, HTTP status >= 400,
    // a picture that does not decode, an address that is not http or https).
    std::string error() const;
    // HTTP status (0 before an answer or on a transport error).
    long responseCode() const;
    // The body (Text and PostForm; empty for a picture).
    std::string text() const;
    // The decoded picture (Picture only; null otherwise or on failure); rows top first, RGBA8.
    TexturePtr texture() const;

    // Url-encodes form fields ("a=1&b=x%20y").
    static std::string EncodeForm(const FormFields& fields);
    // Ends every transfer and stops the worker thread (at exit; a later request starts it again).
    static void Shutdown();
    // Transfers started and not yet ended.
    static size_t pendingCount();

    // Shared with the worker thread, which fills it in.
    struct State;

private:
    explicit HttpRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    static std::shared_ptr<HttpRequest> Start(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

}  // namespace rl
