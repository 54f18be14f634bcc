#pragma once

namespace tarnwell::platform {

// One visitor for `std::visit` from a lambda per alternative. List every alternative, with no
// `auto` lambda to catch the rest, so that a new alternative fails to compile until it is handled.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace tarnwell::platform
