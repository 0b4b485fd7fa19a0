#include "practice/subtitle_lines.h"

#include <gtest/gtest.h>

#include <functional>

#include "playback/open_media.h"
#include "practice/practice_passes.h"
#include "practice/practice_settings.h"
#include "support/program_fixture.h"

namespace zuk {
namespace {

struct SubtitleLines : ::testing::Test {
    test::ProgramFixture f;
    RemoteWindow& r() { return f.program->Remote; }
    PracticeWindow& w() { return f.program->Practice; }
    void SetUp() override {
        f.start();
        f.player.length = 60;
        f.player.state = PlayState::Playing;
        f.player.lines = {{1.0, 2.5, "one"}, {4.1, 5.555, "two\nlines"}, {7.0, 8.5, "three"}};
    }
};

// Ctrl+Right, ";", then Ctrl+Right and ";" again while the line loops: each line in turn is
// the section, its bounds on hundredths that hold all of it. A jump stops section play, which
// would pull the player back into the section at once.
TEST_F(SubtitleLines, KeysStepThroughTheLinesAndLoopEach) {
    f.player.position = 0.5;
    w().NextLine.click();
    EXPECT_DOUBLE_EQ(f.player.position, 1.0);
    EXPECT_FALSE(r().Check1.ticked());
    f.player.position = 1.2;
    w().TakeLine.click();
    EXPECT_EQ(r().Text1.text(), "1.00");
    EXPECT_EQ(r().Text2.text(), "2.50");
    EXPECT_TRUE(r().Check1.ticked());
    EXPECT_TRUE(r().Check2.ticked());
    EXPECT_DOUBLE_EQ(f.player.position, 1.0);
    EXPECT_EQ(w().LineText.caption(), "one");
    f.clock.advance(10);
    EXPECT_EQ(f.player.section, (Section{1, 2.5, Section::AtEnd::Loop}));

    f.player.position = 2.2;
    w().NextLine.click();
    EXPECT_DOUBLE_EQ(f.player.position, 4.1);
    EXPECT_FALSE(r().Check1.ticked());
    EXPECT_EQ(f.player.section, std::nullopt);
    w().TakeLine.click();
    EXPECT_EQ(r().Text1.text(), "4.10");
    EXPECT_EQ(r().Text2.text(), "5.56");
    EXPECT_EQ(w().LineText.caption(), "two lines");
    f.clock.advance(10);
    EXPECT_EQ(f.player.section, (Section{4.1, 5.56, Section::AtEnd::Loop}));

    f.player.position = 4.3;
    w().PreviousLine.click();
    EXPECT_DOUBLE_EQ(f.player.position, 1.0);
}

// The line's text shows while the section is that line: a bound typed or nudged, a clear, or
// another file takes it away; a box greyed and back does not.
TEST_F(SubtitleLines, TheLinesTextGoesWithItsSection) {
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"start typed", [&] { r().Text1.setText("1.01"); }},
        {"end nudged", [&] { w().nudge(PracticeWindow::Bound::End, 1); }},
        {"cleared", [&] { w().Clear.click(); }},
        {"another file", [&] { OpenMedia(*f.program, f.dir.file("next.avi")); }},
    };
    f.dir.write("next.avi", "");
    for (const auto& c : cases) {
        f.player.state = PlayState::Playing;
        f.player.position = 1.2;
        w().TakeLine.click();
        ASSERT_EQ(w().LineText.caption(), "one") << c.name;
        r().Text1.setEnabled(false);
        r().Text1.setEnabled(true);
        EXPECT_EQ(w().LineText.caption(), "one") << c.name;
        c.change();
        EXPECT_EQ(w().LineText.caption(), "") << c.name;
    }
}

// Where there is no line to take or to go to, the keys leave the running section, the bounds
// and the position as they are.
TEST_F(SubtitleLines, WithoutALineTheKeysLeaveEverythingAsItIs) {
    r().Text1.setText("20");
    r().Text2.setText("30");
    r().Check1.setValue(1);
    f.clock.advance(10);
    const struct {
        const char* name;
        std::vector<SubtitleLine> lines;
        double at;
        int state;
    } cases[] = {
        {"a file without subtitles", {}, 25, PlayState::Playing},
        {"before the first line and after the last", {{1.0, 2.5, "one"}}, 0.5, PlayState::Playing},
        {"a line without an end", {{24.0, std::nullopt, "?"}}, 25, PlayState::Playing},
        {"nothing open", {{24.0, 26.0, "x"}}, 25, PlayState::Closed},
    };
    for (const auto& c : cases) {
        f.player.lines = c.lines;
        f.player.position = c.at;
        f.player.state = c.state;
        f.player.log.clear();
        w().TakeLine.click();
        w().PreviousLine.click();
        if (c.at > 2) w().NextLine.click();
        EXPECT_EQ(f.player.calls("setCurrentPosition"), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(r().Text1.text(), "20") << c.name;
        EXPECT_EQ(r().Text2.text(), "30") << c.name;
        EXPECT_TRUE(r().Check1.ticked()) << c.name;
        EXPECT_EQ(w().LineText.caption(), "") << c.name;
    }
}

// Ticked, the rest after each pass lasts as long as the pass played: the section's length at
// the speed it was heard at, the trainer's next speed notwithstanding.
TEST_F(SubtitleLines, TheRestCanLastAsLongAsThePass) {
    w().RestAsLong.setValue(1);
    EXPECT_TRUE(PracticeRunsPasses(*f.program));
    const Section line{4.1, 5.6};
    const struct {
        int slider;  // tenths
        bool trainer;
        int ms;
    } cases[] = {{10, false, 1500}, {5, false, 3000}, {20, false, 750}, {10, true, 3000}};
    for (const auto& c : cases) {
        f.main().Slider1.setValue(c.slider);
        w().TrainerOn.setValue(c.trainer ? 1 : 0);
        w().FirstSpeed.setText("0.5");
        w().PassNumber = 0;
        NextPass(*f.program, line);
        if (c.trainer) {
            EXPECT_EQ(f.main().Slider1.value(), 5);  // the first pass is played at 0.5
            NextPass(*f.program, line);
        }
        // Counted from the hold, which the section timer finds 5 ms late on average.
        EXPECT_EQ(w().RestTimer.interval() + 5, c.ms) << c.slider << c.trainer;
        w().RestTimer.stop();
    }
}

// The box is kept in "zuk-practice.ini" while it is ticked; unticked, the file holds what it
// held before the box was there.
TEST(RestAsLongSetting, IsKeptOnlyWhileTicked) {
    std::string file;
    for (const bool ticked : {true, false}) {
        test::ProgramFixture f;
        f.dir.write(kPracticeSettingsFile, file);
        f.start();
        EXPECT_EQ(f.program->Practice.RestAsLong.ticked(), !ticked);
        f.program->Practice.RestAsLong.setValue(ticked ? 1 : 0);
        f.main().requestClose();
        file = f.dir.read(kPracticeSettingsFile);
        EXPECT_EQ(file.find("RestAsLong") != std::string::npos, ticked) << file;
        EXPECT_EQ(file.find("RestAsLong.Value=1\r\n") != std::string::npos, ticked) << file;
    }
}

}  // namespace
}  // namespace zuk
