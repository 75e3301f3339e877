#pragma once
// Remote models of the live-ops back end. A model is a plain record read from
// the remote configuration (content/remote/*.json) and found by its text id
// (`unnyId`). Each model type lists its fields once, in an X-macro, with the
// field's key equal to its name:
//
//   #define MY_FIELDS(F, R, RS) F(int, Priority) R(StoreItem, StoreItem) RS(Item, Items)
//   struct MyModel : backend::BaseModel { SDK_MODEL(MyModel, backend::BaseModel, MY_FIELDS) };
//
// `F(type, Name)` is a value read under "Name". `R(T, Name)` is a reference
// kept as the text `unnyIdName` (key "unnyIdName") with a method `Name()` that
// resolves it on every call (none when unknown). `RS(T, Name)` is a list of
// references (absent reads as an empty list; unknown entries are none).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json.h"

namespace sdk::backend {

class BaseModel;

/// Visits the reference fields of a model (used to report dangling ones).
struct RefVisitor {
    virtual ~RefVisitor() = default;
    virtual void Visit(std::string_view key, const std::string& id) = 0;
};

namespace models {
/// The model of the loaded configuration with that id, or null.
const BaseModel* Find(std::string_view unnyId);
/// Logs a model found under an id whose type is not the one asked for.
void ReportWrongType(std::string_view unnyId, std::string_view wanted);
}  // namespace models

/// A localisation key; `Value()` is its text in the current language, or the
/// key itself when it has none.
struct LocalizedString {
    std::string Key;
    std::string Value() const;
    bool Empty() const { return Key.empty(); }
};

/// A remote object template, found by name through the back end's asset table.
struct UnnyAsset {
    std::string Name;
};

/// A remote picture, found by name through the back end's asset table.
struct UnnyObject {
    std::string Name;
    bool Empty() const { return Name.empty(); }
};

/// The store product of a price.
struct UnnyProduct {
    std::string ProductId;
};

// Field readers: a missing key leaves the field as it is.
void ReadValue(const engine::Json& j, bool& v);
void ReadValue(const engine::Json& j, int& v);
void ReadValue(const engine::Json& j, int64_t& v);
void ReadValue(const engine::Json& j, float& v);
void ReadValue(const engine::Json& j, std::string& v);
void ReadValue(const engine::Json& j, std::vector<int>& v);
void ReadValue(const engine::Json& j, std::vector<std::string>& v);
void ReadValue(const engine::Json& j, std::optional<std::vector<std::string>>& v);
void ReadValue(const engine::Json& j, LocalizedString& v);
void ReadValue(const engine::Json& j, UnnyAsset& v);
void ReadValue(const engine::Json& j, UnnyObject& v);
void ReadValue(const engine::Json& j, UnnyProduct& v);
void ReadValue(const engine::Json& j, engine::Json& v);
template <class T>
requires std::is_enum_v<T>
void ReadValue(const engine::Json& j, T& v) { v = static_cast<T>(j.AsInt(static_cast<int>(v))); }
/// Embedded records: any type with `void Read(const engine::Json&)`.
template <class T>
requires requires(T t, const engine::Json& j) { t.Read(j); }
void ReadValue(const engine::Json& j, T& v) { v.Read(j); }
template <class T>
requires requires(T t, const engine::Json& j) { t.Read(j); }
void ReadValue(const engine::Json& j, std::vector<T>& v) {
    v.clear();
    for (size_t i = 0; i < j.Size(); ++i) v.emplace_back().Read(j[i]);
}
template <class T>
void ReadField(const engine::Json& json, std::string_view key, T& field) {
    if (json.Has(key)) ReadValue(json[key], field);
}

template <class T>
const T* Resolve(const std::string& unnyId) {
    if (unnyId.empty()) return nullptr;
    const BaseModel* m = models::Find(unnyId);
    if (!m) return nullptr;
    const T* t = dynamic_cast<const T*>(m);
    if (!t) models::ReportWrongType(unnyId, T::ModelTypeName);
    return t;
}
template <class T>
std::vector<const T*> ResolveAll(const std::optional<std::vector<std::string>>& ids) {
    std::vector<const T*> out;
    if (!ids) return out;
    out.reserve(ids->size());
    for (auto& id : *ids) out.push_back(Resolve<T>(id));
    return out;
}

/// Base of every model: its id and the type name the configuration spells.
class BaseModel {
public:
    static constexpr const char* ModelTypeName = "BaseModel";
    virtual ~BaseModel() = default;
    std::string unnyId;
    /// The id as a number (0 when it is not one).
    int IntUnnyId() const;
    virtual std::string_view TypeName() const { return ModelTypeName; }
    virtual void Read(const engine::Json& json) { ReadField(json, "unnyId", unnyId); }
    virtual void VisitRefs(RefVisitor&) const {}
};

}  // namespace sdk::backend

#define SDK_FIELD_MEMBER(type, name) type name{};
#define SDK_REF_MEMBER(type, name) \
    std::string unnyId##name;      \
    const type* name() const { return ::sdk::backend::Resolve<type>(unnyId##name); }
#define SDK_REFS_MEMBER(type, name)                       \
    std::optional<std::vector<std::string>> unnyId##name; \
    std::vector<const type*> name() const { return ::sdk::backend::ResolveAll<type>(unnyId##name); }
#define SDK_FIELD_READ(type, name) ::sdk::backend::ReadField(json, #name, name);
#define SDK_REF_READ(type, name) ::sdk::backend::ReadField(json, "unnyId" #name, unnyId##name);
#define SDK_FIELD_SKIP(type, name)
#define SDK_REF_VISIT(type, name) \
    if (!unnyId##name.empty()) visitor.Visit("unnyId" #name, unnyId##name);
#define SDK_REFS_VISIT(type, name) \
    if (unnyId##name)              \
        for (auto& id : *unnyId##name) visitor.Visit("unnyId" #name, id);

/// The body of a model type: members, reader and reference visitor, from one field list.
#define SDK_MODEL(Self, Base, FIELDS) SDK_MODEL_NAMED(Self, #Self, Base, FIELDS)

/// The same for a model whose configuration name differs from its C++ name
/// ("Config.Game" for `Config::Game`).
#define SDK_MODEL_NAMED(Self, Name, Base, FIELDS)                        \
public:                                                                  \
    static constexpr const char* ModelTypeName = Name;                   \
    FIELDS(SDK_FIELD_MEMBER, SDK_REF_MEMBER, SDK_REFS_MEMBER)            \
    std::string_view TypeName() const override { return ModelTypeName; } \
    void Read(const ::engine::Json& json) override {                     \
        Base::Read(json);                                                \
        FIELDS(SDK_FIELD_READ, SDK_REF_READ, SDK_REF_READ)               \
    }                                                                    \
    void VisitRefs(::sdk::backend::RefVisitor& visitor) const override { \
        Base::VisitRefs(visitor);                                        \
        FIELDS(SDK_FIELD_SKIP, SDK_REF_VISIT, SDK_REFS_VISIT)            \
    }

/// Embedded records (not models): members and reader only.
#define SDK_RECORD(FIELDS)                                    \
public:                                                       \
    FIELDS(SDK_FIELD_MEMBER, SDK_REF_MEMBER, SDK_REFS_MEMBER) \
    void Read(const ::engine::Json& json) { FIELDS(SDK_FIELD_READ, SDK_REF_READ, SDK_REF_READ) }
