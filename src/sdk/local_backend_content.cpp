// The local back end's content: the live-ops model files read at start-up,
// their texts and assets, and references that name no model.
#include "sdk/local_liveops_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "engine/assets.h"
#include "engine/log.h"

namespace sdk::backend {

namespace {

constexpr int MaxProductType = 100;  // the store's kinds of product are a handful

/// Collects reference fields that name no model.
struct DanglingRefs : RefVisitor {
    const ModelTable& table;
    std::vector<std::pair<std::string, std::string>> missing;
    explicit DanglingRefs(const ModelTable& t) : table(t) {}
    void Visit(std::string_view key, const std::string& id) override {
        if (!table.Find(id)) missing.emplace_back(std::string(key), id);
    }
};

std::map<std::string, std::string>& ModelFiles() {
    static std::map<std::string, std::string> files;
    return files;
}

}  // namespace

void LocalLiveOpsBackend::LoadConfiguration() {
    _models.Clear();
    ModelFiles().clear();
    _texts = engine::Json::Object();
    _assets = engine::Json::Object();
    _products.clear();
    _abTests.clear();
    // Every JSON file of the content's "remote" kind, in the order of their paths.
    std::vector<std::pair<std::string, std::string>> found;  // path, name
    for (const std::string& name : engine::assets::Names("remote")) {
        std::string path = engine::assets::Find("remote", name);
        if (std::filesystem::path(path).extension() == ".json") found.emplace_back(std::move(path), name);
    }
    if (found.empty())
        engine::log::Error(
            fmt::format("Live-ops: no remote configuration in {}/remote", engine::assets::ContentRoot()));
    std::sort(found.begin(), found.end());
    for (auto& [path, name] : found) {
        std::string text;
        const bool ok = engine::assets::ReadText("remote", name, text);
        const std::string file = "remote/" + std::filesystem::path(path).filename().string();
        if (!ok) {
            engine::log::Error(fmt::format("Live-ops: {} cannot be read; skipped", file));
            continue;
        }
        LoadFile(file, text);
    }
    CheckReferences();
    _modelsLoaded = true;
}

void LocalLiveOpsBackend::LoadFile(const std::string& file, const std::string& text) {
    std::string error;
    engine::Json root = engine::Json::Parse(text, &error, file);
    if (!root.IsObject()) {
        engine::log::Error(fmt::format("Live-ops: {} is not a configuration object ({}); skipped", file, error));
        return;
    }
    // A part of the file of another kind than this reader knows is skipped, and said.
    auto wrongKind = [&](const char* member, bool (engine::Json::*is)() const, const char* kind) {
        engine::Json value = root[member];
        if (value.IsNull() || (value.*is)()) return false;
        engine::log::Error(fmt::format("Live-ops: {}: {} is not {}; skipped", file, member, kind));
        return true;
    };
    const bool badModels = wrongKind("models", &engine::Json::IsArray, "a list");
    const bool badTexts = wrongKind("texts", &engine::Json::IsObject, "an object");
    const bool badAssets = wrongKind("assets", &engine::Json::IsObject, "an object");
    const bool badProducts = wrongKind("products", &engine::Json::IsArray, "a list");
    const bool badTests = wrongKind("abTests", &engine::Json::IsArray, "a list");
    engine::Json list = badModels ? engine::Json() : root["models"];
    for (size_t i = 0; i < list.Size(); ++i) {
        engine::Json entry = list[i];
        const std::string type = entry["type"].AsString();
        const std::string id = entry["unnyId"].AsString();
        auto model = _types.Make(type);
        if (!model) {
            engine::log::Error(fmt::format("Live-ops: {}: model {} has unknown type '{}'; skipped", file, id, type));
            continue;
        }
        model->Read(entry);
        if (!_models.Add(std::move(model))) {
            engine::log::Error(fmt::format("Live-ops: {}: {} '{}' has no id or a taken one; skipped", file, type, id));
            continue;
        }
        ModelFiles()[id] = file;
    }
    int badText = 0;
    if (!badTexts)
        root["texts"].ForEach([&](const std::string& language, const engine::Json& texts) {
            engine::Json target = _texts.At(language);
            texts.ForEach([&](const std::string& key, const engine::Json& value) {
                if (value.IsString())
                    target.Set(key, value);
                else
                    ++badText;
            });
            if (!texts.IsObject()) ++badText;
        });
    if (badText) engine::log::Error(fmt::format("Live-ops: {}: {} texts are not texts; skipped", file, badText));
    if (!badAssets)
        root["assets"].ForEach([&](const std::string& name, const engine::Json& asset) { _assets.Set(name, asset); });
    engine::Json products = badProducts ? engine::Json() : root["products"];
    for (size_t i = 0; i < products.Size(); ++i) {
        ProductInfo p;
        p.ProductId = products[i]["ProductId"].AsString();
        p.ItemId = products[i]["ItemId"].AsString(p.ProductId);
        p.Type = products[i]["Type"].AsInt(1);
        if (p.ProductId.empty())
            engine::log::Error(fmt::format("Live-ops: {}: a product without id; skipped", file));
        else if (p.Type < 0 || p.Type > MaxProductType)
            engine::log::Error(
                fmt::format("Live-ops: {}: product {} has an unknown type {}; skipped", file, p.ProductId, p.Type));
        else
            _products.push_back(p);
    }
    engine::Json tests = badTests ? engine::Json() : root["abTests"];
    for (size_t i = 0; i < tests.Size(); ++i)
        _abTests.push_back({tests[i]["Name"].AsString(), tests[i]["Variant"].AsString(),
                            static_cast<AbTestStatus>(tests[i]["Status"].AsInt())});
}

void LocalLiveOpsBackend::CheckReferences() {
    for (auto& model : _models.Models()) {
        DanglingRefs refs(_models);
        model->VisitRefs(refs);
        for (auto& [key, id] : refs.missing)
            engine::log::Error(fmt::format("Live-ops: {}: {} {}: {} names unknown model '{}'; read as none",
                                           ModelFiles()[model->unnyId], model->TypeName(), model->unnyId, key, id));
    }
}

}  // namespace sdk::backend
