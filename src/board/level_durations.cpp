/*
 * Turns duration text into maps from level name to seconds and answers look-ups from them. The
 * remote map is replaced whole by each fill, while the file's map is parsed on first need and kept
 * until something resets it. GetDuration asks the remote map first, so it can override single
 * levels and leave the rest to the file.
 */
#include "board/level_durations.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/assets.h"
#include "engine/log.h"

namespace board {

std::map<std::string, float, std::less<>> ParseDurations(std::string_view text, std::string_view source) {
    std::map<std::string, float, std::less<>> map;
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Runs one past the last character so that a final piece with no white space after it is still
    // stored.
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool sep = i == text.size() || text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n';
        if (!sep) continue;
        if (i > start) pieces.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    size_t i = 0;
    while (i + 1 < pieces.size()) {
        const std::string_view name = pieces[i], value = pieces[i + 1];
        float seconds = 0;
        const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
        // The number must fill the whole piece: "90s", negative and non-finite values are refused,
        // while 0 is accepted. In "a b 30", the pair a and b fails, then b gets 30.
        if (ec != std::errc() || ptr != value.data() + value.size() || !std::isfinite(seconds) || seconds < 0) {
            // Not a pair: skip the name and try again from the value.
            engine::log::Error(fmt::format("Duration of {} is unreadable: '{}' [{}]", name, value, source));
            ++i;
            continue;
        }
        map[std::string(name)] = seconds;
        i += 2;
    }
    if (i < pieces.size()) engine::log::Error(fmt::format("Duration without a value: {} [{}]", pieces[i], source));
    return map;
}

void LevelDurationManager::FillRemoteDuration(std::string_view text) {
    _remoteLevelToDurationMap = ParseDurations(text, _name);
    engine::log::Info(fmt::format("LevelDurationManager.FillRemoteDuration: Filled {} remote duration data on {}!",
                                  _remoteLevelToDurationMap.size(), _name));
}

// Text given by SetFileText takes precedence over the file, even when empty. An empty result is
// kept too, so the file is not read again until a reset.
const std::map<std::string, float, std::less<>>& LevelDurationManager::FileMap() {
    if (!_levelToDurationMap) {
        std::string text;
        if (_fileText)
            text = *_fileText;
        else if (!_durationFile.empty())
            engine::assets::ReadText("orders", _durationFile, text);
        _levelToDurationMap = ParseDurations(text, _durationFile);
    }
    return *_levelToDurationMap;
}

float LevelDurationManager::GetDuration(std::string_view levelName) {
    if (auto it = _remoteLevelToDurationMap.find(levelName); it != _remoteLevelToDurationMap.end()) return it->second;
    const auto& file = FileMap();
    if (auto it = file.find(levelName); it != file.end()) return it->second;
    return FallbackDuration;
}

void LevelDurationManager::ParseFileContext() {
    _levelToDurationMap.reset();
    // The FileMap call in this log line is what does the parsing.
    engine::log::Info(fmt::format("LevelDurationManager: {} level duration file parsed!", FileMap().size()));
}

}  // namespace board
