#include "practice/routine.h"

#include <gtest/gtest.h>

#include <string>

#include "controls/number_text.h"
#include "playback/open_media.h"
#include "playlist/list_commands.h"
#include "support/program_fixture.h"
#include "support/temp_dir.h"

namespace zuk {
namespace {

struct Routine : ::testing::Test {
    test::TempDir media;
    test::ProgramFixture f;
    std::string a = media.write("a.avi", "lesson one");
    KeptSectionsFrame& k() { return f.program->Practice.Kept; }
    PracticeWindow& w() { return f.program->Practice; }
    RemoteWindow& r() { return f.program->Remote; }

    void SetUp() override {
        f.start();
        f.list().List1.addMany({a, media.write("b.avi", "lesson two")});
        ListRefresh(*f.program);
        f.main().Check1.setValue(1);
        f.main().Text2.setText("1");
        OpenMedia(*f.program, a);
        f.player.advance();
        f.player.length = 60;
    }
    // Keeps a section with its count, rest, speed (tenths) and trainer's first speed ("" off).
    void keep(const char* start, const char* end, const char* count, const char* rest, int speed,
              const char* trainerFirst = "") {
        r().Text1.setText(start);
        r().Text2.setText(end);
        w().Count.setText(count);
        w().Rest.setText(rest);
        f.main().Slider1.setValue(speed);
        w().TrainerOn.setValue(*trainerFirst ? 1 : 0);
        if (*trainerFirst) w().FirstSpeed.setText(trainerFirst);
        k().Add.click();
    }
    // The player reaches the end mark of the section under way and holds there; the section
    // timer notices, and any rest passes.
    void endPass() {
        f.player.position = LeadingNumber(r().Text2.text());
        f.player.held = true;
        f.clock.advance(10);
    }
};

// The sections in their order, each with its own count (one pass when it has none), rest and
// speed; one that lies beyond the end of the media is passed over; after the last one the list
// moves on as after a counted section.
TEST_F(Routine, PlaysTheSectionsInOrderThenTheListMovesOn) {
    keep("5", "12", "2", "0", 8);
    keep("20", "25", "", "1", 12);
    keep("70", "80", "3", "0", 10);  // beyond the media's 60 s
    keep("30", "31", "1", "0", 10, "0.6");
    w().Count.setText("9");  // the window's own values do not count
    f.main().Slider1.setValue(10);
    f.player.stop();

    k().Routine.setValue(1);
    EXPECT_EQ(f.player.state, PlayState::Playing);
    EXPECT_TRUE(r().Check1.ticked());
    EXPECT_TRUE(r().Check2.ticked());
    f.clock.advance(10);
    const struct {
        double start;
        const char* pass;
        int speed;
        const char* step;
        bool rests;   // the pass starts after a rest, the player paused meanwhile
        int current;  // the list's current entry
    } passes[] = {{5, "1/2", 8, "区間 1/4", false, 0},
                  {5, "2/2", 8, "区間 1/4", false, 0},
                  {20, "1/1", 12, "区間 2/4", true, 1},
                  {30, "1/1", 6, "区間 4/4", false, 3}};
    for (const auto& pass : passes) {
        EXPECT_DOUBLE_EQ(f.player.position, pass.start) << pass.pass << " of " << pass.step;
        EXPECT_EQ(f.player.section->start, pass.start) << pass.step;
        EXPECT_EQ(w().Pass.caption(), pass.pass) << pass.step;
        EXPECT_EQ(f.main().Slider1.value(), pass.speed) << pass.step;
        EXPECT_EQ(k().RoutineStep.caption(), pass.step);
        EXPECT_EQ(k().List.currentIndex(), pass.current) << pass.step;
        EXPECT_EQ(f.player.state, pass.rests ? PlayState::Paused : PlayState::Playing) << pass.step;
        f.clock.advance(1000);
        EXPECT_EQ(f.player.state, PlayState::Playing) << pass.step;
        endPass();
    }
    EXPECT_FALSE(k().Routine.ticked());
    EXPECT_EQ(k().RoutineStep.caption(), "");
    EXPECT_EQ(f.main().Text2.text(), "2");  // the list moves on
}

// The routine ends when it is unticked, when a section is picked by hand, and when the list of
// sections changes under it; the section under way then goes on as any other.
TEST_F(Routine, EndsWhenTheLearnerTakesOver) {
    keep("5", "12", "", "0", 10);
    keep("20", "25", "", "0", 10);
    const struct {
        const char* what;
        std::function<void()> act;
    } ways[] = {
        {"unticked", [this] { k().Routine.setValue(0); }},
        {"picked",
         [this] {
             k().List.setCurrentIndex(1);
             k().List.doubleClick();
         }},
        {"moved", [this] { k().Down.click(); }},
    };
    for (const auto& way : ways) {
        k().Routine.setValue(1);
        f.clock.advance(10);
        way.act();
        EXPECT_FALSE(k().Routine.ticked()) << way.what;
        EXPECT_EQ(k().RoutineStep.caption(), "") << way.what;
        // Blank counts are endless again: the player loops by itself.
        f.clock.advance(10);
        EXPECT_EQ(f.player.section->atEnd, Section::AtEnd::Loop) << way.what;
    }
}

// Without sections there is no routine to start.
TEST_F(Routine, NeedsSections) {
    EXPECT_FALSE(k().Routine.enabled());
    k().Routine.setValue(1);
    EXPECT_FALSE(k().Routine.ticked());
    EXPECT_FALSE(RoutineRuns(*f.program));
}

}  // namespace
}  // namespace zuk
