#pragma once
// Saved records: one JSON text file per record type in the data folder.
// Features never open files; they ask the manager for the record of their
// type, change it in memory and ask for it to be saved.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace game {

/// Base of every saved record. A record names its file (relative to the data
/// folder) and turns itself into text and back. It must have a constructor
/// without arguments that sets its defaults: the manager makes records with it.
/// `Deserialize` may throw; what it filled in before throwing stays.
class BasePersonalData {
public:
    virtual ~BasePersonalData() = default;
    virtual std::string FileName() const = 0;
    virtual std::string Serialize() const = 0;
    virtual void Deserialize(const std::string& text) = 0;
};

/// The single persistence service. A record type is loaded from its file the
/// first time it is asked for and cached (by exact type) until the run ends;
/// every feature asking for the same type shares the one object. Main thread only.
///
/// Saving writes "tmp_" + the file name, checks every result, fsyncs and renames
/// it over the old file, so a failure at any step leaves the old record or the
/// new one, never neither. Load and save errors are logged as
/// "Load {0} error: {1}" / "Save {0} error: {1}" with {0} the base type's name.
class PersonalDataManager {
public:
    static PersonalDataManager& Instance();
    /// Drops the instance and its cache (tests, and a fresh start after a wipe).
    static void ResetInstance();

    /// The cached record of type T; created with its defaults and loaded on first use.
    template <class T>
    T& GetPersonalData() {
        auto it = _cache.find(typeid(T));
        if (it != _cache.end()) return static_cast<T&>(*it->second);
        auto record = std::make_unique<T>();
        T& ref = *record;
        LoadPersonalData(ref);
        _cache.emplace(typeid(T), std::move(record));
        return ref;
    }
    /// Saves the record of type T if it was ever requested; otherwise writes nothing.
    /// False when nothing was written (not cached, or the write failed).
    template <class T>
    bool SavePersonalData() {
        auto it = _cache.find(typeid(T));
        return it != _cache.end() && SavePersonalData(*it->second);
    }
    /// Deletes T's file. The cached record keeps its current values for the
    /// rest of the run. Errors are swallowed.
    template <class T>
    void ClearPersonalData() {
        DeleteFile(GetPersonalData<T>());
    }
    /// Whether T's file exists (loading T first if needed).
    template <class T>
    bool IsPersonalDataSaved() {
        return FileExists(GetPersonalData<T>());
    }

    /// Fills `record` from its file; a missing file leaves the defaults.
    void LoadPersonalData(BasePersonalData& record);
    /// Writes `record` to its file; false (and a log line) on failure.
    bool SavePersonalData(BasePersonalData& record);

    /// While frozen (after a progress wipe) saves write nothing and answer false.
    void Freeze(bool frozen) { _frozen = frozen; }
    bool IsFrozen() const { return _frozen; }

    /// The name every load and save error names.
    static constexpr const char* BaseTypeName = "Velmora.PersonalDataManagement.BasePersonalData";

private:
    void DeleteFile(const BasePersonalData& record);
    bool FileExists(const BasePersonalData& record);
    std::unordered_map<std::type_index, std::unique_ptr<BasePersonalData>> _cache;
    bool _frozen = false;
};

}  // namespace game
