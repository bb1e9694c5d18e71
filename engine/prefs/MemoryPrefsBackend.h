#pragma once
// Preference values held only in memory: the store tests use and the one a process starts with.
#include "engine/prefs/PrefsBackend.h"

#include <map>

namespace engine {

class MemoryPrefsBackend final : public PrefsBackend {
public:
    std::optional<PrefValue> Get(const std::string& key) const override;
    void Set(const std::string& key, PrefValue value) override;
    bool Has(const std::string& key) const override;
    void Delete(const std::string& key) override;
    void DeleteAll() override;
    void Save() override {}
    std::vector<std::string> Keys() const override;

private:
    std::map<std::string, PrefValue> values_;
};

} // namespace engine
