#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Game::Config {

// Names of an enumeration whose values run from 0 without gaps. Specialise with
//   static constexpr std::string_view Type = "AttributeType";
//   static constexpr std::array<std::string_view, N> Values{...};
// Records name enumeration values in JSON either by these names or by number.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
    EnumNames<E>::Type;
    EnumNames<E>::Values;
};

template <NamedEnum E>
constexpr std::string_view EnumToString(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>::Values.size() ? EnumNames<E>::Values[index] : std::string_view{};
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromString(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>::Values.size(); ++i) {
        if (EnumNames<E>::Values[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromNumber(long long number) {
    if (number < 0 || number >= static_cast<long long>(EnumNames<E>::Values.size())) return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace Game::Config
