#pragma once
// File and folder operations for developer tools, each logging what it does.
// Nothing in the game uses them (saves go through the engine's file system).
// They work on real paths and do not catch errors: a missing file or a
// refused access throws std::filesystem::filesystem_error (or std::ios_base
// failure), after the log line.
#include <cstdint>
#include <string>
#include <vector>

namespace game::AssetUtil {

/// While on (the default), every logging operation writes its line.
extern bool enableLog;

// Quiet operations.
void CreateDirectory(const std::string& target);
/// Deletes the folder and its content when it exists (logs through DirectoryDelete).
void DeleteDirectory(const std::string& target);
void WriteFile(const std::vector<uint8_t>& data, const std::string& fullFileName);
void DeleteFile(const std::string& fullFileName);

// Operations that log first ("AssetUtil ...").
void DirectoryDelete(const std::string& path, bool recursive);
bool DirectoryExists(const std::string& path);
std::vector<std::string> DirectoryGetFiles(const std::string& path);
/// Files whose names match a pattern of '*' and '?' wildcards.
std::vector<std::string> DirectoryGetFiles(const std::string& path, const std::string& pattern);
void DirectoryCreate(const std::string& path);
bool FileExists(const std::string& path);
void FileCreate(const std::string& path);
void FileWriteText(const std::string& path, const std::string& text);
std::string FileReadText(const std::string& path);
void FileWriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> FileReadBytes(const std::string& path);
void FileDelete(const std::string& path);
void FileMove(const std::string& source, const std::string& target);

}  // namespace game::AssetUtil
