#pragma once
// The HTTP server's workers: a fixed number of threads, each serving one connection at a time,
// and a bounded queue of accepted connections. When the queue is full, enqueue() blocks the
// accept loop, so further clients wait in the kernel's backlog instead of piling up here.
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace rl::server {

class BoundedThreadPool final : public httplib::TaskQueue {
public:
    BoundedThreadPool(std::size_t threads, std::size_t maxQueued);
    ~BoundedThreadPool() override;

    void enqueue(std::function<void()> fn) override;
    // Runs what is queued, then joins the workers.
    void shutdown() override;

private:
    void Work();

    std::size_t maxQueued_;
    std::mutex mutex_;
    std::condition_variable ready_, room_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

}  // namespace rl::server
