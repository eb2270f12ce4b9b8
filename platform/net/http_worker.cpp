/*
 * Runs HTTP transfers on one worker thread that drives a libcurl multi handle. Submit queues a
 * request's state under the mutex and starts or wakes the thread. Run turns each queued state into
 * a Transfer with its own easy handle, drops cancelled ones, lets curl advance the rest and hands
 * finished ones to Complete. Each ending goes through Finish, which publishes the results before
 * it sets done. Stop joins the thread first and only then empties the queue and frees the multi
 * handle.
 */
#include "platform/net/http_worker.h"

#include <curl/curl.h>
#include <stb/stb_image.h>

#include <cstring>

namespace rl {

namespace {

constexpr long kMaxHostConnections = 6;

// Curl keeps raw pointers to this struct and to errorBuffer, so its address must not change while
// the easy handle lives. That is why Run holds transfers by unique_ptr: the vector can grow or
// shift without moving them.
struct Transfer {
    std::shared_ptr<HttpRequest::State> state;
    CURL* easy = nullptr;
    std::string body;
    bool tooLong = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Curl calls this once per received piece. The limit is tested before appending, so body never
// outgrows it: with a limit of 100 and 90 bytes held, a piece of 10 is taken and a piece of 11
// ends the transfer.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->state->options.maxBodyBytes) {
        t->tooLong = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

void Finish(HttpRequest::State& s, long code, std::string error, std::string body, TexturePtr texture) {
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.responseCode = code;
        s.error = std::move(error);
        s.body = std::move(body);
        s.texture = std::move(texture);
    }
    // Set last and with release order, so a thread that reads done as true with acquire order also
    // sees the results written above.
    s.done.store(true, std::memory_order_release);
}

// Decodes a picture to RGBA8, rows top first; null when it is not one stb_image can read.
TexturePtr DecodePicture(const std::string& bytes, std::string& error) {
    int w = 0, h = 0, channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // stb_image takes the length as an int, hence the INT32_MAX test. Only the header is read
    // here, so the size limit below is applied before memory for the pixels is allocated.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX) ||
        !stbi_info_from_memory(data, static_cast<int>(bytes.size()), &w, &h, &channels)) {
        error = "not a picture";
        return nullptr;
    }
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        error = "picture too large";
        return nullptr;
    }
    // The final 4 forces four channels whatever the file holds, which makes the copy below exactly
    // w * h * 4 bytes; 8192 x 8192 gives 256 MiB at most.
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("picture does not decode: ") + (stbi_failure_reason() ? stbi_failure_reason() : "?");
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(w, h, Texture::Format::RGBA8);
    std::memcpy(texture->pixels().data(), pixels, static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return texture;
}

// Checks the transport result first, then the HTTP status, and only then looks at the body as text
// or picture.
void Complete(Transfer& t, CURLcode result) {
    HttpRequest::State& s = *t.state;
    long code = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    if (result != CURLE_OK) {
        // tooLong comes first because curl itself would report only a general write error for it.
        std::string why = t.tooLong                ? "answer too long"
                          : t.errorBuffer[0] != 0 ? std::string(t.errorBuffer)
                                                   : std::string(curl_easy_strerror(result));
        Finish(s, code, std::move(why), {}, nullptr);
        return;
    }
    if (code >= 400) {
        // The body is kept on an HTTP error, so a 404 yields the error "HTTP 404" together with
        // the server's text.
        Finish(s, code, "HTTP " + std::to_string(code), std::move(t.body), nullptr);
        return;
    }
    if (s.kind == HttpRequest::Kind::Picture) {
        std::string error;
        TexturePtr texture = DecodePicture(t.body, error);
        Finish(s, code, std::move(error), {}, std::move(texture));
        return;
    }
    Finish(s, code, {}, std::move(t.body), nullptr);
}

// The handle stores pointers into t, so t must outlive it.
CURL* MakeEasy(Transfer& t) {
    CURL* easy = curl_easy_init();
    if (!easy) return nullptr;
    const HttpRequest::State& s = *t.state;
    curl_easy_setopt(easy, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
    // Keeps curl from using signals for time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, s.options.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, s.options.totalTimeoutMs);
    // Addresses come from servers' answers: only the web, never files or other schemes.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Rushline");
    if (s.isPost) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // Must precede COPYPOSTFIELDS, which copies this many bytes at once; without a size curl
        // would stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(s.postBody.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, s.postBody.c_str());
    }
    return easy;
}

std::once_flag gGlobalInit;

}  // namespace

