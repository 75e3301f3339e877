// Reading a document from text: the nesting guard and a builder that keeps
// large objects quick to read.
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json.h"
#include "engine/json_internal.h"

namespace engine {

namespace {

using json_detail::Value;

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

}  // namespace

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

}  // namespace engine
