/*
 * Runs queued jobs on threads started by the constructor: enqueue() puts a job into jobs_ and
 * wakes a worker through ready_, and Work() takes it out and wakes a caller held back by a full
 * queue through room_.
 */
#include "server/bounded_thread_pool.h"

namespace rl::server {

// Zero of either becomes one, as no worker would ever drain the queue and no room would leave
// enqueue() waiting forever.
BoundedThreadPool::BoundedThreadPool(std::size_t threads, std::size_t maxQueued)
    : maxQueued_(maxQueued == 0 ? 1 : maxQueued) {
    if (threads == 0) threads = 1;
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

BoundedThreadPool::~BoundedThreadPool() { shutdown(); }

void BoundedThreadPool::enqueue(std::function<void()> fn) {
    {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [this] { return jobs_.size() < maxQueued_; });
        jobs_.push_back(std::move(fn));
    }
    ready_.notify_one();
}

void BoundedThreadPool::shutdown() {
    {
        std::lock_guard lock(mutex_);
        // A later call, such as the destructor's after an explicit shutdown(), finds the threads
        // already joined.
        if (stopping_ && threads_.empty()) return;
        stopping_ = true;
    }
    ready_.notify_all();
    for (auto& thread : threads_)
        if (thread.joinable()) thread.join();
    threads_.clear();
}

void BoundedThreadPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping and drained
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The lock is released by now, so other workers can take jobs while this one runs.
        room_.notify_one();
        job();
    }
}

}  // namespace rl::server
