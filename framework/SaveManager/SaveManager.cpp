/*
 * Holds the process-wide store of saved variables: loads definitions, reads and writes the save
 * document in PlayerPrefs, migrates an older save, answers look-ups and applies remote operations.
 * Methods that need the store call Initialize first, which on first use runs StartCollections to
 * build the indices and then Deserialize to load the stored values. Changes reach memory through
 * the SaveController and return to PlayerPrefs in Serialize, run by the save timer, a backup or a
 * migration. The initialized flag must be set before loading, because the loading methods call
 * Initialize themselves.
 */
#include "framework/SaveManager/SaveManager.h"

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Resources.h"

#include "framework/SaveManager/OldSave.h"
#include "framework/SaveManager/OldSaveParser.h"
#include "framework/TimeManager/NTimeManager.h"

#include <cmath>
#include <limits>
#include <unordered_set>

namespace fw {

namespace {

// One instance lives for the process. The globals hold std::any values by name; Serialize does not
// write them, so they last only until a reset or exit.
struct StoreState {
    bool initialized = false;
    std::unique_ptr<SaveController> file;
    std::unordered_map<std::string, std::any> globals;
};

StoreState& Store() {
    static StoreState state;
    return state;
}

// Clears the event handlers too; the next call that goes through Initialize loads everything again
// from resources and PlayerPrefs.
engine::ProcessResetRegistration resetStore{"fw.SaveManager", [] {
                                                auto& s = Store();
                                                s.initialized = false;
                                                s.file.reset();
                                                s.globals.clear();
                                                SaveManager::OnDeserializeSave.Clear();
                                                SaveManager::OnSaveRestoreBackUp.Clear();
                                            }};

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// With rfind starting at 0, only a match at the very beginning counts. An empty pattern matches
// every text.
bool Matches(const std::string& lowerText, const std::string& lowerPattern, bool onlyAtStart) {
    return onlyAtStart ? lowerText.rfind(lowerPattern, 0) == 0 : lowerText.find(lowerPattern) != std::string::npos;
}

bool Qualifies(const VariableBase& v, const std::optional<std::type_index>& type) {
    return !type || v.DataType() == type;
}

// The entries of a save document, or none when the text is not a JSON list. Entries whose
// identifier is missing, not a GUID or already seen are skipped and logged (the first wins).
std::optional<std::vector<UserVariableBase>> ReadDocument(std::string_view text) {
    auto parsed = engine::ParseJson(text, engine::JsonLimits{SaveManager::kMaxDocumentBytes, "Save document"});
    // Empty text counts as a save with no entries, so Deserialize does not treat it as unreadable
    // and keeps no bad copy.
    if (parsed.status == engine::JsonParseStatus::Empty) return std::vector<UserVariableBase>{};
    if (!parsed.ok() || !parsed.value.is_array()) return std::nullopt;
    std::vector<UserVariableBase> out;
    std::unordered_set<engine::Guid> seen;
    for (const auto& element : parsed.value) {
        const engine::Json* idMember =
            element.is_object() ? engine::FindMemberIgnoreCase(element, "IdVariable") : nullptr;
        engine::Guid id;
        if (idMember == nullptr || !idMember->is_string() ||
            !engine::Guid::TryParse(idMember->get<std::string>(), id)) {
            engine::Log::Warning("Save entry without a valid identifier skipped: " + engine::ToJsonText(element));
            continue;
        }
        if (!seen.insert(id).second) {
            engine::Log::Warning("Save entry with a repeated identifier skipped: " + id.ToString());
            continue;
        }
        std::optional<std::string> value;
        // A missing or null value becomes none; a number or other JSON value is kept as its JSON
        // text, so 5 becomes "5".
        if (const engine::Json* v = engine::FindMemberIgnoreCase(element, "value"); v && !v->is_null())
            value = v->is_string() ? v->get<std::string>() : engine::ToJsonText(*v);
        out.emplace_back(id.ToString(), std::move(value));
    }
    return out;
}

// A backup is restored only when every element is an entry with a GUID identifier: any other
// list would silently reset every variable to its default.
bool IsEntryList(const engine::Json& document) {
    // An empty list passes, so restoring "[]" is accepted and leaves no stored values.
    if (!document.is_array()) return false;
    for (const auto& element : document) {
        const engine::Json* idMember =
            element.is_object() ? engine::FindMemberIgnoreCase(element, "IdVariable") : nullptr;
        engine::Guid id;
        if (idMember == nullptr || !idMember->is_string() || !engine::Guid::TryParse(idMember->get<std::string>(), id))
            return false;
    }
    return true;
}

// Keeps an unreadable document where no later save overwrites it.
void KeepBadDocument(const std::string& text) {
    std::string key = SaveManager::kBadSaveKey;
    // Tries the plain key, then the suffixes .2, .3 and so on, until a key is free or already
    // holds this same text. Starting repeatedly with one bad document therefore adds no further
    // copies.
    for (int n = 2; engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::GetString(key) != text; ++n)
        key = SaveManager::kBadSaveKey + "." + std::to_string(n);
    engine::PlayerPrefs::SetString(key, text);
    engine::PlayerPrefs::Save();
    engine::Log::Error("The save document does not parse; kept under \"" + key + "\"");
}

std::string OperationName(VarOperations op) {
    switch (op) {
    case VarOperations::Reset: return "Reset";
    case VarOperations::Assign: return "Assign";
    case VarOperations::Negation: return "Negation";
    case VarOperations::Addition: return "Addition";
    case VarOperations::Subtraction: return "Subtraction";
    case VarOperations::Multiplication: return "Multiplication";
    case VarOperations::Division: return "Division";
    case VarOperations::Modulus: return "Modulus";
    case VarOperations::Exponentiation: return "Exponentiation";
    case VarOperations::Floor: return "Floor";
    }
    return std::to_string(static_cast<int>(op));
}

bool IsNumberTag(TypeData t) { return t == TypeData::Int || t == TypeData::Float || t == TypeData::Double; }

} // namespace

// ---- start-up ----

bool SaveManager::Initialized() { return Store().initialized; }

void SaveManager::Initialize() {
    // Numbers and dates already use the game culture everywhere (engine::Culture, DateTime),
    // so nothing touches the process locale here.
    if (!Store().initialized) StartCollections();
}

// Rebuilds all indices from the definition lists, then loads the stored values. Indexing must
// finish first, since the migration inside Deserialize looks variables up by GUID.
void SaveManager::StartCollections() {
    auto& s = Store();
    if (!s.file) s.file = GetSaveFileDefinition();
    if (!s.file) {
        engine::Log::Error("The save definitions \"" + kDefinitionsResource + "\" are missing; no variable is defined");
        // An empty controller stands in, so the other methods can use the file pointer without
        // testing it for null.
        s.file = std::make_unique<SaveController>();
    }
    SaveController& file = *s.file;
    file.Collections.CollectionsNames.clear();
    file.VariablesId.clear();
    file.VariablesStringId.clear();
    // Collections go first, because the loop over the variables looks each one's collection up by
    // name.
    for (std::size_t i = 0; i < file.Collections.Collections.size(); ++i) {
        const Collection& c = file.Collections.Collections[i];
        if (file.Collections.CollectionsNames.count(c.nameCollection))
            engine::Log::Error("Collection \"" + c.nameCollection + "\" is defined twice");
        file.Collections.ReindexColection(&c, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < file.Variables.size(); ++i) {
        VariableBase& v = *file.Variables[i];
        const int position = static_cast<int>(i);
        // emplace keeps the existing entry, so of definitions 0 and 3 with the same GUID the map
        // keeps 0. Definitions without a valid GUID stay out of this map but are still found by
        // their identifier text.
        if (!v.IdVariable().IsEmpty()) file.VariablesId.emplace(v.IdVariable(), position);
        file.VariablesStringId.emplace(v.idVariable, position);
        if (Collection* c = file.Collections.GetCollection(v.nameCollection); c && !c->ContainVariable(v.IdVariable()))
            c->AddVarID(v);
    }
    // Set before Deserialize, which calls Initialize and would otherwise start this method again
    // without end.
    s.initialized = true;
    Deserialize();
}

// Destroys the current definitions, so VariableBase pointers obtained earlier must not be used
// afterwards.
void SaveManager::RestartCollection() {
    Store().file.reset();
    StartCollections();
}

std::unique_ptr<SaveController> SaveManager::GetSaveFileDefinition() {
    auto text = engine::Resources::LoadText(kDefinitionsResource);
    if (!text) return nullptr;
    return SaveController::FromJsonText(*text);
}

SaveController* SaveManager::SaveScritableFile() {
    Initialize();
    return Store().file.get();
}

// ---- look-ups ----

VariableBase* SaveManager::GetPersistentVariableBase(const engine::Guid& id) {
    Initialize();
    return Store().file->GetVariable(id);
}

VariableBase* SaveManager::GetPersistentVariableBase(std::string_view collection, std::string_view name) {
    Initialize();
    return GetPersistentVariableBase(PairId(collection, name));
}

// Accepts either "collection:variable" or an identifier text. For "Shop:Coins:x" the name is
// "Coins" and the rest is ignored; without a colon the text must equal the definition's idVariable
// character for character.
VariableBase* SaveManager::GetPersistentVariableBase(std::string_view text) {
    Initialize();
    if (auto colon = text.find(':'); colon != std::string_view::npos) {
        std::string_view rest = text.substr(colon + 1);
        std::string_view name = rest.substr(0, rest.find(':'));
        engine::Guid id = PairId(text.substr(0, colon), name);
        return id.IsEmpty() ? nullptr : GetPersistentVariableBase(id);
    }
    return Store().file->GetVariable(text);
}

bool SaveManager::ExistPersistentVariable(const engine::Guid& id) { return GetPersistentVariableBase(id) != nullptr; }

bool SaveManager::ExistPersistentVariable(std::string_view collection, std::string_view name) {
    return GetPersistentVariableBase(collection, name) != nullptr;
}

bool SaveManager::ExistPersistentVariable(std::string_view text) { return GetPersistentVariableBase(text) != nullptr; }

bool SaveManager::ExistCollection(std::string_view collection) {
    Initialize();
    return Store().file->Collections.CollectionExist(collection);
}

engine::Guid SaveManager::PairId(std::string_view collection, std::string_view name) {
    Initialize();
    return Store().file->GetVariableID(collection, name);
}

std::vector<std::pair<std::string, std::string>> SaveManager::GetAllVariablesKeys(std::optional<std::type_index> type) {
    Initialize();
    std::vector<std::pair<std::string, std::string>> out;
    for (const Collection& c : Store().file->Collections.Collections)
        for (VariableBase* v : c.GetListVariables())
            if (v && Qualifies(*v, type))
                out.emplace_back(c.nameCollection + ":" + v->nameVariable, v->IdVariable().ToString());
    return out;
}

// A key with exactly one colon, not at its start, is a path: its collection part must equal the
// whole name, ignoring ASCII case, while the variable part may match in part. So "shop:co" finds
// "Shop:Coins", "shop:" lists the whole collection, and ":co" or "a:b:c" is searched as one plain
// pattern. With onlyAtStart a partial match must begin the name.
std::vector<std::string> SaveManager::GetPersistentVariableMatchWith(std::string_view key, bool onlyAtStart,
                                                                     std::optional<std::type_index> type) {
    Initialize();
    std::vector<std::string> out;
    const auto& collections = Store().file->Collections.Collections;
    auto colon = key.find(':');
    const bool isPath =
        colon != std::string_view::npos && colon > 0 && key.find(':', colon + 1) == std::string_view::npos;
    if (isPath) {
        const std::string collectionPart = Lower(key.substr(0, colon));
        const std::string variablePart = Lower(key.substr(colon + 1));
        for (const Collection& c : collections) {
            if (Lower(c.nameCollection) != collectionPart) continue;
            for (VariableBase* v : c.GetListVariables())
                if (v && Qualifies(*v, type) &&
                    (variablePart.empty() || Matches(Lower(v->nameVariable), variablePart, onlyAtStart)))
                    out.push_back(c.nameCollection + ":" + v->nameVariable);
        }
        return out;
    }
    const std::string pattern = Lower(key);
    for (const Collection& c : collections) {
        // A matching collection name brings in all its variables that pass the type filter,
        // whatever their own names.
        const bool wholeCollection = Matches(Lower(c.nameCollection), pattern, onlyAtStart);
        for (VariableBase* v : c.GetListVariables())
            if (v && Qualifies(*v, type) && (wholeCollection || Matches(Lower(v->nameVariable), pattern, onlyAtStart)))
                out.push_back(c.nameCollection + ":" + v->nameVariable);
    }
    return out;
}

// ---- global variables ----

std::unordered_map<std::string, std::any>& SaveManager::Globals() { return Store().globals; }

std::optional<std::string> SaveManager::GetStringGlobalVar(const std::string& name) {
    Initialize();
    auto it = Globals().find(name);
    if (it == Globals().end()) return std::nullopt;
    // The pointer form of any_cast gives null unless the stored type is exactly the one asked for,
    // hence the separate tests for int and 64-bit int. Types not listed yield their type name, not
    // their value.
    const std::any& a = it->second;
    if (auto p = std::any_cast<std::string>(&a)) return *p;
    if (auto p = std::any_cast<int>(&a)) return engine::Culture::ToString(*p);
    if (auto p = std::any_cast<std::int64_t>(&a)) return engine::Culture::ToString(*p);
    if (auto p = std::any_cast<float>(&a)) return engine::Culture::ToString(*p);
    if (auto p = std::any_cast<double>(&a)) return engine::Culture::ToString(*p);
    if (auto p = std::any_cast<bool>(&a)) return engine::Culture::BoolToString(*p);
    if (auto p = std::any_cast<engine::DateTime>(&a)) return p->ToString();
    return std::string(a.type().name());
}

std::optional<std::type_index> SaveManager::GetGlobalType(const std::string& name) {
    Initialize();
    auto it = Globals().find(name);
    if (it == Globals().end()) return std::nullopt;
    return std::type_index(it->second.type());
}

bool SaveManager::ExistVar(const std::string& name) {
    Initialize();
    return Globals().count(name) != 0;
}

// ---- the save document ----

void SaveManager::Serialize() {
    Initialize();
    engine::Json doc = engine::Json::array();
    for (const UserVariableBase& u : Store().file->UserValuesCollection) {
        engine::Json element = engine::Json::object();
        // A stored null is written as null rather than dropped, so the entry survives a reload.
        element["value"] = u.value ? engine::Json(*u.value) : engine::Json(nullptr);
        element["IdVariable"] = u.IdVariable().ToString();
        doc.push_back(std::move(element));
    }
    engine::PlayerPrefs::SetString(kSaveKey, engine::ToJsonText(doc));
    // Flushed at once, so a crash after the write loses nothing.
    engine::PlayerPrefs::Save();
    // Stopping comes after the write: the dirty flag falls and a pending expiry finds nothing to
    // do.
    SaveController::StopSaveTimer();
}

// Replaces the stored values in memory with those in PlayerPrefs and rebuilds their index. Without
// a save document it tries the migration instead; the event fires in either case, also after an
// unreadable document.
void SaveManager::Deserialize() {
    Initialize();
    SaveController& file = *Store().file;
    file.UserValuesCollectionID.clear();
    file.UserValuesCollection.clear();
    // Remembered now, because the migration below may create the key.
    const bool existed = engine::PlayerPrefs::HasKey(kSaveKey);
    if (existed) {
        std::string text = engine::PlayerPrefs::GetString(kSaveKey);
        if (auto entries = ReadDocument(text))
            file.UserValuesCollection = std::move(*entries);
        else
            KeepBadDocument(text);
    }
    for (std::size_t i = 0; i < file.UserValuesCollection.size(); ++i)
        file.UserValuesCollectionID.emplace(file.UserValuesCollection[i].IdVariable(), static_cast<int>(i));
    if (!existed) {
        OldSave();
        // A fresh install gets "[]"; an old save waiting for its map keeps the key absent so
        // that its migration can still run later.
        if (!engine::PlayerPrefs::HasKey(kSaveKey) && !CheckCollection()) Serialize();
    } else if (CheckCollection()) {
        engine::Log::Warning("An older save is present beside \"" + kSaveKey + "\"; it is not migrated");
    }
    OnDeserializeSave.Invoke();
}

std::string SaveManager::MakeBackup() {
    Initialize();
    // Pending changes exist only in memory until the timer runs out, so they are written first to
    // be part of the copy.
    if (SaveController::dirty()) Serialize();
    return engine::PlayerPrefs::GetString(kSaveKey);
}

std::optional<std::vector<UserVariableBase>> SaveManager::ReadSaveDocument(std::string_view text) {
    return ReadDocument(text);
}

// Validates the whole text before touching anything, so a refused backup leaves both the stored
// values and the waiting save timer as they were. A repeated identifier is accepted here; reading
// the document back keeps the first.
bool SaveManager::RestoreBackup(std::string_view text) {
    Initialize();
    engine::Log::Error("Restore");
    auto parsed = engine::ParseJson(text, engine::JsonLimits{kMaxDocumentBytes, "Backup"});
    if (!parsed.ok() || !IsEntryList(parsed.value)) {
        engine::Log::Error("The backup is not a list of save entries; nothing restored");
        return false;
    }
    SaveController::StopSaveTimer(); // changes made before the restore are dropped with it
    engine::PlayerPrefs::SetString(kSaveKey, std::string(text));
    engine::PlayerPrefs::Save();
    Deserialize();
    OnSaveRestoreBackUp.Invoke();
    return true;
}

// Moves the older save into the current layout in a fixed order: migrated document written, old
// text copied to its own key, and only then the old key deleted. An existing current document is
// never migrated over.
void SaveManager::OldSave() {
    Initialize();
    if (!CheckCollection()) return;
    engine::Log::Info("Exist");
    if (engine::PlayerPrefs::HasKey(kSaveKey)) {
        engine::Log::Warning("\"" + kSaveKey + "\" exists; the older save is not migrated over it");
        return;
    }
    auto mapText = engine::Resources::LoadText(kMapResource);
    // The fw:: prefix is needed: inside SaveManager the plain name OldSave means this method, not
    // the class.
    auto map = mapText ? fw::OldSave::FromJsonText(*mapText) : std::nullopt;
    engine::Log::Info("Scriptble: " + (mapText ? *mapText : std::string()));
    if (!map) return; // postponed: the old key stays for a later start
    const std::string oldText = engine::PlayerPrefs::GetString(kOldSaveKey);
    OldSaveParser::OnParse(oldText, *map);
    engine::Log::Info("Reading");
    // The migrated document must be on disk before the old save goes.
    Serialize();
    engine::PlayerPrefs::SetString(kOldCopyKey, oldText);
    engine::Log::Info("Set : " + oldText);
    engine::PlayerPrefs::DeleteKey(kOldSaveKey);
    engine::Log::Info("Delete");
    engine::PlayerPrefs::Save();
}

bool SaveManager::CheckCollection() { return engine::PlayerPrefs::HasKey(kOldSaveKey); }

// Puts the old text back under its first key. It starts no migration itself, and a later
// Deserialize migrates it only if kSaveKey is absent.
void SaveManager::RestoreOldSave() {
    if (!engine::PlayerPrefs::HasKey(kOldCopyKey)) return;
    engine::PlayerPrefs::SetString(kOldSaveKey, engine::PlayerPrefs::GetString(kOldCopyKey));
    engine::PlayerPrefs::DeleteKey(kOldCopyKey);
    engine::PlayerPrefs::Save();
}

// ---- remote operations ----

bool SaveManager::VariablesAssimilation(const std::vector<OperationOnVariable>& records) {
    Initialize();
    bool all = true;
    // Records are applied in order and independently: a failed one turns the result false, but
    // those before and after it keep their effect.
    for (const OperationOnVariable& record : records) {
        engine::Guid id = record.guidVariable();
        VariableBase* v = id.IsEmpty() ? nullptr : GetPersistentVariableBase(id);
        if (v == nullptr) {
            engine::Log::Warning("Operation on an unknown variable skipped: " + record.idVariable);
            all = false;
            continue;
        }
        if (!ApplyOperation(*v, record)) all = false;
    }
    return all;
}

bool SaveManager::JSONAssimilation(std::string_view text) {
    auto parsed = engine::ParseJson(text);
    OperationsOnVariables records;
    // The whole list must read before any record is applied, so a malformed one changes nothing.
    if (!parsed.ok() || !parsed.value.is_object() || !engine::TryReadJson(parsed.value, records)) {
        engine::Log::Error("Variable operations do not parse: " + std::string(text));
        return false;
    }
    return VariablesAssimilation(records.Variables);
}

// Works on the variable's current text, not on a typed value: number operations parse it as
// double, compute, then convert back by tag. Whatever is refused returns false and leaves the
// variable unchanged.
bool SaveManager::ApplyOperation(VariableBase& variable, const OperationOnVariable& record) {
    Initialize();
    const TypeData tag = variable.idType;
    const std::string current = variable.Value();
    engine::Log::Info(OperationName(record.operation) + " " + PersistentTypeData::Name(tag) + " " + current);
    const int code = static_cast<int>(record.operation);
    auto invalid = [] {
        engine::Log::Warning("Invalid operation for variable type");
        return false;
    };
    auto refuse = [&variable](const std::string& why) {
        engine::Log::Error("Operation on " + variable.nameVariable + " refused: " + why);
        return false;
    };

    // Reset and Assign come first because they are allowed for every tag; they pass text on
    // without parsing it here.
    if (record.operation == VarOperations::Reset) {
        variable.SetValueText(variable.defaultValue);
        return true;
    }
    if (record.operation == VarOperations::Assign) {
        variable.SetValueText(record.value);
        return true;
    }
    double x = 0;
    // Negation has no operand and returns before record.value is parsed. It flips a Bool or
    // changes the sign of a number: "2.5" becomes "-2.5".
    if (record.operation == VarOperations::Negation) {
        if (tag == TypeData::Bool) {
            bool b = false;
            if (!engine::Culture::TryParseBool(current, b)) return refuse("the value is not a boolean");
            variable.SetValueText(engine::Culture::BoolToString(!b));
            return true;
        }
        if (!IsNumberTag(tag)) return invalid();
        if (!engine::Culture::TryParseDouble(current, x)) return refuse("the value is not a number");
        variable.SetValueText(engine::Culture::ToString(-x));
        return true;
    }
    // Past this point both sides must be numbers, so variables tagged String, Bool, DateTime or
    // Null stop here.
    if (code < 2 || !IsNumberTag(tag)) return invalid();

    double v = 0;
    if (!engine::Culture::TryParseDouble(current, x)) return refuse("the value is not a number");
    if (!engine::Culture::TryParseDouble(record.value, v)) return refuse("the operand is not a number");
    switch (record.operation) {
    case VarOperations::Addition: x = x + v; break;
    case VarOperations::Subtraction: x = x - v; break;
    case VarOperations::Multiplication: x = x * v; break;
    case VarOperations::Division:
        if (v == 0) return refuse("division by zero");
        x = x / v;
        break;
    case VarOperations::Modulus:
        if (v == 0) return refuse("modulus by zero");
        // fmod keeps the sign of the left side: -7 modulo 3 gives -1.
        x = std::fmod(x, v);
        break;
    case VarOperations::Exponentiation: x = std::pow(x, v); break;
    // Takes the root whose degree is the operand: 9 with 2 gives pow(9, 0.5) = 3. A negative value
    // with degree 3 gives NaN, which the finite check below refuses.
    case VarOperations::Floor:
        if (v == 0) return refuse("root of degree zero");
        x = std::pow(x, 1.0 / v);
        break;
    default: break; // an unknown code leaves the value as it is
    }
    // Catches overflow to infinity, such as 1e308 times 10, as well as NaN, before any text is
    // stored.
    if (!std::isfinite(x)) return refuse("the result is not a finite number");
    switch (tag) {
    case TypeData::Int: {
        // Fractions are cut toward zero, so 7 / 2 stores 3 and -7 / 2 stores -3. The range is
        // tested on the double, because casting a value outside it is undefined behaviour:
        // 2147483647 + 1 is refused.
        double t = std::trunc(x);
        if (t < std::numeric_limits<std::int32_t>::min() || t > std::numeric_limits<std::int32_t>::max())
            return refuse("the result does not fit a 32-bit integer");
        variable.SetValueText(engine::Culture::ToString(static_cast<std::int32_t>(t)));
        break;
    }
    case TypeData::Float: {
        float f = static_cast<float>(x);
        if (!std::isfinite(f)) return refuse("the result does not fit a float");
        variable.SetValueText(engine::Culture::ToString(f));
        break;
    }
    default: variable.SetValueText(engine::Culture::ToString(x)); break;
    }
    return true;
}

// Used by SaveController::OnTimerExpired, which may run on another thread, so that Serialize
// touches the store on the main thread.
void SaveManager::RunOnMainThread(std::function<void()> work) { NTimeManager::ExecuteInUpdate(std::move(work)); }

} // namespace fw
