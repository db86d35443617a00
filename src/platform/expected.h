// SPDX-License-Identifier: GPL-3.0-or-later
// A value or the reason there is none: std::expected where the standard library offers it,
// else a small stand-in with the part of its interface this code uses. clang 14 (the fuzz
// build) cannot use libstdc++ 12's std::expected, which needs newer concepts support.
#pragma once

#include <version>

#if defined(__cpp_lib_expected) && __cpp_lib_expected >= 202202L

#include <expected>
#include <utility>

namespace kelvaro {

template <typename T, typename E>
using Expected = std::expected<T, E>;

template <typename E>
std::unexpected<E> Unexpected(E error) {
  return std::unexpected<E>(std::move(error));
}

}  // namespace kelvaro

#else

#include <optional>
#include <utility>
#include <variant>

namespace kelvaro {

template <typename E>
struct UnexpectedValue {
  E error;
};

template <typename E>
UnexpectedValue<E> Unexpected(E error) {
  return {std::move(error)};
}

template <typename T, typename E>
class Expected {
 public:
  // A default value, as std::expected gives for a type that has one.
  Expected() : state_(std::in_place_index<0>) {}
  Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  template <typename G>
  Expected(UnexpectedValue<G> failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

  bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  E& error() & { return std::get<1>(state_); }
  const E& error() const& { return std::get<1>(state_); }

 private:
  std::variant<T, E> state_;
};

template <typename E>
class Expected<void, E> {
 public:
  Expected() = default;
  template <typename G>
  Expected(UnexpectedValue<G> failure) : error_(std::move(failure.error)) {}

  bool has_value() const { return !error_.has_value(); }
  explicit operator bool() const { return has_value(); }
  void value() const {}
  const E& error() const { return *error_; }
  E& error() { return *error_; }

 private:
  std::optional<E> error_;
};

}  // namespace kelvaro

#endif
