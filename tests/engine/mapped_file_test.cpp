/*
 * Maps temporary files and compares the mapped bytes with what was written, then follows the
 * mapping through deletion of the file, release of its pages, a move and a reset. A path that
 * cannot be mapped gives an empty object with a null pointer.
 */
#include "engine/mapped_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using engine::MappedFile;

TEST(MappedFile, MapsAWholeFileAndMovesIt) {
    const auto path = std::filesystem::temp_directory_path() / "casebook_mapped_file_test.bin";
    std::string bytes(100000, '\0');
    // 7 is odd, so the low byte takes all 256 values, zero included; comparisons therefore pass an
    // explicit size.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is mapped.
    std::ofstream(path, std::ios::binary) << bytes;

    MappedFile file(path.string());
    ASSERT_EQ(file.Size(), bytes.size());
    EXPECT_TRUE(file.IsMapped());
    EXPECT_EQ(std::string(file.Data(), file.Size()), bytes);
    std::filesystem::remove(path);
    EXPECT_EQ(file.Data()[99999], bytes[99999]) << "the mapping outlives the file's name";
    file.DropResidentPages();
    EXPECT_EQ(std::string(file.Data(), file.Size()), bytes) << "pages let go are read again";

    MappedFile moved = std::move(file);
    EXPECT_TRUE(file.Empty());
    EXPECT_EQ(moved.Size(), bytes.size());
    moved.Reset();
    EXPECT_TRUE(moved.Empty());
    EXPECT_EQ(moved.Data(), nullptr);
}

TEST(MappedFile, MissingEmptyOrNoFileIsEmpty) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto empty = dir / "casebook_mapped_file_empty.bin";
    std::ofstream(empty).close();
    // The last path is the directory itself, which exists but has no contents to map.
    for (const auto& path : {dir / "casebook_no_such_file.bin", empty, dir}) {
        MappedFile file(path.string());
        EXPECT_TRUE(file.Empty()) << path;
        EXPECT_EQ(file.Data(), nullptr) << path;
    }
    std::filesystem::remove(empty);
}
