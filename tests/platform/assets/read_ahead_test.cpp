/*
 * Checks that files read and parsed ahead are handed over at most once, and that a file with no
 * result to give comes back empty, for the caller to read. The fixture writes small files into a
 * folder of its own, readNumber turns each into an int and counts its calls, and the first test
 * waits on that count before it takes anything. The last test compares documents loaded after a
 * read-ahead with the same documents parsed in place.
 */
#include "platform/assets/internal/FileReadAhead.h"
#include "platform/assets/loading.h"
#include "support/testing.h"

#include <atomic>
#include <filesystem>
#include <fstream>

namespace Torvane {
namespace {

namespace fs = std::filesystem;

using NumberReadAhead = FileReadAhead<int>;

std::atomic<int> filesParsed = 0;

int readNumber(const NumberReadAhead::File& file, const std::string& bytes)
{
    // Counted on entry, before the throw, so that the damaged file counts as begun too.
    ++filesParsed;
    if (bytes == "boom") throw std::runtime_error(file.assetPath + " is damaged");
    return std::stoi(bytes);
}

class ReadAheadFiles : public testing::Test {
protected:
    ReadAheadFiles() { fs::create_directories(folder_); }
    ~ReadAheadFiles() override { fs::remove_all(folder_); }

    NumberReadAhead::File write(const std::string& name, const std::string& text) const
    {
        std::ofstream(folder_ / name) << text;
        return {name, folder_ / name};
    }

    NumberReadAhead::File missing(const std::string& name) const { return {name, folder_ / name}; }

private:
    // The process id keeps test programs that run at the same time out of each other's folder,
    // which the destructor removes whole.
    fs::path folder_ = fs::temp_directory_path() / fmt::format("read_ahead_{}", ::getpid());
};

TEST_F(ReadAheadFiles, HandOverWhatEachGaveOnceAndLeaveTheRestToTheCaller)
{
    NumberReadAhead readAhead(readNumber);
    std::vector<NumberReadAhead::File> files{write("one", "1"), write("damaged", "boom"), missing("gone")};
    for (int number = 2; number < 50; ++number) files.push_back(write(std::to_string(number), std::to_string(number)));
    filesParsed = 0;
    readAhead.start(files, 3);

    // Until each is begun, taking a file leaves it to the caller; wait for them, as a slow scene build would.
    const auto started = std::chrono::steady_clock::now();
    // Of the 51 files "gone" cannot be read and never reaches readNumber, so the wait ends at 50,
    // or after 20 seconds rather than hanging.
    while (filesParsed < int(files.size()) - 1 && std::chrono::steady_clock::now() - started < 20s)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(readAhead.take("one"), 1);
    EXPECT_EQ(readAhead.take("one"), std::nullopt);
    // What the parser threw comes out of take, on the caller's thread, and only once.
    EXPECT_THAT([&] { readAhead.take("damaged"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("damaged is damaged")));
    EXPECT_EQ(readAhead.take("damaged"), std::nullopt);
    EXPECT_EQ(readAhead.take("gone"), std::nullopt);
    EXPECT_EQ(readAhead.take("never named"), std::nullopt);

    for (int number = 2; number < 50; ++number) EXPECT_EQ(readAhead.take(std::to_string(number)), number);
}

TEST_F(ReadAheadFiles, WithoutThreadsLeaveEveryFileToTheCaller)
{
    NumberReadAhead readAhead(readNumber);
    readAhead.start({write("one", "1")}, 0);
    EXPECT_EQ(readAhead.take("one"), std::nullopt);
}

TEST(AssetFiles, DocumentsReadAheadAreThoseReadInPlace)
{
    TestWorld world;
    Assets::readAhead();
    for (const auto& [path, location] : Assets::listOnDisk("templates/vehicles", {".yaml"})) {
        // The label must be the one that load gives, since where() is compared below.
        const YamlNode inPlace = YamlNode::parse(Assets::readFile(path), fmt::format("assets/{}", path));
        const YamlNode& loaded = YamlNode::load(path);
        EXPECT_EQ(loaded.fingerprint(), inPlace.fingerprint()) << path;
        EXPECT_EQ(loaded.where(), inPlace.where()) << path;
    }
}

}
}
