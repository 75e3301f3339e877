#pragma once
// JSON that keeps member order and never throws at a reader. A Json is a
// view into a shared document: copies share, `Clone()` copies deeply. Reading
// a missing member or the wrong type gives the default you pass.
//
// A view remembers its path from the document's root, so it never dangles:
// after any edit of the document it finds its value again by that path, and a
// view whose value was removed reads as null (writing through it recreates
// the missing objects on the way).
//
// A document may be named after the file it was read from. A reader asked for
// a number its type cannot hold (an int past int's range, a float past
// float's) caps it, as always, and on a named document also logs a warning
// naming the file and the member, once for each member and only for the
// first few members of a document, so that a damaged file says what was
// wrong without flooding the log.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json {
public:
    Json();  ///< null
    Json(std::nullptr_t) : Json() {}
    Json(bool v);
    Json(int v);
    Json(long v);
    Json(long long v);
    Json(unsigned v);
    Json(unsigned long v);
    Json(unsigned long long v);
    Json(double v);
    Json(float v) : Json(static_cast<double>(v)) {}
    Json(const char* v);
    Json(std::string_view v);
    Json(const std::string& v);
    static Json Object();
    static Json Array();
    /// Parses; on failure gives null and, if asked, the reason.
    static Json Parse(std::string_view text, std::string* error = nullptr);
    /// Parses and names the document after `source` (see above). Without a
    /// source, the innermost live `JsonSource` names it, if any.
    static Json Parse(std::string_view text, std::string* error, std::string_view source);
    Json Clone() const;  ///< keeps the document's name
    /// Names the whole document this view belongs to; "" leaves it nameless.
    void SetSource(std::string_view source);
    std::string Source() const;

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsBool() const;

    /// Member or element; null (detached) when missing. Never creates.
    Json operator[](std::string_view key) const;
    Json operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    Json operator[](size_t index) const;
    Json operator[](int index) const { return (*this)[static_cast<size_t>(index < 0 ? SIZE_MAX : index)]; }
    bool Has(std::string_view key) const;
    size_t Size() const;  ///< members or elements; 0 otherwise
    std::vector<std::string> Keys() const;
    /// Visits members (objects) in order, or elements (arrays, with the index
    /// as key). The callback may edit the document; visiting stops at the end.
    void ForEach(const std::function<void(const std::string& key, const Json& value)>& fn) const;

    /// Readers: the wrong type or a missing value gives `fallback`. Integers
    /// outside the target range saturate (and a named document says so);
    /// fractions truncate toward zero.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsInt64(int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    /// Strict readers: false when absent or of another type.
    bool Get(std::string_view key, int& out) const;
    bool Get(std::string_view key, int64_t& out) const;
    bool Get(std::string_view key, float& out) const;
    bool Get(std::string_view key, double& out) const;
    bool Get(std::string_view key, bool& out) const;
    bool Get(std::string_view key, std::string& out) const;

    /// Writers: turn this value into an object or array as needed.
    Json& Set(std::string_view key, const Json& value);
    Json& Push(const Json& value);
    bool Erase(std::string_view key);
    /// The member, created as null when missing (this becomes an object).
    Json At(std::string_view key);

    /// Compact by default; `indent` >= 0 pretty-prints. Invalid UTF-8 is replaced.
    std::string Dump(int indent = -1) const;
    bool operator==(const Json& o) const;

    struct Impl;

private:
    std::shared_ptr<void> _doc;         // the document: its root value and its edit count
    std::shared_ptr<const void> _path;  // the steps from the root; null for the root itself
    mutable void* _node = nullptr;      // the value found by the path at `_edits`
    mutable uint64_t _edits = 0;
    Json(std::shared_ptr<void> doc, std::shared_ptr<const void> path) : _doc(std::move(doc)), _path(std::move(path)) {}
    friend struct Impl;
};

/// While one lives, documents parsed on this thread without a source of their
/// own are named after `source`: a loader names the file for a parse it does
/// not make itself (a record reading its own text). Scopes nest; the innermost
/// names.
class JsonSource {
public:
    explicit JsonSource(std::string source);
    ~JsonSource();
    JsonSource(const JsonSource&) = delete;
    JsonSource& operator=(const JsonSource&) = delete;

    /// The innermost live scope's source, or "".
    static const std::string& Current();

private:
    std::string _source;
    const JsonSource* _outer;
};

}  // namespace engine
