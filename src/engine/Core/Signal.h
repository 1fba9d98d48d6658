#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Delegate.h"

namespace Engine::Core {

// A listener list that holds each handler once and tolerates changes while it is invoked:
// a handler added during an invocation runs from the next one, a handler removed during an
// invocation is skipped if its turn has not come. Removal leaves an empty slot; empty slots are
// compacted after an invocation that found some.
template <class... Args>
class Signal {
public:
    using Handler = Delegate<void(Args...)>;

    void Add(const Handler& handler) {
        for (auto& slot : list_) {
            if (slot && *slot == handler) {
                if (count_ == 1) return;
                slot.reset();
                list_.emplace_back(handler);
                return;
            }
        }
        list_.emplace_back(handler);
        ++count_;
    }

    void Remove(const Handler& handler) {
        for (auto& slot : list_) {
            if (slot && *slot == handler) {
                slot.reset();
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
        const std::size_t n = list_.size();
        for (std::size_t i = 0; i < n && i < list_.size(); ++i) {
            if (list_[i]) {
                // Copy: the handler may remove itself (and the slot storage may move) while running.
                Handler handler = *list_[i];
                handler(args...);
            }
        }
        if (static_cast<std::size_t>(count_) != list_.size()) {
            for (std::size_t i = list_.size(); i-- > 0;) {
                if (!list_[i]) list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

private:
    std::vector<std::optional<Handler>> list_;
    int count_ = 0;
};

}  // namespace Engine::Core
