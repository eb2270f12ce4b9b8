#pragma once
// The pages or dialogs of one kind that are shown now, in the order they opened: the one opened
// last is on top and takes the keys. One opened in this very frame waits for the next, so the
// press that opened it is not taken twice.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/time.h"

namespace rl {

template <class T>
class OpenedStack {
public:
    void Opened(T* item) { entries_.push_back({Handle<T>(item), Time::frameCount(), next_++}); }
    void Closed(const T* item) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [item](const Entry& e) { return !e.item || e.item.get() == item; }),
                       entries_.end());
    }
    // Shown, not opened in this frame, and opened last; null when there is none. Those for which
    // `above` holds come before all others (something drawn over everything, opened or not first).
    template <class Above>
    T* Top(Above&& above) const {
        const uint64_t now = Time::frameCount();
        const Entry* top = nullptr;
        bool topAbove = false;
        for (const Entry& e : entries_) {
            const T* t = e.item.get();
            if (!t || !t->isActiveAndEnabled() || e.frame == now) continue;
            const bool over = above(*t);
            if (!top || over > topAbove || (over == topAbove && e.order > top->order)) top = &e, topAbove = over;
        }
        return top ? top->item.get() : nullptr;
    }
    T* Top() const {
        return Top([](const T&) { return false; });
    }
    template <class F>
    void ForEach(F&& f) const {
        for (const Entry& e : entries_)
            if (T* t = e.item.get()) f(t);
    }

private:
    struct Entry {
        Handle<T> item;
        uint64_t frame;
        uint64_t order;
    };
    std::vector<Entry> entries_;
    uint64_t next_ = 1;
};

}  // namespace rl
