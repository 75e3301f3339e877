/*
 * Wraps std::filesystem and the file streams for tools, with an optional log line per operation.
 * Writing goes through OpenForWrite, whose streams throw when they cannot be opened; reading turns
 * a failed open into a filesystem_error. The two existence tests log after their check, since the
 * line carries the result. Some functions pass over a missing path while their logging
 * counterparts throw, so the two sets are not interchangeable.
 */
#include "hub/foundation/asset_util.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/log.h"

namespace fs = std::filesystem;

namespace game::AssetUtil {

bool enableLog = true;

namespace {
template <class... A>
void AssetUtilLog(fmt::format_string<A...> format, A&&... args) {
    // The message is built only while logging is on, though the arguments are evaluated either
    // way.
    if (enableLog) engine::log::Info(fmt::format(format, std::forward<A>(args)...));
}

// Matches the whole name, with case, one byte at a time. A '*' first tries to stand for nothing,
// then swallows one character and tries again: for "a.txt" and "*.txt", ".txt" fails against
// "a.txt", 'a' is dropped, and ".txt" then matches.
bool WildcardMatch(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*')
        return WildcardMatch(name, pattern.substr(1)) || (!name.empty() && WildcardMatch(name.substr(1), pattern));
    // Must follow the '*' case, since a trailing '*' also matches an empty rest.
    if (name.empty()) return false;
    return (pattern[0] == '?' || pattern[0] == name[0]) && WildcardMatch(name.substr(1), pattern.substr(1));
}

std::ofstream OpenForWrite(const std::string& path, bool binary) {
    std::ofstream out;
    // Set before the open, so that a failed open throws as well.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    out.open(path, binary ? std::ios::binary | std::ios::trunc : std::ios::trunc);
    return out;
}
}  // namespace

void CreateDirectory(const std::string& target) {
    if (!fs::exists(target)) fs::create_directories(target);
}
void DeleteDirectory(const std::string& target) {
    // DirectoryDelete throws on a missing folder; this test turns that case into no work.
    if (fs::exists(target)) DirectoryDelete(target, true);
}
void WriteFile(const std::vector<uint8_t>& data, const std::string& fullFileName) {
    auto out = OpenForWrite(fullFileName, true);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}
void DeleteFile(const std::string& fullFileName) {
    if (fs::exists(fullFileName)) fs::remove(fullFileName);
}

void DirectoryDelete(const std::string& path, bool recursive) {
    AssetUtilLog("AssetUtil Delete directory {}", path);
    if (recursive) {
        // remove_all reports no error for a missing path, so the exception has to be raised here.
        if (!fs::exists(path))
            throw fs::filesystem_error("no such directory", path,
                                       std::make_error_code(std::errc::no_such_file_or_directory));
        fs::remove_all(path);
    } else {
        // Removes an empty folder only; one with content makes this throw.
        fs::remove(path);
    }
}
bool DirectoryExists(const std::string& path) {
    const bool exists = fs::is_directory(path);
    AssetUtilLog("AssetUtil Directory exists {} val {}", path, exists ? "True" : "False");
    return exists;
}
std::vector<std::string> DirectoryGetFiles(const std::string& path) {
    AssetUtilLog("AssetUtil Get files directory {}", path);
    std::vector<std::string> files;
    // Lists one level and does not enter subfolders.
    for (auto& entry : fs::directory_iterator(path))
        if (entry.is_regular_file()) files.push_back(entry.path().string());
    // Directory iteration has no fixed order; sorting gives the same list on each run.
    std::sort(files.begin(), files.end());
    return files;
}
std::vector<std::string> DirectoryGetFiles(const std::string& path, const std::string& pattern) {
    AssetUtilLog("AssetUtil Get files directory {} pattern {}", path, pattern);
    std::vector<std::string> files;
    // The pattern sees the file name alone, so "b*" finds "a/b.txt", but the result holds the
    // path.
    for (auto& entry : fs::directory_iterator(path))
        if (entry.is_regular_file() && WildcardMatch(entry.path().filename().string(), pattern))
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}
void DirectoryCreate(const std::string& path) {
    AssetUtilLog("AssetUtil Create directory {}", path);
    fs::create_directories(path);
}
bool FileExists(const std::string& path) {
    // A folder of that name gives false.
    const bool exists = fs::is_regular_file(path);
    AssetUtilLog("AssetUtil File Exists {} val {}", path, exists ? "True" : "False");
    return exists;
}
void FileCreate(const std::string& path) {
    AssetUtilLog("AssetUtil File Create {}", path);
    // The temporary stream closes at the end of the statement, leaving an empty file. An existing
    // file loses its content.
    OpenForWrite(path, true);
}
void FileWriteText(const std::string& path, const std::string& text) {
    AssetUtilLog("AssetUtil Write text to {}", path);
    // Opened in text mode, so on Windows each "\n" is stored as "\r\n".
    OpenForWrite(path, false) << text;
}
std::string FileReadText(const std::string& path) {
    AssetUtilLog("AssetUtil Read text from {}", path);
    std::ifstream in;
    // Failbit is left out on purpose of the error below: with it, a failed open would throw from
    // `open` and never reach the filesystem_error.
    in.exceptions(std::ios::badbit);
    in.open(path, std::ios::binary);
    if (!in)
        throw fs::filesystem_error("cannot open file", path,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    return std::string(std::istreambuf_iterator<char>(in), {});
}
void FileWriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    AssetUtilLog("AssetUtil Write bytes to {}", path);
    WriteFile(bytes, path);
}
std::vector<uint8_t> FileReadBytes(const std::string& path) {
    AssetUtilLog("AssetUtil Read bytes from {}", path);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw fs::filesystem_error("cannot open file", path,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
void FileDelete(const std::string& path) {
    AssetUtilLog("AssetUtil Deleting file {}", path);
    // A false result means nothing was there, which counts as an error here, unlike in DeleteFile.
    if (!fs::remove(path))
        throw fs::filesystem_error("no such file", path, std::make_error_code(std::errc::no_such_file_or_directory));
}
void FileMove(const std::string& source, const std::string& target) {
    AssetUtilLog("AssetUtil Moving file from {} to {}", source, target);
    // An existing target file is replaced. A rename cannot cross file systems; that throws.
    fs::rename(source, target);
}

}  // namespace game::AssetUtil
