#pragma once
// The few C++20 library pieces the browser build's standard library (emscripten's libc++ 13,
// compiled by clang 14) lacks, supplied under their standard names so the game's code reads the
// same on every build: <coroutine> (clang 14 runs co_await through <experimental/coroutine>
// there), std::bit_cast, and std::from_chars for floating-point numbers. Where the library has
// them (the desktop's libstdc++), this header only includes the standard headers.
// std::to_chars for floating-point numbers is missing there too: the fixed and scientific forms
// with a precision are printf's, and the shortest form is the shortest %g that reads back the
// same.

#include <bit>
#include <charconv>

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace std
#endif

#if !defined(__cpp_lib_bit_cast)
#include <type_traits>
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
} // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <string>
namespace std {
namespace stdcompat_detail {
// strtod in the C locale rounds correctly; from_chars takes no leading space or plus sign and
// reports an out-of-range number instead of returning infinity or zero.
template <class T>
from_chars_result ParseFloat(const char* first, const char* last, T& value) {
    if (first == last || *first == ' ' || *first == '+' || (*first >= '\t' && *first <= '\r'))
        return {first, errc::invalid_argument};
    const std::string text(first, last);
    errno = 0;
    char* end = nullptr;
    T parsed;
    if constexpr (is_same_v<T, float>)
        parsed = std::strtof(text.c_str(), &end);
    else
        parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

template <class T> to_chars_result Print(char* first, char* last, const char* format, int precision, T value) {
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, format, precision, static_cast<double>(value));
    if (n < 0 || n >= static_cast<int>(sizeof buffer) || n > last - first) return {last, errc::value_too_large};
    std::memcpy(first, buffer, static_cast<std::size_t>(n));
    return {first + n, errc{}};
}

template <class T> to_chars_result Shortest(char* first, char* last, T value) {
    const int digits = numeric_limits<T>::max_digits10;
    char buffer[64];
    for (int precision = 1; precision < digits; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        T back{};
        if (ParseFloat(buffer, buffer + std::strlen(buffer), back).ec == errc{} && back == value)
            return Print(first, last, "%.*g", precision, value);
    }
    return Print(first, last, "%.*g", digits, value);
}

inline const char* FormatOf(chars_format format) {
    if (format == chars_format::fixed) return "%.*f";
    if (format == chars_format::scientific) return "%.*e";
    return "%.*g";
}
} // namespace stdcompat_detail
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return stdcompat_detail::ParseFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return stdcompat_detail::ParseFloat(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return stdcompat_detail::Shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return stdcompat_detail::Shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    return stdcompat_detail::Print(first, last, stdcompat_detail::FormatOf(format), precision, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format, int precision) {
    return stdcompat_detail::Print(first, last, stdcompat_detail::FormatOf(format), precision, value);
}
} // namespace std
#endif
