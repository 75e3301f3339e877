/*
 * Starts the game against broken or busy folders and checks its exit code and error text; a last
 * test checks the default folder paths. The failure tests share one helper, which catches stderr
 * around a whole Game lifetime and gives the text back for searching.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/startup.h"

namespace fs = std::filesystem;
using namespace casebook;

namespace {
struct TempDir {
    // The process id keeps test runs side by side apart. Tests in one process get the same path,
    // so the constructor empties it first.
    fs::path path = fs::temp_directory_path() / ("casebook_startup_" + std::to_string(::getpid()));
    TempDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

/// Starts a game that must fail, and gives the line it printed.
std::string StartFails(const Options& options) {
    testing::internal::CaptureStderr();
    std::optional<int> code;
    {
        // The inner scope destroys the game before stderr is read, so output from its destructor
        // counts too.
        Game game;
        code = game.Start(options, false);
    }
    std::string err = testing::internal::GetCapturedStderr();
    // No code means the game started; it then reads as 0 and fails the check.
    EXPECT_EQ(code.value_or(0), 1) << err;
    return err;
}
}  // namespace

TEST(Startup, BadFoldersGiveOneClearLine) {
    TempDir tmp;
    // A plain file stands where a parent folder is needed, so creating "file/data" must fail.
    std::ofstream(tmp.path / "file") << "x";
    Options o;
    o.dataDir = (tmp.path / "file" / "data").string();
    EXPECT_NE(StartFails(o).find("cannot create the data folder"), std::string::npos);

    o.dataDir = (tmp.path / "data").string();
    o.content = (tmp.path / "no-content").string();
    EXPECT_NE(StartFails(o).find("content folder"), std::string::npos);
}

TEST(Startup, ASecondCopyOnTheSameFolderIsRefused) {
    TempDir tmp;
    fs::create_directories(tmp.path / "data");
    int fd = ::open((tmp.path / "data" / "casebook.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // The lock belongs to this open of the file, so the game's own open conflicts with it even
    // inside one process.
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    Options o;
    o.dataDir = (tmp.path / "data").string();
    std::string err = StartFails(o);
    EXPECT_NE(err.find("another copy of the game"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    ::close(fd);
}

TEST(Startup, DataFolderDefaultsToXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied, because setenv may invalidate the pointer getenv gave.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(DefaultDataDir(), "/srv/data/casebook");
    ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored, as the standard says
    EXPECT_NE(DefaultDataDir().find(".local/share/casebook"), std::string::npos);
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(ContentCandidates().back(), CASEBOOK_TEST_CONTENT);
}
