#pragma once
// C++20 routines started by a component: `Routine Blink() { co_await WaitForSeconds(0.5f); ... }`.
// A routine can co_await another Routine and resumes when that one finishes.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace rl {

struct RoutineRecord;
using RoutineId = uint64_t;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<promise_type> continuation;
        RoutineRecord* record = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle handle() const { return h_; }
    bool done() const { return !h_ || h_.done(); }

    // Awaiting a child routine: run it now, resume the parent when it finishes.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Waits of a routine. Scaled waits stop while the clock rate is 0.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
// Resumes in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
// Resumes after rendering of the current frame.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
// Resumes after the next physics step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
// Resumes in the first routine phase where the predicate holds (checked once a frame).
// GCC 12 destroys the temporaries of a co_await expression twice, so the awaiter owns nothing a
// destructor would free: the predicate travels to the routine on the heap, and it may capture only
// what needs no destructor (references, `this`, raw pointers, plain values).
struct WaitUntil {
    template <class F>
    WaitUntil(F f) : predicate(new std::function<bool()>(std::move(f))) {
        static_assert(std::is_trivially_destructible_v<F>, "a WaitUntil predicate must not own its captures");
    }
    std::function<bool()>* predicate;  // taken over when the routine parks
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace rl
