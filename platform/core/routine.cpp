/*
 * Passes control between nested routines and parks them on waits. A chain of awaiting routines
 * shares one record, whose leaf is the innermost routine, the one to resume next. A wait stores
 * its kind and wake condition there; a finished child hands the leaf back to its parent.
 */
#include "platform/core/routine.h"

#include <memory>

#include "platform/core/world.h"

namespace rl {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.record) p.record->leaf = p.continuation;
        // Returning the handle resumes the parent directly, without deepening the stack.
        return p.continuation;
    }
    if (p.record) p.record->finished = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    h_.promise().continuation = parent;
    // The child needs the record before it runs, because its own waits find it through the
    // promise.
    h_.promise().record = parent.promise().record;
    if (h_.promise().record) h_.promise().record->leaf = h_;
    return h_;
}

namespace {
RoutineRecord* Park(Routine::Handle h, RoutineRecord::Wait wait) {
    RoutineRecord* r = h.promise().record;
    if (!r) return nullptr;
    const TimeState& t = World::Get().time;
    r->leaf = h;
    r->wait = wait;
    r->yieldFrame = t.frameCount;
    r->yieldFixedStep = t.fixedStepCount;
    return r;
}
}  // namespace

// The wake time is absolute: waiting 0.5 at time 10 stores 10.5.
void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineRecord* r = Park(h, RoutineRecord::Wait::Seconds)) r->wakeAt = World::Get().time.time + seconds;
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    if (RoutineRecord* r = Park(h, RoutineRecord::Wait::SecondsRealtime))
        r->wakeAt = World::Get().time.unscaledTime + seconds;
}
void NextFrame::await_suspend(Routine::Handle h) const noexcept { Park(h, RoutineRecord::Wait::NextFrame); }
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const noexcept { Park(h, RoutineRecord::Wait::EndOfFrame); }
void WaitForFixedUpdate::await_suspend(Routine::Handle h) const noexcept { Park(h, RoutineRecord::Wait::FixedStep); }
void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    // Takes the heap predicate and nulls the awaiter's pointer; the function object is freed here
    // even when there is no record.
    std::unique_ptr<std::function<bool()>> taken(std::exchange(predicate, nullptr));
    if (RoutineRecord* r = Park(h, RoutineRecord::Wait::Until); r && taken) r->predicate = std::move(*taken);
}

}  // namespace rl
