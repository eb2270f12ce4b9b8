#pragma once
// Internal to platform/net: the one worker thread that runs every HttpRequest on a libcurl multi
// handle, and the state a request shares with it.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/http_request.h"

namespace rl {

struct HttpRequest::State {
    std::string url;
    Kind kind = Kind::Text;
    Options options;
    bool isPost = false;
    std::string postBody;

    std::atomic<bool> done{false};
    std::atomic<bool> cancelled{false};
    mutable std::mutex mutex;  // guards the results below until done is set
    long responseCode = 0;
    std::string error;
    std::string body;
    TexturePtr texture;
};

class HttpWorker {
public:
    static HttpWorker& Get();
    ~HttpWorker();

    // Queues a transfer; the worker thread is started on first use.
    void Submit(std::shared_ptr<HttpRequest::State> state);
    // Ends every transfer (error "shut down") and joins the thread.
    void Stop();
    size_t pending() const { return pending_.load(); }

private:
    HttpWorker() = default;
    void Run();

    std::mutex mutex_;
    std::deque<std::shared_ptr<HttpRequest::State>> queue_;
    std::thread thread_;
    void* multi_ = nullptr;  // CURLM*, owned by the worker thread while it runs
    std::atomic<bool> stop_{false};
    std::atomic<size_t> pending_{0};
    bool running_ = false;
};

}  // namespace rl
