#pragma once

#include "today/today_snapshot.hpp"

#include <memory>
#include <optional>
#include <utility>

namespace tarnwell {

// A planned day or none, read as a `std::optional<TodayWidgetSnapshot::Day>` is read, that does not
// copy the day: a timeline's entries share the days of the snapshot they were made from, which
// lives as long as any of them (a 10,000-day plan held twice over is most of the process's memory).
class SharedDay {
public:
    using Day = TodayWidgetSnapshot::Day;

    SharedDay() = default;
    SharedDay(std::nullopt_t) {}
    // A day of its own.
    SharedDay(Day day) : day_(std::make_shared<const Day>(std::move(day))) {}
    SharedDay(std::optional<Day> day) {
        if (day) day_ = std::make_shared<const Day>(std::move(*day));
    }
    // A day held by `owner`, kept alive with it.
    template <class Owner>
    SharedDay(std::shared_ptr<Owner> owner, const Day& day) : day_(std::move(owner), &day) {}

    bool has_value() const { return day_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    const Day& operator*() const { return *day_; }
    const Day* operator->() const { return day_.get(); }
    std::optional<Day> copied() const { return day_ ? std::optional<Day>(*day_) : std::nullopt; }

    friend bool operator==(const SharedDay& a, const SharedDay& b) {
        return a.has_value() == b.has_value() && (!a.has_value() || a.day_ == b.day_ || *a == *b);
    }
    friend bool operator==(const SharedDay& a, const Day& b) { return a.has_value() && *a == b; }

private:
    std::shared_ptr<const Day> day_;
};

}  // namespace tarnwell
