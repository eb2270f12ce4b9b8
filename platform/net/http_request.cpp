/*
 * Starts HTTP fetches and lets the caller poll for the result. Get, GetPicture and PostForm fill a
 * State and pass it to Start, which gives it to the worker and returns a handle on the same State.
 * The done flag says when the request has finished; the result fields are read under the State's
 * mutex.
 */
#include "platform/net/http_request.h"

#include "platform/net/http_worker.h"

namespace rl {

namespace {
std::shared_ptr<HttpRequest::State> MakeState(std::string url, HttpRequest::Kind kind,
                                              const HttpRequest::Options& options) {
    auto s = std::make_shared<HttpRequest::State>();
    s->url = std::move(url);
    s->kind = kind;
    s->options = options;
    return s;
}

bool IsWebAddress(const std::string& url) {
    auto starts = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
    return starts("http://") || starts("https://");
}
}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Start(std::shared_ptr<State> state) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(state));
    if (!IsWebAddress(state->url)) {
        // Never handed to curl: only http and https are fetched.
        std::lock_guard<std::mutex> lock(state->mutex);
        state->error = "not an http or https address";
        // Stored after the error is written; the release pairs with the acquire in isDone, so a
        // caller that sees done also sees the error.
        state->done.store(true, std::memory_order_release);
        return request;
    }
    // The handle took its own copy of the pointer above, so state can be moved away here.
    HttpWorker::Get().Submit(std::move(state));
    return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, Options options) {
    return Start(MakeState(std::move(url), Kind::Text, options));
}

std::shared_ptr<HttpRequest> HttpRequest::GetPicture(std::string url, Options options) {
    return Start(MakeState(std::move(url), Kind::Picture, options));
}

std::shared_ptr<HttpRequest> HttpRequest::PostForm(std::string url, const FormFields& fields, Options options) {
    auto s = MakeState(std::move(url), Kind::Text, options);
    // Marks the request as a POST even when fields is empty and the body is therefore empty too.
    s->isPost = true;
    s->postBody = EncodeForm(fields);
    return Start(std::move(s));
}

HttpRequest::~HttpRequest() {
    // Only raises a flag and does not wait; dropping the handle of an unfinished request is how a
    // caller cancels it.
    if (!state_->done.load()) state_->cancelled.store(true);
}

const std::string& HttpRequest::url() const { return state_->url; }
HttpRequest::Kind HttpRequest::kind() const { return state_->kind; }
bool HttpRequest::isDone() const { return state_->done.load(std::memory_order_acquire); }

// Returns a copy made under the lock, so the caller's string cannot change later.
std::string HttpRequest::error() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->error;
}

long HttpRequest::responseCode() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->responseCode;
}

std::string HttpRequest::text() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->body;
}

TexturePtr HttpRequest::texture() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->texture;
}

std::string HttpRequest::EncodeForm(const FormFields& fields) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    auto encode = [&](const std::string& text) {
        // unsigned char keeps bytes above 127 positive, so the shift gives a valid index: 0xC3
        // becomes "%C3". A space becomes "%20", not "+".
        for (unsigned char c : text) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                c == '_' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += kHex[c >> 4];
                out += kHex[c & 15];
            }
        }
    };
    // The fields ("q", "a b") and ("n", "1") give "q=a%20b&n=1"; '&' and '=' inside a text are
    // escaped, so they cannot split a field.
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '&';
        encode(fields[i].first);
        out += '=';
        encode(fields[i].second);
    }
    return out;
}

void HttpRequest::Shutdown() { HttpWorker::Get().Stop(); }

size_t HttpRequest::pendingCount() { return HttpWorker::Get().pending(); }

}  // namespace rl
