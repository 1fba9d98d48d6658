/*
 * Describes component classes at run time, so that scene data can fill their members by name.
 * Registering a class stores a factory and a list of fields, each wrapping a member pointer behind
 * a type-erased accessor. Reading then runs from the field's name through FindField to its
 * accessor and on to ReadValue, which checks the JSON against the member's type. References are
 * the exception: they are handed to the context and assigned after the objects exist. The same
 * accessors copy fields between components and point copied references into a clone.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace Engine::Scene {

// Raised while reading a field; the scene loader adds the file and object path.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a field reader needs from the scene loader: references are resolved once the whole scene
// (or prefab) is built. `assign` answers false when the object found is not acceptable, with the
// reason in `why`.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    virtual void ResolveLater(const std::string& path,
                              std::function<bool(GameObject* target, std::string& why)> assign) = 0;
};

// These traits choose the reference branches of ReadValue and Remap at compile time. Only a Ref
// and a std::vector of Ref match; a Ref inside another container takes neither path.
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsRefVector : std::false_type {};
template <class T>
struct IsRefVector<std::vector<Ref<T>>> : std::true_type {};

namespace detail {

// Runs when the path has been resolved. For a GameObject reference even a null target is accepted
// and clears it; a component reference needs a target that carries the type, and stays unchanged
// on failure.
template <class T>
bool AssignRef(Ref<T>& ref, GameObject* target, std::string& why) {
    if constexpr (std::is_same_v<T, GameObject>) {
        ref = target;
        return true;
    } else {
        // With several matching components on the object, the first in attachment order is taken.
        T* component = target ? target->GetComponent<T>() : nullptr;
        if (!component) {
            why = "the object has no component of the referenced type";
            return false;
        }
        ref = component;
        return true;
    }
}

// The member's C++ type alone picks the branch, with no conversion between JSON kinds: "5" is
// refused for a number. Failures throw FieldError without the field's name, which is not known
// here.
template <class T>
void ReadValue(T& out, const nlohmann::json& value, FieldReadContext& context) {
    if constexpr (IsRef<T>::value) {
        if (value.is_null()) {
            out = nullptr;
            return;
        }
        if (!value.is_string()) throw FieldError("expected an object path (text)");
        // The callback keeps a reference to the member itself, so the component must stay alive,
        // and a list must not be resized, until the context has run it.
        context.ResolveLater(value.get<std::string>(),
                             [&out](GameObject* target, std::string& why) { return AssignRef(out, target, why); });
    } else if constexpr (IsRefVector<T>::value) {
        if (!value.is_array()) throw FieldError("expected a list of object paths");
        out.clear();
        // Sized once before the loop because each element's address is captured for later; growing
        // the list step by step would move elements and leave those references dangling. ["A",
        // null] gives two slots, the second already null.
        out.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) ReadValue(out[i], value[i], context);
    } else if constexpr (std::is_same_v<T, bool>) {
        // This branch stands before the integral one because bool is an integral type as well; 0
        // and 1 are not accepted here.
        if (!value.is_boolean()) throw FieldError("expected true or false");
        out = value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!value.is_number_integer()) throw FieldError("expected a whole number");
        // Checked before narrowing: a value beyond the field's type would wrap silently.
        const bool fits = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                              : std::in_range<T>(value.get<std::int64_t>());
        // For a std::int32_t member, 3000000000 is above 2147483647 and ends here; so does -1 for
        // an unsigned member, through the signed test.
        if (!fits) throw FieldError("whole number " + value.dump() + " is out of range");
        out = value.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) throw FieldError("expected a number");
        const double number = value.get<double>();
        // Whole numbers are welcome here too, but 1e39 is refused for a float, whose largest value
        // is about 3.4e38.
        if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            throw FieldError("number " + value.dump() + " is out of range");
        }
        out = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) throw FieldError("expected a text");
        out = value.get<std::string>();
    } else {
        try {
            // Other types, such as enums, convert through their own from_json. Only the JSON
            // library's exceptions become FieldError; others pass through unchanged.
            out = value.get<T>();
        } catch (const nlohmann::json::exception& e) {
            throw FieldError(e.what());
        }
    }
}

}  // namespace detail

// One registered field of a component class.
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual void Read(Component& component, const nlohmann::json& value, FieldReadContext& context) const = 0;
    virtual void Copy(const Component& from, Component& to) const = 0;
    virtual void Remap(Component& component, const CloneMap& map) const = 0;
};

template <class C, class T>
class MemberFieldAccess final : public FieldAccess {
public:
    explicit MemberFieldAccess(T C::*member) : member_(member) {}
    void Read(Component& component, const nlohmann::json& value, FieldReadContext& context) const override {
        // The cast is unchecked: the component must really be a C, or derive from it.
        detail::ReadValue(static_cast<C&>(component).*member_, value, context);
    }
    void Copy(const Component& from, Component& to) const override {
        // A copied reference still names the original's target until Remap has run on the copy.
        static_cast<C&>(to).*member_ = static_cast<const C&>(from).*member_;
    }
    void Remap(Component& component, const CloneMap& map) const override {
        // Fields of other types need no remapping, so for them this compiles to nothing.
        if constexpr (IsRef<T>::value) {
            (static_cast<C&>(component).*member_).Remap(map);
        } else if constexpr (IsRefVector<T>::value) {
            for (auto& ref : static_cast<C&>(component).*member_) ref.Remap(map);
        }
    }

private:
    T C::*member_;
};

struct FieldInfo {
    std::string name;
    bool required = false;
    std::shared_ptr<const FieldAccess> access;
};

struct ComponentTypeInfo {
    std::string name;
    // Empty for a type that cannot be default-constructed, so test it before calling.
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;  // base-class fields first
    const FieldInfo* FindField(std::string_view field) const {
        // The first match wins, so an inherited field hides a later one of the same name.
        for (const auto& f : fields) {
            if (f.name == field) return &f;
        }
        return nullptr;
    }
};

// Maps component type names of scene files to C++ classes and their fields.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class C>
    class Builder {
    public:
        Builder(ComponentRegistry& registry, ComponentTypeInfo& info) : registry_(registry), info_(info) {}
        template <class T, class Owner>
        Builder& Field(std::string name, T Owner::*member, bool required = false) {
            // Owner is the class that declares the member, which may be a base of C; the accessor
            // is built for that class.
            static_assert(std::is_base_of_v<Owner, C>);
            info_.fields.push_back(
                {std::move(name), required, std::make_shared<MemberFieldAccess<Owner, T>>(member)});
            return *this;
        }
        template <class T, class Owner>
        Builder& Required(std::string name, T Owner::*member) {
            return Field(std::move(name), member, true);
        }
        // Takes over the fields of an already registered base type.
        Builder& Inherit(std::string_view base) {
            // The base must be registered earlier, since its fields are copied now and later
            // additions to it are not seen.
            const ComponentTypeInfo* baseInfo = registry_.Find(base);
            if (!baseInfo) throw std::logic_error("base component type not registered: " + std::string(base));
            // Inserting at the front keeps base fields first even when Inherit is called after
            // Field. The copies share the base's accessors.
            info_.fields.insert(info_.fields.begin(), baseInfo->fields.begin(), baseInfo->fields.end());
            return *this;
        }

    private:
        ComponentRegistry& registry_;
        ComponentTypeInfo& info_;
    };

    // Registering a name twice replaces the earlier entry. Abstract types may be registered with
    // no factory so that their fields can be inherited.
    template <class C>
    Builder<C> Register(std::string name) {
        auto& info = types_[name];
        // Clears the entry in place, so registering again does not pile up fields from the first
        // time.
        info = ComponentTypeInfo{};
        info.name = name;
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
            info.create = [name]() -> std::unique_ptr<Component> {
                auto component = std::make_unique<C>();
                // The factory stamps the registered name on each instance; a component built
                // directly with its constructor keeps an empty one.
                SetTypeName(*component, name);
                return component;
            };
        }
        // The builder holds a reference into the map, which stays valid while further types are
        // added because map nodes do not move.
        return Builder<C>(*this, info);
    }

    const ComponentTypeInfo* Find(std::string_view name) const;
    std::unique_ptr<Component> Create(std::string_view name) const;
    std::unique_ptr<Component> CloneComponent(const Component& component) const;
    void RemapReferences(Component& component, const CloneMap& map) const;
    std::vector<std::string> TypeNames() const;

private:
    // The registry is a friend of Component, and this helper lends that access to the factory
    // lambdas.
    static void SetTypeName(Component& component, const std::string& name) { component.typeName_ = name; }
    std::map<std::string, ComponentTypeInfo, std::less<>> types_;
};

}  // namespace Engine::Scene
