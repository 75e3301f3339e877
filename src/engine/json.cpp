#include "engine/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/log.h"

namespace engine {

namespace {

using Value = nlohmann::ordered_json;

struct Doc {
    Value root;
    uint64_t edits = 1;                         // bumped by every write, so cached views look again
    std::string source;                         // the file it was read from, when known
    std::set<std::string, std::less<>> capped;  // members already said to be out of range
};

// A damaged file may hold hundreds of huge numbers: the first few members are
// named, then one line says there are more.
constexpr size_t MaxCappedNamed = 4;

const JsonSource*& InnermostSource() {
    thread_local const JsonSource* innermost = nullptr;
    return innermost;
}

/// One step of a view's path: a member name or an element index.
struct Step {
    std::shared_ptr<const Step> parent;
    std::string key;
    size_t index = 0;
    bool isIndex = false;
};

// Deeply nested input would recurse the parser past the stack; content and
// preferences never come close to this.
constexpr int MaxDepth = 256;

bool TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

/// Builds a document as the library's own parser does: members in order, and
/// a repeated key keeps its first place and takes its last value. Repeats are
/// found through a hash index once an object grows, where the library looks
/// keys up one by one, which makes reading a large object quadratic.
class OrderedBuilder {
public:
    explicit OrderedBuilder(Value& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(Value::number_integer_t v) { return Put(v); }
    bool number_unsigned(Value::number_unsigned_t v) { return Put(v); }
    bool number_float(Value::number_float_t v, const std::string&) { return Put(v); }
    bool string(std::string& v) { return Put(std::move(v)); }
    bool binary(Value::binary_t& v) { return Put(Value::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(Value::object()); }
    bool start_array(std::size_t) { return Open(Value::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& key) {
        Container& top = _open.back();
        // The members as the vector they are kept in, looked at by place.
        auto& members = static_cast<Value::object_t::Container&>(top.value->get_ref<Value::object_t&>());
        constexpr size_t Scanned = 16;  // below this, a scan is as quick as an index
        size_t at = members.size();
        if (top.index.empty() && members.size() < Scanned) {
            for (size_t i = 0; i < members.size(); ++i)
                if (members[i].first == key) at = i;
        } else {
            if (top.index.empty())
                for (size_t i = 0; i < members.size(); ++i) top.index.emplace(members[i].first, i);
            if (auto it = top.index.find(key); it != top.index.end()) at = it->second;
        }
        if (at == members.size()) {
            if (!top.index.empty()) top.index.emplace(key, at);
            members.emplace_back(std::move(key), nullptr);
        }
        top.slot = &members[at].second;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Container {
        Value* value;
        std::unordered_map<std::string, size_t> index;  // a large object's keys
        Value* slot = nullptr;                          // where the member after a key goes
    };
    /// Places a value where the document is at; gives where it went.
    Value* Place(Value v) {
        if (_open.empty()) {
            _root = std::move(v);
            return &_root;
        }
        Container& top = _open.back();
        if (top.value->is_array()) {
            auto& elements = top.value->get_ref<Value::array_t&>();
            elements.push_back(std::move(v));
            return &elements.back();
        }
        *top.slot = std::move(v);
        return top.slot;
    }
    bool Put(Value v) {
        Place(std::move(v));
        return true;
    }
    bool Open(Value container) {
        _open.push_back({Place(std::move(container)), {}, nullptr});
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    Value& _root;
    std::vector<Container> _open;
};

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

// Like Walk, but makes missing members (and turns non-objects into objects) on
// the way. An element index past the end cannot be made: null.
Value* WalkCreating(Value* v, const Step* step) {
    if (!step) return v;
    Value* parent = WalkCreating(v, step->parent.get());
    if (!parent) return nullptr;
    if (step->isIndex) {
        if (!parent->is_array() || step->index >= parent->size()) return nullptr;
        return &(*parent)[step->index];
    }
    if (!parent->is_object()) *parent = Value::object();
    return &(*parent)[step->key];
}

/// The number as an int64; `capped` is set when it lies outside int64's range.
int64_t ToInt64(const Value& v, int64_t fallback, bool& capped) {
    if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<int64_t>();
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        capped = u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        return capped ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(u);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isnan(d)) return fallback;
        // 2^63 itself is one past the largest int64; -2^63 is the smallest.
        capped = d >= 9.2233720368547758e18 || d < -9.2233720368547758e18;
        if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
        if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
        return static_cast<int64_t>(std::trunc(d));
    }
    return fallback;
}

/// A view's path for a log line: members joined by dots, elements in brackets.
void AppendPath(const Step* step, std::string& out) {
    if (!step) return;
    AppendPath(step->parent.get(), out);
    if (step->isIndex) {
        out += fmt::format("[{}]", step->index);
        return;
    }
    if (!out.empty()) out += '.';
    // A key is text from the file: quoted and escaped when it holds anything
    // that could break the log line.
    const bool plain = !step->key.empty() && std::all_of(step->key.begin(), step->key.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && c != '"' && c != '\\';
    });
    out += plain ? step->key : Value(step->key).dump(-1, ' ', true, Value::error_handler_t::replace);
}

}  // namespace

struct Json::Impl {
    static Doc& DocOf(const Json& j) { return *static_cast<Doc*>(j._doc.get()); }
    static const Step* PathOf(const Json& j) { return static_cast<const Step*>(j._path.get()); }

