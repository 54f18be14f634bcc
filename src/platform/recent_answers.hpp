#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace tarnwell::platform {

// The last few answers one thread found, kept in turn, the oldest giving way to the newest: for a
// question a call asks again and again, asked here before the lock and the search behind it. Keep
// only answers that are the same every time they are asked.
template <class Entry, std::size_t Size>
class RecentAnswers {
public:
    template <class Matches>
    const Entry* find(Matches&& matches) const {
        for (const std::optional<Entry>& entry : entries_) {
            if (entry && matches(*entry)) return &*entry;
        }
        return nullptr;
    }

    const Entry& keep(Entry entry) {
        std::optional<Entry>& slot = entries_[next_];
        next_ = (next_ + 1) % Size;
        return slot.emplace(std::move(entry));
    }

private:
    std::array<std::optional<Entry>, Size> entries_{};
    std::size_t next_ = 0;
};

}  // namespace tarnwell::platform
