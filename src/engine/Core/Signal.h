#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Delegate.h"

namespace Engine::Core {

// A listener list that holds each handler once and tolerates changes while it is invoked:
// a handler added during an invocation runs from the next one, a handler removed during an
// invocation is skipped if its turn has not come. Removal during an invocation leaves an empty slot,
// compacted when the outermost invocation ends; outside an invocation the slot goes at once, so a
// list that is never raised does not grow with subscriptions coming and going.
template <class... Args>
class Signal {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(const Handler& handler) {
        for (std::size_t i = 0; i < list_.size(); ++i) {
            if (list_[i] && *list_[i] == handler) {
                if (count_ == 1) return;
                Empty(i);
                list_.emplace_back(handler);
                return;
            }
        }
        list_.emplace_back(handler);
        ++count_;
    }

    void Remove(const Handler& handler) {
        for (std::size_t i = 0; i < list_.size(); ++i) {
            if (list_[i] && *list_[i] == handler) {
                Empty(i);
                --count_;
                return;
            }
        }
    }

    void RemoveAll() {
        list_.clear();
        count_ = 0;
    }

    bool Contains(const Handler& handler) const {
        for (const auto& slot : list_) {
            if (slot && *slot == handler) return true;
        }
        return false;
    }

    int Count() const { return count_; }

    // Slots in order, empty ones included.
    const std::vector<std::optional<Handler>>& Slots() const { return list_; }

    void Invoke(Args... args) {
        if (count_ == 0) return;
        ++invoking_;
        const std::size_t n = list_.size();
        try {
            for (std::size_t i = 0; i < n && i < list_.size(); ++i) {
                if (list_[i]) {
                    // Copy: the handler may remove itself (and the slot storage may move) while running.
                    Handler handler = *list_[i];
                    handler(args...);
                }
            }
        } catch (...) {
            // The exception ends the invocation; compaction waits for the next one.
            --invoking_;
            throw;
        }
        // A nested invocation leaves compaction to the outer one, whose indices would shift.
        if (--invoking_ == 0 && static_cast<std::size_t>(count_) != list_.size()) {
            std::erase_if(list_, [](const std::optional<Handler>& slot) { return !slot; });
        }
    }

private:
    // Outside an invocation nothing walks the slots, so the slot can go at once.
    void Empty(std::size_t i) {
        if (invoking_ > 0) {
            list_[i].reset();
        } else {
            list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::vector<std::optional<Handler>> list_;
    int count_ = 0;
    int invoking_ = 0;
};

}  // namespace Engine::Core
