// The typed readers: numbers outside the asked type are capped, and a value
// of another kind gives the reader's default; a named document says either in
// the log, once for each member.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/json.h"
#include "engine/json_internal.h"
#include "engine/log.h"

namespace engine {

namespace {

using json_detail::Step;
using json_detail::Value;

// A damaged file may hold hundreds of huge numbers: the first few members are
// named, then one line says there are more.
constexpr size_t MaxCappedNamed = 4;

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

/// How a log line names the kind of a value.
const char* KindOf(const Value& v) {
    if (v.is_object()) return "an object";
    if (v.is_array()) return "a list";
    if (v.is_string()) return "a text";
    if (v.is_boolean()) return "true or false";
    if (v.is_number()) return "a number";
    return "null";
}

}  // namespace

void Json::Impl::SayMisread(const Json& j, const Value* v, const char* wanted) {
    Doc& doc = DocOf(j);
    // Absent, or an explicit null (many files write it for "none"): the
    // default is meant for it.
    if (doc.source.empty() || !v || v->is_null()) return;
    std::string path;
    AppendPath(PathOf(j), path);
    if (path.empty()) path = "the document";
    if (doc.misread.size() > MaxCappedNamed || doc.misread.contains(path)) return;
    doc.misread.insert(path);
    if (doc.misread.size() > MaxCappedNamed) {
        log::Warning(fmt::format("Load {} error: {} and further members are of another kind; their defaults are used",
                                 doc.source, path));
        return;
    }
    // A list or an object looked into: what the reader wanted inside is absent.
    const bool entered = std::string_view(wanted) == "a list" || std::string_view(wanted) == "an object";
    log::Warning(fmt::format("Load {} error: {} holds {} where {} belongs; {}", doc.source, path, KindOf(*v), wanted,
                             entered ? "what it holds reads as absent" : "the default is used"));
}

void Json::Impl::SayCapped(const Json& j, const Value& v, const std::string& used) {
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
    log::Warning(fmt::format("Load {} error: {} holds {}, out of range; {} is used", doc.source, path, v.dump(), used));
}

bool Json::AsBool(bool fallback) const {
    const Value* v = Impl::Find(*this);
    if (v && v->is_boolean()) return v->get<bool>();
    Impl::SayMisread(*this, v, "true or false");
    return fallback;
}

int Json::AsInt(int fallback) const {
    const Value* v = Impl::Find(*this);
    if (!v || !v->is_number()) {
        Impl::SayMisread(*this, v, "a number");
        return fallback;
    }
    bool capped = false;
    const int64_t wide = ToInt64(*v, fallback, capped);
    const int out =
        static_cast<int>(std::clamp<int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (capped || out != wide) Impl::SayCapped(*this, *v, std::to_string(out));
    return out;
}

int64_t Json::AsInt64(int64_t fallback) const {
    const Value* v = Impl::Find(*this);
    if (!v || !v->is_number()) {
        Impl::SayMisread(*this, v, "a number");
        return fallback;
    }
    bool capped = false;
    const int64_t out = ToInt64(*v, fallback, capped);
    if (capped) Impl::SayCapped(*this, *v, std::to_string(out));
    return out;
}

double Json::AsDouble(double fallback) const {
    const Value* v = Impl::Find(*this);
    if (v && v->is_number()) return v->get<double>();
    Impl::SayMisread(*this, v, "a number");
    return fallback;
}

float Json::AsFloat(float fallback) const {
    const Value* v = Impl::Find(*this);
    if (!v || !v->is_number()) {
        Impl::SayMisread(*this, v, "a number");
        return fallback;
    }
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
    if (v && v->is_string()) return v->get<std::string>();
    Impl::SayMisread(*this, v, "a text");
    return std::string(fallback);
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

}  // namespace engine
