#pragma once

// What the core takes from C++20, under its own names: std::span and the bit counts of <bit>.
// The project builds as C++20, where these are the standard's own; a judge that compiles the
// single-file checker as C++17 alone (Kilonova) gets the equivalents below, as much of them as
// the code uses.

#include <cstddef>
#include <type_traits>
#if __has_include(<version>)
#include <version>
#endif

#if defined(__cpp_lib_span) && defined(__cpp_lib_bitops)
#include <bit>
#include <span>
#else
#include <iterator>
#include <limits>
#endif

namespace nucleu {

#if defined(__cpp_lib_span) && defined(__cpp_lib_bitops)

using std::countl_zero;
using std::countr_zero;
using std::popcount;
using std::span;

#else

/// A run of `T` that the caller owns, with a length known at run time.
template <class T>
class span {
public:
    constexpr span() noexcept = default;
    constexpr span(T* inceput, std::size_t lungime) noexcept : p(inceput), n(lungime) {}
    /// An array or a container that holds its elements in a row (std::vector, std::array).
    template <class C,
              class = std::enable_if_t<
                  std::is_convertible_v<std::remove_pointer_t<decltype(std::data(std::declval<C&>()))> (*)[], T (*)[]>>>
    constexpr span(C& c) noexcept : p(std::data(c)), n(std::size(c))
    {
    }

    constexpr T* data() const noexcept { return p; }
    constexpr std::size_t size() const noexcept { return n; }
    constexpr bool empty() const noexcept { return n == 0; }
    constexpr T& operator[](std::size_t i) const noexcept { return p[i]; }
    constexpr T* begin() const noexcept { return p; }
    constexpr T* end() const noexcept { return p + n; }
    constexpr span first(std::size_t k) const noexcept { return {p, k}; }
    constexpr span subspan(std::size_t la, std::size_t k) const noexcept { return {p + la, k}; }

private:
    T* p = nullptr;
    std::size_t n = 0;
};

/// The bit counts as loops, for a compiler with no builtins for them; beside the builtins, the
/// measure that the tests hold those to.
namespace bucle {

template <class T>
constexpr int countr_zero(T x) noexcept
{
    if (x == 0)
        return std::numeric_limits<T>::digits;
    int n = 0;
    for (; (x & 1u) == 0; x = static_cast<T>(x >> 1))
        ++n;
    return n;
}

template <class T>
constexpr int countl_zero(T x) noexcept
{
    if (x == 0)
        return std::numeric_limits<T>::digits;
    constexpr T sus = static_cast<T>(T{1} << (std::numeric_limits<T>::digits - 1));
    int n = 0;
    for (; (x & sus) == 0; x = static_cast<T>(x << 1))
        ++n;
    return n;
}

template <class T>
constexpr int popcount(T x) noexcept
{
    int n = 0;
    for (; x != 0; x = static_cast<T>(x & (x - 1u)))
        ++n;
    return n;
}

}  // namespace bucle

// As in <bit>: for the unsigned types alone, and a count of all the type's bits where none is
// set (the builtins leave that undefined).

template <class T>
constexpr int countr_zero(T x) noexcept
{
    static_assert(std::is_unsigned_v<T> && sizeof(T) <= sizeof(unsigned long long));
#if defined(__GNUC__)
    if (x == 0)
        return std::numeric_limits<T>::digits;
    if constexpr (sizeof(T) <= sizeof(unsigned))
        return __builtin_ctz(x);
    else
        return __builtin_ctzll(x);
#else
    return bucle::countr_zero(x);
#endif
}

template <class T>
constexpr int countl_zero(T x) noexcept
{
    static_assert(std::is_unsigned_v<T> && sizeof(T) <= sizeof(unsigned long long));
#if defined(__GNUC__)
    if (x == 0)
        return std::numeric_limits<T>::digits;
    if constexpr (sizeof(T) <= sizeof(unsigned))
        return __builtin_clz(x) - (std::numeric_limits<unsigned>::digits - std::numeric_limits<T>::digits);
    else
        return __builtin_clzll(x) - (std::numeric_limits<unsigned long long>::digits - std::numeric_limits<T>::digits);
#else
    return bucle::countl_zero(x);
#endif
}

template <class T>
constexpr int popcount(T x) noexcept
{
    static_assert(std::is_unsigned_v<T> && sizeof(T) <= sizeof(unsigned long long));
#if defined(__GNUC__)
    if constexpr (sizeof(T) <= sizeof(unsigned))
        return __builtin_popcount(x);
    else
        return __builtin_popcountll(x);
#else
    return bucle::popcount(x);
#endif
}

#endif

}  // namespace nucleu