HttpWorker& HttpWorker::Get() {
    static HttpWorker worker;
    return worker;
}

HttpWorker::~HttpWorker() { Stop(); }

void HttpWorker::Submit(std::shared_ptr<HttpRequest::State> state) {
    std::call_once(gGlobalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::lock_guard<std::mutex> lock(mutex_);
    ++pending_;
    queue_.push_back(std::move(state));
    if (!running_) {
        // Cleared before the thread starts; a value left by an earlier Stop would end Run at once.
        stop_ = false;
        multi_ = curl_multi_init();
        // A page of friends asks for dozens of pictures at once. Like a browser, keep to a few
        // connections per server and let the rest wait their turn inside libcurl: a server that
        // gives each connection a worker would otherwise stall or drop the surplus.
        if (multi_) curl_multi_setopt(static_cast<CURLM*>(multi_), CURLMOPT_MAX_HOST_CONNECTIONS, kMaxHostConnections);
        running_ = true;
        thread_ = std::thread([this] { Run(); });
    } else if (multi_) {
        // Interrupts the worker's poll, so the new request need not wait out its 100 ms.
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
}

void HttpWorker::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!running_) return;
        stop_ = true;
        if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
    // Joined without holding mutex_, since Run locks it on every pass and would otherwise deadlock
    // here.
    if (thread_.joinable()) thread_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    // Requests queued after the worker's last look at the queue never became transfers, so they
    // are ended here.
    for (auto& s : queue_) {
        Finish(*s, 0, "shut down", {}, nullptr);
        --pending_;
    }
    queue_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = nullptr;
    running_ = false;
}

void HttpWorker::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Transfer>> active;
    // Takes the handle out of the multi handle before freeing it. Erasing destroys the Transfer,
    // so Finish or Complete has to run first.
    auto remove = [&](size_t i) {
        curl_multi_remove_handle(multi, active[i]->easy);
        curl_easy_cleanup(active[i]->easy);
        active.erase(active.begin() + static_cast<long>(i));
        --pending_;
    };
    while (!stop_) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            while (!queue_.empty()) {
                auto t = std::make_unique<Transfer>();
                t->state = std::move(queue_.front());
                queue_.pop_front();
                t->easy = MakeEasy(*t);
                if (!t->easy) {
                    Finish(*t->state, 0, "cannot start a transfer", {}, nullptr);
                    --pending_;
                    continue;
                }
                curl_multi_add_handle(multi, t->easy);
                active.push_back(std::move(t));
            }
        }
        // Runs backwards so that removal skips nothing: of three transfers, removing index 1 moves
        // the old index 2 into its place, and that one was already checked.
        for (size_t i = active.size(); i-- > 0;) {
            if (!active[i]->state->cancelled.load()) continue;
            Finish(*active[i]->state, 0, "cancelled", {}, nullptr);
            remove(i);
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (size_t i = 0; i < active.size(); ++i) {
                if (active[i]->easy != msg->easy_handle) continue;
                // msg is read before remove, because taking the handle out of the multi handle
                // invalidates the message.
                Complete(*active[i], msg->data.result);
                remove(i);
                break;
            }
        }
        // Sleeps until there is socket activity, a wakeup or 100 ms have passed, which also bounds
        // how long a cancelled flag goes unnoticed while idle.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    for (size_t i = active.size(); i-- > 0;) {
        Finish(*active[i]->state, 0, "shut down", {}, nullptr);
        remove(i);
    }
}

}  // namespace rl
