#pragma once
// Where the preference store keeps its values: in memory for tests, in SQLite for the game.
// A backend holds typed values; PlayerPrefs reads them through the getters' kinds.
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The stored value; its alternative is the key's kind (int, float or string).
using PrefValue = std::variant<int, float, std::string>;

class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;

    virtual std::optional<PrefValue> Get(const std::string& key) const = 0;
    // Stores the value, replacing any earlier value of any kind.
    virtual void Set(const std::string& key, PrefValue value) = 0;
    virtual bool Has(const std::string& key) const = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Makes written values durable beyond what each write already guarantees.
    virtual void Save() = 0;
    // Every key, sorted.
    virtual std::vector<std::string> Keys() const = 0;
    // Groups the writes between Begin and the matching End into one commit: a process killed
    // before the outermost End keeps none of them. Groups nest; only the outermost commits.
    virtual void BeginGroup() {}
    virtual void EndGroup() {}
};

} // namespace engine
