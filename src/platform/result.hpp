#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <variant>

namespace tarnwell::platform {

template <class T, class E>
class Result;

// Converts to a result's value or to its error but not to both, so which one it is never in doubt.
template <class U, class T, class E>
concept OneSideOf = !std::is_same_v<std::remove_cvref_t<U>, Result<T, E>> &&
                    (std::is_convertible_v<U, T> != std::is_convertible_v<U, E>);

// A value, or why there is none. Returned in place of throwing: test it once, then read the value
// (or the error). Reading the side that is not there throws std::bad_variant_access, a fault of
// the caller rather than of the input.
template <class T, class E>
class [[nodiscard]] Result {
    static_assert(!std::is_same_v<std::remove_cv_t<T>, std::remove_cv_t<E>>,
                  "a result's value and error need different types to tell them apart");

    template <class U>
    static constexpr std::size_t sideOf = std::is_convertible_v<U, T> ? 0 : 1;

public:
    using value_type = T;
    using error_type = E;

    Result(T value) : content_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : content_(std::in_place_index<1>, std::move(error)) {}
    // As a text literal does to a message.
    template <OneSideOf<T, E> U>
    Result(U&& from) : content_(std::in_place_index<sideOf<U>>, std::forward<U>(from)) {}

    bool ok() const noexcept { return content_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    T& value() & { return std::get<0>(content_); }
    const T& value() const& { return std::get<0>(content_); }
    T&& value() && { return std::get<0>(std::move(content_)); }

    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    E& error() & { return std::get<1>(content_); }
    const E& error() const& { return std::get<1>(content_); }
    E&& error() && { return std::get<1>(std::move(content_)); }

    friend bool operator==(const Result& a, const Result& b) { return a.content_ == b.content_; }

private:
    std::variant<T, E> content_;
};

}  // namespace tarnwell::platform
