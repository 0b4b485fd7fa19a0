#include <gtest/gtest.h>

#include "playlist/list_commands.h"
#include "practice/nudging.h"
#include "practice/practice_passes.h"
#include "support/program_fixture.h"

namespace zuk {
namespace {

struct Practice : ::testing::Test {
    test::ProgramFixture f;
    RemoteWindow& r() { return f.program->Remote; }
    PracticeWindow& w() { return f.program->Practice; }
    void SetUp() override {
        f.start();
        f.player.length = 60;
        f.player.state = PlayState::Playing;
    }
};

// "[" at 2 s and "]" at 4 s on a playing file: the loop of 2 to 4 starts at once. "\" then
// lets the file play on from where it is.
TEST_F(Practice, SectionKeysMarkLoopAndClear) {
    f.player.position = 2.004;
    w().TakeStart.click();
    f.player.position = 4.0;
    w().TakeEnd.click();
    EXPECT_EQ(r().Text1.text(), "2.00");
    EXPECT_EQ(r().Text2.text(), "4.00");
    EXPECT_TRUE(r().Check1.ticked());
    EXPECT_TRUE(r().Check2.ticked());
    EXPECT_DOUBLE_EQ(f.player.position, 2.0);
    f.clock.advance(10);
    EXPECT_EQ(f.player.section, (Section{2, 4, Section::AtEnd::Loop}));

    f.player.position = 3.1;
    f.player.log.clear();
    w().Clear.click();
    EXPECT_EQ(r().Text1.text(), "0");
    EXPECT_EQ(r().Text2.text(), "0");
    EXPECT_FALSE(r().Check1.ticked());
    EXPECT_EQ(f.player.section, std::nullopt);
    EXPECT_TRUE(f.player.calls("setCurrentPosition").empty());
    EXPECT_FALSE(r().Timer1.enabled());
}

// With section play already on, "]" only takes the end (and restarts the section, as
// "ここまで" does): a once-through section stays once-through.
TEST_F(Practice, EndKeyLeavesARunningSectionAsItIs) {
    r().Text1.setText("1");
    r().Check1.setValue(1);
    f.player.position = 9.5;
    w().TakeEnd.click();
    EXPECT_EQ(r().Text2.text(), "9.50");
    EXPECT_FALSE(r().Check2.ticked());
    EXPECT_DOUBLE_EQ(f.player.position, 1.0);
}

// The bounds as they are typed mark both seek bars: the list window's (whole seconds) and the
// player's own.
TEST_F(Practice, BoundsAreMarkedOnTheSeekBars) {
    struct Case {
        const char* start;
        const char* end;
        std::vector<double> marks;
    } cases[] = {{"2", "4.5", {2, 4.5}}, {"0", "4", {4}},    {"3", "0", {3}},
                 {"5", "4", {5}},        {"1.2.3", "4", {}}, {"0", "0", {}}};
    for (const Case& c : cases) {
        r().Text1.setText(c.start);
        r().Text2.setText(c.end);
        EXPECT_EQ(f.list().Slider1.marks(), c.marks) << c.start << " " << c.end;
        EXPECT_EQ(f.player.marks, c.marks) << c.start << " " << c.end;
    }
    f.player.position = 7;
    w().TakeStart.click();
    EXPECT_EQ(f.player.marks, std::vector<double>{7});
}

TEST(NudgedBound, MovesByHundredthsWithinTheMedia) {
    struct Case {
        const char* text;
        int hundredths;
        double length;
        const char* nudged;
    } cases[] = {{"2.00", 1, 60, "2.01"},   {"2", -10, 60, "1.90"},     {"2.1", 100, 60, "3.10"},
                 {"0.05", -10, 60, "0.00"}, {"59.95", 10, 60, "60.00"}, {"59.95", 10, 0, "60.05"},
                 {"1.2.3", 1, 60, "1.2.3"}, {"0.29", 1, 60, "0.30"}};
    for (const Case& c : cases)
        EXPECT_EQ(NudgedBound(c.text, c.hundredths, c.length), c.nudged) << c.text << c.hundredths;
    // A hundred small steps land where one large one does.
    std::string text = "1.00";
    for (int i = 0; i < 100; ++i) text = NudgedBound(text, 1, 60);
    EXPECT_EQ(text, "2.00");
}

// A nudged bound reaches the player at once, not at the timer's next tick.
TEST_F(Practice, NudgingMovesTheRunningSectionAtOnce) {
    r().Text1.setText("2.00");
    r().Text2.setText("4.00");
    r().Check1.setValue(1);
    f.player.position = 3;
    f.clock.advance(10);
    w().nudge(PracticeWindow::Bound::End, -100);
    EXPECT_EQ(r().Text2.text(), "3.00");
    EXPECT_EQ(f.player.section, (Section{2, 3, Section::AtEnd::Hold}));
    w().nudge(PracticeWindow::Bound::Start, 10);
    EXPECT_EQ(r().Text1.text(), "2.10");
    EXPECT_EQ(f.player.section, (Section{2.1, 3, Section::AtEnd::Hold}));
}

// Repeated with a count: every pass holds at the end mark and the tick sends it back, until
// the last one, which stops and moves the list on as a single pass does.
TEST_F(Practice, CountedPassesThenTheListMovesOn) {
    f.list().List1.addMany({"/m/a.avi", "/m/b.avi"});
    ListRefresh(*f.program);
    f.main().Check1.setValue(1);
    r().Text1.setText("5");
    r().Text2.setText("12");
    r().Check2.setValue(1);
    w().Count.setText("3");
    r().Check1.setValue(1);
    f.clock.advance(10);
    EXPECT_EQ(f.player.section, (Section{5, 12, Section::AtEnd::Pass}));
    EXPECT_EQ(w().Pass.caption(), "1/3");
    for (const char* next : {"2/3", "3/3"}) {
        f.player.position = 12;
        f.player.held = true;
        f.clock.advance(10);
        EXPECT_DOUBLE_EQ(f.player.position, 5);
        EXPECT_EQ(f.player.state, PlayState::Playing);
        EXPECT_EQ(w().Pass.caption(), next);
    }
    f.player.position = 12;
    f.player.held = true;
    f.player.log.clear();
    f.clock.advance(10);
    EXPECT_EQ(f.player.calls("stop").size(), 1u);
    EXPECT_EQ(w().Pass.caption(), "");
    EXPECT_EQ(f.main().Text2.text(), "2");  // the list moves on

    // Blank is endless: the player loops by itself, as before.
    w().Count.setText("");
    f.clock.advance(10);
    EXPECT_EQ(f.player.section->atEnd, Section::AtEnd::Loop);
    EXPECT_EQ(w().Pass.caption(), "");
}

// Turning section play off forgets the passes; a count typed during the practice shows at once.
TEST_F(Practice, PassesStartOverWhenSectionPlayTurnsOff) {
    r().Text1.setText("5");
    r().Text2.setText("12");
    r().Check2.setValue(1);
    w().Count.setText("4");
    r().Check1.setValue(1);
    f.clock.advance(10);
    f.player.position = 12;
    f.player.held = true;
    f.clock.advance(10);
    EXPECT_EQ(w().Pass.caption(), "2/4");
    w().Count.setText("6");
    EXPECT_EQ(w().Pass.caption(), "2/6");
    EXPECT_FALSE(w().Count.acceptsKey(U'.'));
    r().Check1.setValue(0);
    EXPECT_EQ(w().Pass.caption(), "");
    r().Check1.setValue(1);
    f.clock.advance(10);
    EXPECT_EQ(w().Pass.caption(), "1/6");
}

// A rest between passes: the player goes back to the start and waits there, paused, until
// the rest is over; one stopped during the rest stays stopped.
TEST_F(Practice, RestWaitsAtTheStartBeforeTheNextPass) {
    r().Text1.setText("5");
    r().Text2.setText("12");
    r().Check2.setValue(1);
    w().Rest.setText("1.5");
    r().Check1.setValue(1);
    f.clock.advance(10);
    EXPECT_EQ(f.player.section, (Section{5, 12, Section::AtEnd::Pass}));  // endless, with rests
    EXPECT_EQ(w().Pass.caption(), "1/∞");
    for (const bool userStops : {false, true}) {
        f.player.position = 12;
        f.player.held = true;
        f.clock.advance(10);
        EXPECT_DOUBLE_EQ(f.player.position, 5);
        EXPECT_EQ(f.player.state, PlayState::Paused);
        f.player.log.clear();
        f.clock.advance(1490);  // the rest counts from the hold, 5 ms before the tick
        EXPECT_TRUE(f.player.calls("play").empty());
        if (userStops) f.player.stop();
        f.clock.advance(10);
        EXPECT_EQ(f.player.calls("play").size(), userStops ? 0u : 1u) << userStops;
        f.clock.advance(3000);
        EXPECT_EQ(f.player.calls("play").size(), userStops ? 0u : 1u) << userStops;
    }
    EXPECT_FALSE(w().Rest.acceptsKey(U'a'));
}

// The rest's box in seconds, taken in tenths from 0 to 10.
TEST(RestLength, TenthsOfASecondUpToTen) {
    test::ProgramFixture f;
    PracticeWindow& w = f.program->Practice;
    struct Case {
        const char* text;
        int ms;
    } cases[] = {{"0", 0},      {"0.04", 0},   {"0.25", 300}, {"2", 2000},
                 {"10", 10000}, {"99", 10000}, {"1.2.3", 0}};
    for (const Case& c : cases) {
        w.Rest.setText(c.text);
        w.RestTimer.stop();
        NextPass(*f.program, Section{1, 2});
        // Counted from the hold, which the section timer finds 5 ms late on average.
        EXPECT_EQ(w.RestTimer.enabled() ? w.RestTimer.interval() + 5 : 0, c.ms) << c.text;
    }
}

TEST(SpeedTrainer, EachPassAStepFasterUpToTheTop) {
    test::ProgramFixture f;
    PracticeWindow& w = f.program->Practice;
    struct Case {
        const char* first;
        const char* step;
        const char* top;
        std::vector<int> tenths;  // passes 1 to 4
    } cases[] = {{"0.5", "0.2", "0.9", {5, 7, 9, 9}},
                 {"1", "0", "2", {10, 10, 10, 10}},
                 {"0.1", "0.1", "9", {2, 3, 4, 5}},
                 {"1.5", "0.5", "1", {15, 15, 15, 15}},
                 {"x", "0.3", "", {10, 13, 16, 19}}};
    for (const Case& c : cases) {
        w.FirstSpeed.setText(c.first);
        w.SpeedStep.setText(c.step);
        w.TopSpeed.setText(c.top);
        std::vector<int> tenths;
        for (int pass = 1; pass <= 4; ++pass) tenths.push_back(TrainerTenths(w, pass));
        EXPECT_EQ(tenths, c.tenths) << c.first << " " << c.step << " " << c.top;
    }
}

// After the last pass the player stops at the end mark and the trainer's last speed stays; the
// count starts over, at the first speed, when the section plays again.
TEST_F(Practice, TheLastSpeedStaysUntilTheSectionPlaysAgain) {
    r().Text1.setText("5");
    r().Text2.setText("12");
    r().Check2.setValue(1);
    w().Count.setText("2");
    w().FirstSpeed.setText("0.6");
    w().SpeedStep.setText("0.2");
    w().TrainerOn.setValue(1);
    r().Check1.setValue(1);
    f.clock.advance(10);
    for (int pass = 0; pass < 2; ++pass) {
        f.player.position = 12;
        f.player.held = true;
        f.clock.advance(10);
    }
    EXPECT_EQ(f.player.state, PlayState::Stopped);
    f.clock.advance(100);
    EXPECT_EQ(f.main().Label3.caption(), "0.8");
    EXPECT_EQ(w().Pass.caption(), "");
    f.player.play();
    f.clock.advance(10);
    EXPECT_EQ(f.main().Label3.caption(), "0.6");
    EXPECT_EQ(w().Pass.caption(), "1/2");
}

// The trainer sets each pass's speed through the speed slider before the pass plays; its
// label follows.
TEST_F(Practice, TrainerMovesTheSpeedSliderEachPass) {
    r().Text1.setText("5");
    r().Text2.setText("12");
    r().Check2.setValue(1);
    w().FirstSpeed.setText("0.6");
    w().SpeedStep.setText("0.2");
    w().TrainerOn.setValue(1);
    r().Check1.setValue(1);
    f.clock.advance(10);
    EXPECT_EQ(f.player.section->atEnd, Section::AtEnd::Pass);
    EXPECT_EQ(f.main().Slider1.value(), 6);
    EXPECT_DOUBLE_EQ(f.player.rate, 0.6);
    for (const char* label : {"0.8", "1"}) {
        f.player.position = 12;
        f.player.held = true;
        f.clock.advance(10);
        EXPECT_EQ(f.main().Label3.caption(), label);
    }
    EXPECT_DOUBLE_EQ(f.player.rate, 1.0);
}

TEST_F(Practice, MenuShowsTheWindowAndClosingHidesIt) {
    MenuItem& item = f.main().mnuSetPractice;
    EXPECT_EQ(f.main().mnuSet.items().back(), &item);
    item.click();
    EXPECT_TRUE(w().visible());
    EXPECT_FALSE(w().requestClose());
    EXPECT_FALSE(w().visible());
    EXPECT_FALSE(item.checked());
    item.click();
    EXPECT_TRUE(w().visible());
    f.main().requestClose();  // the program's end closes it for good
    EXPECT_TRUE(w().closed());
}

}  // namespace
}  // namespace zuk
