// Odd media (tests/support/odd_media_corpus.sh makes it) through the whole program on the real
// engine, headless, each file in a program of its own: the status line settles, saying that
// the file played to its end or why it did not open.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstdio>
#include <sstream>

#include "program_on_engine.h"

namespace zuk::test {
namespace {

struct OddFile {
    std::string name;
    std::string expect;  // plays, empty or fails
};

// Makes the corpus in folder and gives its files as the script lists them.
std::vector<OddFile> MakeCorpus(const std::string& folder) {
    const std::string command =
        std::string("'") + ZUK_SOURCE_DIR + "/tests/support/odd_media_corpus.sh' '" + folder + "'";
    std::vector<OddFile> files;
    std::FILE* out = ::popen(command.c_str(), "r");
    if (!out) return files;
    std::string listing;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) listing.append(buffer, n);
    if (::pclose(out) != 0) ADD_FAILURE() << "the corpus was not made: " << command;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        const size_t tab = line.find('\t');
        if (tab != std::string::npos) files.push_back({line.substr(0, tab), line.substr(tab + 1)});
    }
    return files;
}

TEST(OddMedia, EachFilePlaysToItsEndOrTheStatusLineSaysWhyNot) {
    TempDir dir;
    const std::vector<OddFile> files = MakeCorpus(dir.path() + "odd media/");
    ASSERT_GT(files.size(), 20u);
    const std::string cannot = "開けません: ";
    for (const OddFile& file : files) {
        ProgramOnEngine p;
        const auto status = [&] {
            return p.h.player->findChild<QLabel*>("status")->text().toStdString();
        };
        p.playList({dir.path() + "odd media/" + file.name}, false);
        const bool settled = WaitFor(
            [&] { return status() == "停止" || status().starts_with("開けません"); }, 30000);
        ASSERT_TRUE(settled) << file.name << ": the status stayed [" << status() << "]";
        const double duration = p.h.player->duration();
        if (file.expect == "fails") {
            EXPECT_TRUE(status().starts_with(cannot) && status().size() > cannot.size())
                << file.name << ": [" << status() << "] says no reason";
        } else {
            EXPECT_EQ(status(), "停止") << file.name;
            EXPECT_EQ(p.h.player->currentPosition(), duration) << file.name;
            EXPECT_EQ(duration > 0, file.expect == "plays") << file.name << ": " << duration;
        }
        std::printf("%s: %s, %.2f s\n", file.name.c_str(), status().c_str(), duration);
    }
}

}  // namespace
}  // namespace zuk::test
