#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace tarnwell {

// A value or none, read as a `std::optional<T>` is read, that copies by sharing: a timeline's
// entries share the days and the link of the snapshot they were made from, which lives as long as
// any of them (a 10,000-day plan copied into its entries was most of the process's memory).
template <class T>
class SharedOptional {
public:
    SharedOptional() = default;
    SharedOptional(std::nullopt_t) {}
    // A value of its own.
    SharedOptional(T value) : value_(std::make_shared<const T>(std::move(value))) {}
    SharedOptional(std::optional<T> value) {
        if (value) value_ = std::make_shared<const T>(std::move(*value));
    }
    // A value held by `owner`, kept alive with it.
    template <class Owner>
    SharedOptional(std::shared_ptr<Owner> owner, const T& value) : value_(std::move(owner), &value) {}

    bool has_value() const { return value_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return value_.get(); }
    std::optional<T> copied() const { return value_ ? std::optional<T>(*value_) : std::nullopt; }

    friend bool operator==(const SharedOptional& a, const SharedOptional& b) {
        return a.has_value() == b.has_value() && (!a.has_value() || a.value_ == b.value_ || *a == *b);
    }
    friend bool operator==(const SharedOptional& a, const T& b) { return a.has_value() && *a == b; }
    friend bool operator==(const SharedOptional& a, const std::optional<T>& b) {
        return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
    }

private:
    std::shared_ptr<const T> value_;
};

}  // namespace tarnwell
