// std::bit_cast for Emscripten's libc++, which is older than it: the
// compiler's own builtin, which the standard function is everywhere else.
// Taken into every C++ compilation of the WebAssembly build
// (cmake/emscripten-wasm32.cmake).
#pragma once

#ifdef __cplusplus
#include <bit>
#include <type_traits>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> &&
           is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
#endif
