/*
 * Builds, navigates, edits and prints JSON documents through lightweight views. A view holds the
 * shared document and a chain of steps from its root; reads resolve it through Impl::Find, which
 * reuses the value found last until the document's edit count changes. Writes go through
 * Impl::ForWrite, which makes missing objects on the path and raises that count, so other views
 * search again. JsonSource scopes form a per-thread chain whose innermost link supplies the
 * current source name.
 */
#include "engine/json.h"

#include <cmath>

#include "engine/json_internal.h"

namespace engine {

namespace {

// Returns a reference to the pointer itself, so that a scope can install and remove itself through
// it.
const JsonSource*& InnermostSource() {
    thread_local const JsonSource* innermost = nullptr;
    return innermost;
}

}  // namespace

namespace json_detail {

// Steps link only upward, so the recursion resolves the parent first: for member "a", then index
// 2, it finds "a" in the root and then the third element. A null at any step passes through to the
// end.
Value* Walk(Value* v, const Step* step) {
    if (!step) return v;
    Value* parent = Walk(v, step->parent.get());
    if (!parent) return nullptr;
    if (step->isIndex) {
        if (!parent->is_array() || step->index >= parent->size()) return nullptr;
        return &(*parent)[step->index];
    }
    if (!parent->is_object()) return nullptr;
    auto it = parent->find(step->key);
    return it == parent->end() ? nullptr : &*it;
}

Value* WalkCreating(Value* v, const Step* step) {
    if (!step) return v;
    Value* parent = WalkCreating(v, step->parent.get());
    if (!parent) return nullptr;
    if (step->isIndex) {
        // Lists are not grown to reach an index, so the write that asked for it has no target.
        if (!parent->is_array() || step->index >= parent->size()) return nullptr;
        return &(*parent)[step->index];
    }
    // Whatever stood here is lost: writing member "b" below a value of 5 replaces the 5 with an
    // object.
    if (!parent->is_object()) *parent = Value::object();
    return &(*parent)[step->key];
}

}  // namespace json_detail

using json_detail::Doc;
using json_detail::Step;
using json_detail::Value;

// The value constructors delegate here first, because Impl::DocOf dereferences the document
// unchecked.
Json::Json() : _doc(std::make_shared<Doc>()) {}
Json::Json(bool v) : Json() { Impl::DocOf(*this).root = v; }
Json::Json(int v) : Json() { Impl::DocOf(*this).root = v; }
Json::Json(long v) : Json() { Impl::DocOf(*this).root = v; }
Json::Json(long long v) : Json() { Impl::DocOf(*this).root = v; }
Json::Json(unsigned v) : Json() { Impl::DocOf(*this).root = v; }
Json::Json(unsigned long v) : Json() { Impl::DocOf(*this).root = v; }
Json::Json(unsigned long long v) : Json() { Impl::DocOf(*this).root = v; }
Json::Json(double v) : Json() {
    // JSON has no NaN or infinity: they would dump as null anyway.
    if (std::isfinite(v)) Impl::DocOf(*this).root = v;
}
Json::Json(const char* v) : Json() {
    // A null pointer leaves the value null instead of reaching std::string.
    if (v) Impl::DocOf(*this).root = std::string(v);
}
Json::Json(std::string_view v) : Json() { Impl::DocOf(*this).root = std::string(v); }
Json::Json(const std::string& v) : Json() { Impl::DocOf(*this).root = v; }

Json Json::Object() { return Impl::FromValue(Value::object()); }
Json Json::Array() { return Impl::FromValue(Value::array()); }

Json Json::Clone() const {
    const Value* v = Impl::Find(*this);
    // Only the part below this view is copied, and it becomes the root of a new document.
    Json copy = v ? Impl::FromValue(*v) : Json();
    Impl::DocOf(copy).source = Impl::DocOf(*this).source;
    return copy;
}

void Json::SetSource(std::string_view source) { Impl::DocOf(*this).source = std::string(source); }

std::string Json::Source() const { return Impl::DocOf(*this).source; }

bool Json::IsNull() const {
    const Value* v = Impl::Find(*this);
    // A missing value and a stored null look alike here; Has tells them apart.
    return !v || v->is_null();
}
bool Json::IsObject() const {
    const Value* v = Impl::Find(*this);
    return v && v->is_object();
}
bool Json::IsArray() const {
    const Value* v = Impl::Find(*this);
    return v && v->is_array();
}
bool Json::IsString() const {
    const Value* v = Impl::Find(*this);
    return v && v->is_string();
}
bool Json::IsNumber() const {
    const Value* v = Impl::Find(*this);
    return v && v->is_number();
}
bool Json::IsInteger() const {
    const Value* v = Impl::Find(*this);
    return v && v->is_number_integer();
}
bool Json::IsBool() const {
    const Value* v = Impl::Find(*this);
    return v && v->is_boolean();
}

Json Json::operator[](std::string_view key) const {
    const Value* v = Impl::Find(*this);
    // Only a value of another kind is reported; a path that leads nowhere is not.
    if (v && !v->is_object()) Impl::SayMisread(*this, v, "an object");
    // The null belongs to a document of its own, so writing to it leaves this one unchanged; At
    // gives a view that writes through.
    if (!v || !v->is_object() || v->find(key) == v->end()) return Json();
    Step step;
    step.key = std::string(key);
    return Impl::Child(*this, std::move(step));
}

Json Json::operator[](size_t index) const {
    const Value* v = Impl::Find(*this);
    if (v && !v->is_array()) Impl::SayMisread(*this, v, "a list");
    // A negative int index arrives as SIZE_MAX and fails the bounds check.
    if (!v || !v->is_array() || index >= v->size()) return Json();
    Step step;
    step.index = index;
    step.isIndex = true;
    return Impl::Child(*this, std::move(step));
}

bool Json::Has(std::string_view key) const {
    const Value* v = Impl::Find(*this);
    return v && v->is_object() && v->find(key) != v->end();
}

size_t Json::Size() const {
    const Value* v = Impl::Find(*this);
    // The kind is checked because the library gives a number or string a size of 1.
    return v && (v->is_object() || v->is_array()) ? v->size() : 0;
}

std::vector<std::string> Json::Keys() const {
    std::vector<std::string> out;
    const Value* v = Impl::Find(*this);
    if (v && v->is_object())
        for (auto& [key, _] : v->items()) out.push_back(key);
    return out;
}

void Json::ForEach(const std::function<void(const std::string& key, const Json& value)>& fn) const {
    if (IsArray()) {
        // The size is read anew at each turn, so elements the callback appends are visited too.
        for (size_t i = 0; i < Size(); ++i) fn(std::to_string(i), (*this)[i]);
        return;
    }
    Value* object = Impl::Find(*this);
    if (!object || !object->is_object()) return;
    // While the callback edits nothing, members are visited in place, each
    // view handed over already pointing at its value: looking every key up
    // again would make a large object's walk quadratic. After an edit the
    // walk goes on by key, so that the edit cannot break it.
    const Doc& doc = Impl::DocOf(*this);
    const uint64_t edits = doc.edits;
    auto member = object->begin();
    // The keys are copied up front: members added during the walk are not visited, and removed
    // ones are skipped by Has.
    for (const std::string& key : Keys()) {
        if (doc.edits == edits) {
            Step step;
            step.key = key;
            Json value = Impl::Child(*this, std::move(step));
            // Filling in the cached value and its edit count spares Find the walk from the root.
            value._node = &member.value();
            value._edits = edits;
            // Advanced before the callback, whose edit could invalidate the iterator; after an
            // edit it is not used again.
            ++member;
            fn(key, value);
        } else if (Has(key)) {
            fn(key, (*this)[key]);
        }
    }
}

Json& Json::Set(std::string_view key, const Json& value) {
    // Copy first: the value may be a view into this very document.
    const Value* src = Impl::Find(value);
    // A deep copy, so later edits of `value` don't show here. A missing value is stored as null.
    Value copy = src ? *src : Value();
    // Null when the path runs through a list index that is gone; the write is then dropped.
    // Otherwise a value that is no object is replaced by an empty one.
    if (Value* v = Impl::ForWrite(*this)) {
        if (!v->is_object()) *v = Value::object();
        (*v)[std::string(key)] = std::move(copy);
    }
    return *this;
}

Json& Json::Push(const Json& value) {
    const Value* src = Impl::Find(value);
    Value copy = src ? *src : Value();
    if (Value* v = Impl::ForWrite(*this)) {
        // Pushing onto a null or any other non-list starts a new list with this one element.
        if (!v->is_array()) *v = Value::array();
        v->push_back(std::move(copy));
    }
    return *this;
}

bool Json::Erase(std::string_view key) {
    // Checked first because ForWrite would create the missing path and count an edit.
    if (!Has(key)) return false;
    Value* v = Impl::ForWrite(*this);
    return v && v->erase(std::string(key)) > 0;
}

Json Json::At(std::string_view key) {
    // A member that holds null counts as present and is left alone.
    if (!Has(key)) Set(key, Json());
    return (*this)[key];
}

std::string Json::Dump(int indent) const {
    const Value* v = Impl::Find(*this);
    if (!v) return "null";
    // Zero breaks lines without indenting. The replace handler matters because the library's
    // default throws on invalid UTF-8.
    return v->dump(indent < 0 ? -1 : indent, ' ', false, Value::error_handler_t::replace);
}

JsonSource::JsonSource(std::string source) : _source(std::move(source)), _outer(InnermostSource()) {
    InnermostSource() = this;
}

// Puts back the scope found at construction, so scopes must end in reverse order, on the thread
// that opened them.
JsonSource::~JsonSource() { InnermostSource() = _outer; }

const std::string& JsonSource::Current() {
    static const std::string none;
    const JsonSource* innermost = InnermostSource();
    return innermost ? innermost->_source : none;
}

bool Json::operator==(const Json& o) const {
    const Value* a = Impl::Find(*this);
    const Value* b = Impl::Find(o);
    // A missing value equals null, and two missing values equal each other.
    if (!a || !b) return (!a || a->is_null()) && (!b || b->is_null());
    return *a == *b;
}

}  // namespace engine
