#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/Config/ConfigError.h"
#include "game/Config/EnumNames.h"

namespace Game::Config {

// Reads the members of one JSON object into a record. An absent member leaves the field as it is
// (its default); a member of the wrong type, and a member nobody asked for (see Finish), throws a
// ConfigError naming it, so that a typo in a balancing file cannot pass silently. Nested records
// are read through their own from_json; their errors come back with the full member path.
class RecordReader {
public:
    RecordReader(const nlohmann::json& json, std::string record);

    template <class T>
    void Read(std::string_view name, T& out) {
        if (const nlohmann::json* value = Find(name)) Convert(*value, out, std::string(name));
    }

    // The same, for a number that breaks play outside [min, max].
    template <class T>
    void Read(std::string_view name, T& out, T min, T max) {
        const nlohmann::json* value = Find(name);
        if (!value) return;
        T number{};
        Convert(*value, number, std::string(name));
        CheckRange(std::string(name), number, min, max);
        out = number;
    }
    template <class T>
    void CheckRange(const std::string& field, T number, T min, T max) const {
        if (number < min || number > max) {
            Fail(field, NumberText(number) + " is out of range [" + NumberText(min) + ", " + NumberText(max) + "]");
        }
    }

    // The member, marked as known; nullptr when absent.
    const nlohmann::json* Find(std::string_view name);
    // Throws for the first member that no Read or Find asked for.
    void Finish() const;
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
    const std::string& Record() const { return _record; }

    // Converts one value; `field` names it in errors. Public so that lists and variant records
    // can reuse the same rules.
    template <class T>
    void Convert(const nlohmann::json& value, T& out, const std::string& field) const;

private:
    // Six significant digits, as the number is written in a file ("0.01", not its float's decimals).
    template <class T>
    static std::string NumberText(T number) {
        std::ostringstream text;
        text << +number;
        return text.str();
    }
    static std::string JoinPath(const std::string& outer, const std::string& inner);

    const nlohmann::json& _json;
    std::string _record;
    std::set<std::string, std::less<>> _known;
};

template <class T>
void RecordReader::Convert(const nlohmann::json& value, T& out, const std::string& field) const {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) Fail(field, "expected true or false");
        out = value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!value.is_number_integer()) Fail(field, "expected an integer");
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                Fail(field, "integer out of range");
            }
            out = static_cast<T>(number);
        } else {
            const auto number = value.get<std::int64_t>();
            if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (number > 0 && static_cast<std::uint64_t>(number) >
                                   static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
                Fail(field, "integer out of range");
            }
            out = static_cast<T>(number);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) Fail(field, "expected a number");
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            Fail(field, "number " + value.dump() + " is out of range");
        }
        out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) Fail(field, "expected a text");
        out = value.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        const std::string typeName(EnumNames<T>::Type);
        if (value.is_string()) {
            const auto parsed = EnumFromString<T>(value.get_ref<const std::string&>());
            if (!parsed) Fail(field, "unknown " + typeName + " '" + value.get<std::string>() + "'");
            out = *parsed;
        } else if (value.is_number_integer()) {
            // A huge unsigned number wraps to a negative one here, which no enumeration has.
            const auto parsed = EnumFromNumber<T>(value.get<std::int64_t>());
            if (!parsed) Fail(field, typeName + " has no value " + value.dump());
            out = *parsed;
        } else {
            Fail(field, "expected a name or number of " + typeName);
        }
    } else if constexpr (requires {
                             typename T::value_type;
                             out.push_back(std::declval<typename T::value_type>());
                         }) {
        if (!value.is_array()) Fail(field, "expected a list");
        T list;
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename T::value_type element{};
            Convert(value[i], element, field + "[" + std::to_string(i) + "]");
            list.push_back(std::move(element));
        }
        out = std::move(list);
    } else {
        // A nested record with its own from_json (found by argument-dependent lookup).
        try {
            from_json(value, out);
        } catch (const ConfigError& error) {
            throw ConfigError(_record, JoinPath(field, error.Field()), error.Problem());
        }
    }
}

}  // namespace Game::Config