    /// The value, or null when the path no longer leads anywhere.
    static Value* Find(const Json& j) {
        Doc& doc = DocOf(j);
        if (j._edits != doc.edits) {
            j._node = Walk(&doc.root, PathOf(j));
            j._edits = doc.edits;
        }
        return static_cast<Value*>(j._node);
    }
    /// The value for writing: every write counts as an edit of the document.
    static Value* ForWrite(Json& j) {
        Doc& doc = DocOf(j);
        Value* v = WalkCreating(&doc.root, PathOf(j));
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
    static void SayCapped(const Json& j, const Value& v, const std::string& used) {
        Doc& doc = DocOf(j);
        if (doc.source.empty()) return;
        std::string path;
        AppendPath(PathOf(j), path);
        if (path.empty()) path = "the document";
        if (doc.capped.size() > MaxCappedNamed || doc.capped.contains(path)) return;
        if (doc.capped.size() == MaxCappedNamed) {
            doc.capped.insert(path);
            log::Warning(fmt::format("Load {} error: {} and further members hold numbers out of range; they are capped",
                                     doc.source, path));
            return;
        }
        doc.capped.insert(path);
        log::Warning(
            fmt::format("Load {} error: {} holds {}, out of range; {} is used", doc.source, path, v.dump(), used));
    }
};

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
    if (v) Impl::DocOf(*this).root = std::string(v);
}
Json::Json(std::string_view v) : Json() { Impl::DocOf(*this).root = std::string(v); }
Json::Json(const std::string& v) : Json() { Impl::DocOf(*this).root = v; }

Json Json::Object() { return Impl::FromValue(Value::object()); }
Json Json::Array() { return Impl::FromValue(Value::array()); }

Json Json::Parse(std::string_view text, std::string* error) { return Parse(text, error, {}); }

Json Json::Parse(std::string_view text, std::string* error, std::string_view source) {
    Json parsed = Impl::ParseText(text, error);
    Impl::DocOf(parsed).source = source.empty() ? JsonSource::Current() : std::string(source);
    return parsed;
}

Json Json::Impl::ParseText(std::string_view text, std::string* error) {
    if (TooDeep(text)) {
        if (error) *error = "nested too deeply";
        return Json();
    }
    try {
        Value root;
        OrderedBuilder builder(root);
        if (Value::sax_parse(text.begin(), text.end(), &builder)) return Impl::FromValue(std::move(root));
        // The library's own parser gives the reason, in its words.
        return Impl::FromValue(Value::parse(text.begin(), text.end()));
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return Json();
    }
}

Json Json::Clone() const {
    const Value* v = Impl::Find(*this);
    Json copy = v ? Impl::FromValue(*v) : Json();
    Impl::DocOf(copy).source = Impl::DocOf(*this).source;
    return copy;
}

void Json::SetSource(std::string_view source) { Impl::DocOf(*this).source = std::string(source); }

std::string Json::Source() const { return Impl::DocOf(*this).source; }

bool Json::IsNull() const {
    const Value* v = Impl::Find(*this);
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
    if (!v || !v->is_object() || v->find(key) == v->end()) return Json();
    Step step;
    step.key = std::string(key);
    return Impl::Child(*this, std::move(step));
}

Json Json::operator[](size_t index) const {
    const Value* v = Impl::Find(*this);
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
    for (const std::string& key : Keys()) {
        if (doc.edits == edits) {
            Step step;
            step.key = key;
            Json value = Impl::Child(*this, std::move(step));
            value._node = &member.value();
            value._edits = edits;
            ++member;
            fn(key, value);
        } else if (Has(key)) {
            fn(key, (*this)[key]);
        }
    }
}

bool Json::AsBool(bool fallback) const {
    const Value* v = Impl::Find(*this);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

int Json::AsInt(int fallback) const {
    const Value* v = Impl::Find(*this);
    if (!v) return fallback;
    bool capped = false;
    const int64_t wide = ToInt64(*v, fallback, capped);
    const int out =
        static_cast<int>(std::clamp<int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (capped || out != wide) Impl::SayCapped(*this, *v, std::to_string(out));
    return out;
}

int64_t Json::AsInt64(int64_t fallback) const {
    const Value* v = Impl::Find(*this);
    if (!v) return fallback;
    bool capped = false;
    const int64_t out = ToInt64(*v, fallback, capped);
    if (capped) Impl::SayCapped(*this, *v, std::to_string(out));
    return out;
}

double Json::AsDouble(double fallback) const {
    const Value* v = Impl::Find(*this);
    return v && v->is_number() ? v->get<double>() : fallback;
}

float Json::AsFloat(float fallback) const {
    const Value* v = Impl::Find(*this);
    if (!v || !v->is_number()) return fallback;
    double d = v->get<double>();
    constexpr double max = std::numeric_limits<float>::max();
    // Past this a double no longer rounds to the largest float but to infinity:
    // the float's own shortest text (3.4028235e38) still reads without a word.
    constexpr double roundsToMax = 3.4028235677973366e38;
    const float out = static_cast<float>(std::clamp(d, -max, max));
    if (std::fabs(d) >= roundsToMax) Impl::SayCapped(*this, *v, fmt::format("{}", out));
    return out;
}

std::string Json::AsString(std::string_view fallback) const {
    const Value* v = Impl::Find(*this);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

bool Json::Get(std::string_view key, int& out) const {
    Json m = (*this)[key];
    if (!m.IsNumber()) return false;
    out = m.AsInt();
    return true;
}
bool Json::Get(std::string_view key, int64_t& out) const {
    Json m = (*this)[key];
    if (!m.IsNumber()) return false;
    out = m.AsInt64();
    return true;
}
bool Json::Get(std::string_view key, float& out) const {
    Json m = (*this)[key];
    if (!m.IsNumber()) return false;
    out = m.AsFloat();
    return true;
}
bool Json::Get(std::string_view key, double& out) const {
    Json m = (*this)[key];
    if (!m.IsNumber()) return false;
    out = m.AsDouble();
    return true;
}
bool Json::Get(std::string_view key, bool& out) const {
    Json m = (*this)[key];
    if (!m.IsBool()) return false;
    out = m.AsBool();
    return true;
}
bool Json::Get(std::string_view key, std::string& out) const {
    Json m = (*this)[key];
    if (!m.IsString()) return false;
    out = m.AsString();
    return true;
}

Json& Json::Set(std::string_view key, const Json& value) {
    // Copy first: the value may be a view into this very document.
    const Value* src = Impl::Find(value);
    Value copy = src ? *src : Value();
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
        if (!v->is_array()) *v = Value::array();
        v->push_back(std::move(copy));
    }
    return *this;
}

bool Json::Erase(std::string_view key) {
    if (!Has(key)) return false;
    Value* v = Impl::ForWrite(*this);
    return v && v->erase(std::string(key)) > 0;
}

Json Json::At(std::string_view key) {
    if (!Has(key)) Set(key, Json());
    return (*this)[key];
}

std::string Json::Dump(int indent) const {
    const Value* v = Impl::Find(*this);
    if (!v) return "null";
    return v->dump(indent < 0 ? -1 : indent, ' ', false, Value::error_handler_t::replace);
}

JsonSource::JsonSource(std::string source) : _source(std::move(source)), _outer(InnermostSource()) {
    InnermostSource() = this;
}

JsonSource::~JsonSource() { InnermostSource() = _outer; }

const std::string& JsonSource::Current() {
    static const std::string none;
    const JsonSource* innermost = InnermostSource();
    return innermost ? innermost->_source : none;
}

bool Json::operator==(const Json& o) const {
    const Value* a = Impl::Find(*this);
    const Value* b = Impl::Find(o);
    if (!a || !b) return (!a || a->is_null()) && (!b || b->is_null());
    return *a == *b;
}

}  // namespace engine
