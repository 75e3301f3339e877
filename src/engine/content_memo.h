#pragma once
// Readings of content files kept while the files stay as they were. Designer
// data that every return to the menu would parse again (the portraits, the
// towns) is read once and copied out after, until the file or the index
// changes.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::assets {

/// A content file found by kind and name, as `Find` gives it.
using ContentFile = std::pair<std::string_view, std::string_view>;

/// What the file system tells of some content files now: where the index
/// finds each, its size and its last change, and the index's generation (new
/// at every `SetContentRoot`, `BuildIndex` and `app::ResetGlobals`). Equal
/// stamps mean a reading made under the first still holds.
struct ContentStamp {
    struct File {
        std::string path;  // empty when the index does not know it
        long long size = -1, changedNs = -1;
        bool operator==(const File&) const = default;
    };
    unsigned long long generation = 0;
    std::vector<File> files;
    bool operator==(const ContentStamp&) const = default;
};
ContentStamp StampOf(std::initializer_list<ContentFile> files);
/// Starts a new generation: every reading kept so far is made again when next asked for.
void ForgetReadings();

/// One value made from content files, made again once any of them changes.
/// What `make` logs is logged when it runs, not at every `Get`.
template <class T>
class ContentMemo {
public:
    template <class Make>
    T Get(std::initializer_list<ContentFile> files, Make&& make) {
        ContentStamp now = StampOf(files);
        if (!_value || !(now == _stamp)) {
            _value.reset();
            _value.emplace(make());
            _stamp = std::move(now);
        }
        return *_value;
    }

private:
    std::optional<T> _value;
    ContentStamp _stamp;
};

}  // namespace engine::assets
