#pragma once
// The registry of cheat classes. C++ has no reflection, so each cheat class registers itself,
// its attribute and its methods (with their parameter types, deduced from the function) from
// its layer's registration function, which start-up calls: a static library drops objects that
// nothing references, so registration is never left to static initialisers. There is no
// central list: every layer registers its own classes, in the order its start-up names them.
// Look-ups match GUIDs ignoring letter case; the first class (and method) registered wins.
// Registrations last for the whole program (process resets keep them, as they keep templates).
#include "framework/CheatsSystem/CheatClassAttribute.h"
#include "framework/CheatsSystem/CheatDefinition.h"
#include "framework/CheatsSystem/CheatMethodAttribute.h"
#include "framework/CheatsSystem/CheatParameterType.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace fw {

struct CheatParameterDecl {
    std::string internalType; // the full name ("System.Int32")
    std::string name;
    std::optional<std::string> defaultValue;
    std::function<std::optional<CheatValue>(std::string_view)> parse;
    // An enum's value names, in order (empty for the built-in types).
    std::vector<std::string> options;
};

struct CheatMethodEntry {
    std::string name;
    CheatMethodAttribute attribute;
    std::vector<CheatParameterDecl> parameters;
    // Called with one value per parameter, each of the parameter's type.
    std::function<void(const std::vector<CheatValue>&)> call;
};

struct CheatClassEntry {
    std::type_index type;
    std::string name; // the simple name
    CheatClassAttribute attribute;
    bool isAbstract = false;
    std::vector<CheatMethodEntry> methods;
};

class CheatSystemUtility {
public:
    // Every registered class that is not abstract, in registration order.
    static std::vector<const CheatClassEntry*> GetAllCheatClasses();
    static const std::vector<CheatMethodEntry>& GetAllCheatMethods(const CheatClassEntry& type);
    static const CheatClassEntry* GetClassByGuid(std::string_view guid);
    static const CheatMethodEntry* GetMethodInfoByGuid(const CheatClassEntry& type, std::string_view guid);
    static const CheatClassAttribute* GetAttributteFromClass(const CheatClassEntry& type) { return &type.attribute; }
    static const CheatMethodAttribute* GetAttributteFromMethod(const CheatMethodEntry& method) {
        return &method.attribute;
    }
    static bool GuidEquals(std::string_view a, std::string_view b);

    // The class's entry, made on the first call; nullptr when that type is registered already
    // (a second registration adds nothing).
    static CheatClassEntry* AddClass(std::type_index type, std::string name, CheatClassAttribute attribute,
                                     bool isAbstract);
};

// Registers one cheat class and its methods:
//   CheatClassRegistrar<MyCheats>("MyCheats", {guid, description})
//       .Method<&MyCheats::AddCoins>("AddCoins", {guid, description, false}, {"amount"});
template <class C>
class CheatClassRegistrar {
    static_assert(std::is_base_of_v<CheatDefinition, C>, "a cheat class derives from CheatDefinition");

public:
    CheatClassRegistrar(std::string name, CheatClassAttribute attribute)
        : entry_(
              CheatSystemUtility::AddClass(typeid(C), std::move(name), std::move(attribute), std::is_abstract_v<C>)) {}

    // `defaults` gives the default texts of the last parameters, if any.
    template <auto F>
    CheatClassRegistrar& Method(std::string name, CheatMethodAttribute attribute,
                                std::vector<std::string> parameterNames = {}, std::vector<std::string> defaults = {}) {
        if (entry_ != nullptr)
            Add(F, std::move(name), std::move(attribute), std::move(parameterNames), std::move(defaults));
        return *this;
    }

private:
    template <class... Args>
    void Add(void (*f)(Args...), std::string name, CheatMethodAttribute attribute, std::vector<std::string> names,
             std::vector<std::string> defaults) {
        CheatMethodEntry method;
        method.name = std::move(name);
        method.attribute = std::move(attribute);
        std::size_t i = 0;
        (method.parameters.push_back(Decl<std::decay_t<Args>>(i++, names)), ...);
        for (std::size_t d = 0; d < defaults.size() && d < method.parameters.size(); ++d)
            method.parameters[method.parameters.size() - defaults.size() + d].defaultValue = defaults[d];
        method.call = [f](const std::vector<CheatValue>& values) {
            Call(f, values, std::index_sequence_for<Args...>{});
        };
        entry_->methods.push_back(std::move(method));
    }

    template <class T>
    static CheatParameterDecl Decl(std::size_t index, const std::vector<std::string>& names) {
        CheatParameterDecl d;
        d.internalType = std::string(CheatParameterTraits<T>::FullName());
        d.name = index < names.size() ? names[index] : "arg" + std::to_string(index);
        d.parse = [](std::string_view text) { return CheatParameterTraits<T>::Parse(text); };
        if constexpr (std::is_enum_v<T>)
            for (std::string_view option : CheatEnum<T>::Names()) d.options.emplace_back(option);
        return d;
    }

    template <class... Args, std::size_t... I>
    static void Call(void (*f)(Args...), const std::vector<CheatValue>& values, std::index_sequence<I...>) {
        f(CheatParameterTraits<std::decay_t<Args>>::From(values[I])...);
    }

    CheatClassEntry* entry_;
};

} // namespace fw
