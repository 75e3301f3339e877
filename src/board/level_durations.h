#pragma once
// Time limits of timed levels: the live-ops tuning's value when it names the
// level, else the durations file's, else a fallback of 300 seconds.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace board {

/// Reads "name seconds" pairs separated by any white space. Readable pairs
/// are kept; an odd piece out or a value that is no number is logged and
/// skipped; a repeated name keeps its last value.
std::map<std::string, float, std::less<>> ParseDurations(std::string_view text, std::string_view source = {});

class LevelDurationManager {
public:
    /// `fileName`: a content file of kind "orders" (e.g. "main_durations"); empty for none.
    explicit LevelDurationManager(std::string name = "LevelDurationManager", std::string fileName = {})
        : _name(std::move(name)), _durationFile(std::move(fileName)) {}
    /// Forgets the parsed file so it is read again on the next look-up.
    void Initialize() { _levelToDurationMap.reset(); }
    void FillRemoteDuration(std::string_view text);
    float GetDuration(std::string_view levelName);
    /// Reads the file now and logs how many entries it has.
    void ParseFileContext();
    void SetFileText(std::string text) {
        _fileText = std::move(text);
        _levelToDurationMap.reset();
    }
    float FallbackDuration = 300;

private:
    const std::map<std::string, float, std::less<>>& FileMap();
    std::string _name;
    std::string _durationFile;
    std::optional<std::string> _fileText;  // set directly by tests and tools
    std::map<std::string, float, std::less<>> _remoteLevelToDurationMap;
    std::optional<std::map<std::string, float, std::less<>>> _levelToDurationMap;
};

}  // namespace board
