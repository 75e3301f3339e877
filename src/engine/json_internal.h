#pragma once
// The parts of a document that the json files share: the library value it
// wraps, the steps of a view's path, and the way from a view to its value.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/json.h"

namespace engine {

namespace json_detail {

using Value = nlohmann::ordered_json;

struct Doc {
    Value root;
    uint64_t edits = 1;                          // bumped by every write, so cached views look again
    std::string source;                          // the file it was read from, when known
    std::set<std::string, std::less<>> capped;   // members already said to be out of range
    std::set<std::string, std::less<>> misread;  // members already said to be of another kind
};

/// One step of a view's path: a member name or an element index.
struct Step {
    std::shared_ptr<const Step> parent;
    std::string key;
    size_t index = 0;
    bool isIndex = false;
};

/// The value at the end of the path, or null when it leads nowhere.
Value* Walk(Value* v, const Step* step);
/// Like Walk, but makes missing members (and turns non-objects into objects) on
/// the way. An element index past the end cannot be made: null.
Value* WalkCreating(Value* v, const Step* step);

}  // namespace json_detail

struct Json::Impl {
    using Value = json_detail::Value;
    using Doc = json_detail::Doc;
    using Step = json_detail::Step;

    static Doc& DocOf(const Json& j) { return *static_cast<Doc*>(j._doc.get()); }
    static const Step* PathOf(const Json& j) { return static_cast<const Step*>(j._path.get()); }

    /// The value, or null when the path no longer leads anywhere.
    static Value* Find(const Json& j) {
        Doc& doc = DocOf(j);
        if (j._edits != doc.edits) {
            j._node = json_detail::Walk(&doc.root, PathOf(j));
            j._edits = doc.edits;
        }
        return static_cast<Value*>(j._node);
    }
    /// The value for writing: every write counts as an edit of the document.
    static Value* ForWrite(Json& j) {
        Doc& doc = DocOf(j);
        Value* v = json_detail::WalkCreating(&doc.root, PathOf(j));
        ++doc.edits;
        j._node = v;
        j._edits = doc.edits;
        return v;
    }
    static Json Child(const Json& j, Step step) {
        step.parent = std::static_pointer_cast<const Step>(j._path);
        return Json(j._doc, std::make_shared<const Step>(std::move(step)));  // found on first use
    }
    static Json FromValue(Value v) {
        Json out;
        DocOf(out).root = std::move(v);
        return out;
    }
    static Json ParseText(std::string_view text, std::string* error);
    /// Says, on a named document, that the number `v` was read as `used`.
    static void SayCapped(const Json& j, const Value& v, const std::string& used);
    /// Says, on a named document, that a reader wanting `wanted` (or looking
    /// into it as a list or an object) fell back: `v` is of another kind.
    static void SayMisread(const Json& j, const Value* v, const char* wanted);
};

}  // namespace engine
