/*
 * Lends idle connections to one holder each: Acquire() moves one out of idle_ into a Lease, and
 * the Lease's destructor hands it to Return(), which puts it back and wakes one waiter.
 */
#pragma once
// A fixed set of database connections shared by worker threads. Acquire() waits for a free one;
// the lease gives it back when it goes out of scope.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace rl::server {

template <typename Connection>
class ConnectionPool {
public:
    class Lease {
    public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(&pool), connection_(std::move(connection)) {}
        // Moving leaves the source's connection_ null, so its destructor returns nothing and the
        // connection goes back once.
        Lease(Lease&& other) noexcept = default;
        // A defaulted assignment would destroy the connection already held instead of giving it
        // back to the pool.
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (connection_) pool_->Return(std::move(connection_));
        }
        Connection& operator*() const { return *connection_; }
        Connection* operator->() const { return connection_.get(); }

    private:
        // A plain pointer, so the pool must outlive its leases.
        ConnectionPool* pool_;
        std::unique_ptr<Connection> connection_;
    };

    void Add(std::unique_ptr<Connection> connection) { Return(std::move(connection)); }

    Lease Acquire() {
        std::unique_lock lock(mutex_);
        available_.wait(lock, [this] { return !idle_.empty(); });
        // The connection returned last is lent first.
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return {*this, std::move(connection)};
    }

private:
    void Return(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard lock(mutex_);
            idle_.push_back(std::move(connection));
        }
        available_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace rl::server
