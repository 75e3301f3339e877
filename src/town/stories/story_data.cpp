/*
 * Turns the story progress list into JSON text and back, and looks entries up by id. `SafeGet`
 * builds on `Find` and appends what is missing, so code that goes through it keeps one entry per
 * id.
 */
#include "town/stories/story_data.h"

#include "engine/json.h"

namespace game {

std::string StoryPersonalData::Serialize() const {
    auto array = engine::Json::Array();
    for (auto& p : Progresses) {
        auto o = engine::Json::Object();
        o.Set("id", p.Id);
        o.Set("attempt_count", p.AttemptCount);
        o.Set("is_completed", p.IsCompleted);
        o.Set("high_score", p.HighScore);
        array.Push(o);
    }
    auto j = engine::Json::Object();
    j.Set("progresses", array);
    return j.Dump();
}

void StoryPersonalData::Deserialize(const std::string& text) {
    auto j = engine::Json::Parse(text);
    // The check comes before the clear, so text without the list can't wipe progress already in
    // memory.
    if (!j.Has("progresses")) return;
    Progresses.clear();
    j["progresses"].ForEach([&](const std::string&, const engine::Json& e) {
        StoryProgressData p;
        e.Get("id", p.Id);
        e.Get("attempt_count", p.AttemptCount);
        e.Get("is_completed", p.IsCompleted);
        e.Get("high_score", p.HighScore);
        Progresses.push_back(std::move(p));
    });
}

StoryProgressData* StoryPersonalData::Find(const std::string& id) {
    for (auto& p : Progresses)
        if (p.Id == id) return &p;
    return nullptr;
}

// The reference stays valid while more entries are appended, because a deque doesn't move its
// elements when growing at the end; clearing the list ends it.
StoryProgressData& StoryPersonalData::SafeGet(const std::string& id) {
    if (auto* p = Find(id)) return *p;
    StoryProgressData fresh;
    fresh.Id = id;
    return Progresses.emplace_back(std::move(fresh));
}

}  // namespace game
