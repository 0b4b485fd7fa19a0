#include <gtest/gtest.h>

#include "playlist/list_commands.h"
#include "remote/remote_commands.h"
#include "support/program_fixture.h"

namespace zuk {
namespace {

struct Remote : ::testing::Test {
    test::ProgramFixture f;
    RemoteWindow& r() { return f.program->Remote; }
    void SetUp() override {
        f.start();
        f.player.length = 60;
        f.player.state = PlayState::Playing;
    }
};

TEST_F(Remote, SkipsByTheCaptionButNeverBackToOrBeforeTheStart) {
    struct Case {
        double position;
        int button;
        double after;
    } cases[] = {{3.0, 4, 3.0}, {5.5, 4, 0.5}, {5.0, 4, 5.0}, {0, 0, 5.0},
                 {58, 3, 88},   {10, 7, 10},   {31, 7, 1}};
    for (const Case& c : cases) {
        f.player.position = c.position;
        r().Command1[c.button].click();
        EXPECT_DOUBLE_EQ(f.player.position, c.after)
            << c.position << " " << r().Command1[c.button].caption();
    }
}

TEST_F(Remote, CtrlClickChangesTheStepAsTyped) {
    f.dialogs.inputAnswers = {"2.5", "abc", "", "100000"};
    Button& ten = r().Command1[1];
    EXPECT_TRUE(ten.mouseDown({.ctrl = true}));
    ASSERT_EQ(f.dialogs.inputs.size(), 1u);
    EXPECT_EQ(f.dialogs.inputs[0].title, "Tavrin MediaPlayer - 早送り・巻戻しの設定");
    EXPECT_EQ(f.dialogs.inputs[0].prompt,
              "早送り・巻戻しの間隔を入力してください。(秒)\r\n"
              "(-32768から32767までで指定してください。負は巻戻しです。)");
    EXPECT_EQ(f.dialogs.inputs[0].defaultText, "10");
    EXPECT_EQ(ten.caption(), "2.5");
    f.player.position = 1;
    ten.click();
    EXPECT_DOUBLE_EQ(f.player.position, 3.5);

    ten.mouseDown({.ctrl = true});  // letters
    ten.mouseDown({.ctrl = true});  // Cancel
    EXPECT_EQ(ten.caption(), "2.5");
    EXPECT_FALSE(ten.mouseDown({.shift = true, .ctrl = true}));  // acts as a plain click
    EXPECT_FALSE(ten.mouseDown({}));
    EXPECT_EQ(f.dialogs.inputs.size(), 3u);
    ten.mouseDown({.ctrl = true});
    EXPECT_EQ(ten.caption(), "100000");
}

TEST_F(Remote, WindowKeepsWithinItsSizeLimit) {
    r().resize(4000, 4000);
    EXPECT_EQ(r().width(), 2895);
    EXPECT_EQ(r().height(), 2820);
    r().resize(2000, 1500);
    EXPECT_EQ(r().width(), 2000);
}

// A window manager's frame taller than the one the limit allowed for: the window, opened at
// its limit, grows to hold its bottom row, and the limit follows; a smaller frame changes
// nothing.
TEST_F(Remote, SizeLimitMakesRoomForTheFrame) {
    r().setFrame(60, 240);
    EXPECT_EQ(r().width(), 2895);
    EXPECT_EQ(r().height(), 2820);
    r().setFrame(150, 450);  // 10 and 30 pixels
    EXPECT_EQ(r().width(), 2970);
    EXPECT_EQ(r().height(), 3015);
    r().resize(4000, 4000);
    EXPECT_EQ(r().width(), 2970);
    EXPECT_EQ(r().height(), 3015);
    r().resize(2000, 1500);
    r().setFrame(150, 480);
    EXPECT_EQ(r().width(), 2000);  // made smaller by the user: stays
    EXPECT_EQ(r().height(), 1500);
}

TEST_F(Remote, SectionPlayJumpsToTheStartAndStopsAtTheEnd) {
    f.list().List1.addMany({"/m/a.avi", "/m/b.avi"});
    ListRefresh(*f.program);
    f.main().Check1.setValue(1);
    f.player.position = 5.256;
    r().Command2.click();
    EXPECT_EQ(r().Text1.text(), "5.26");
    f.player.position = 12;
    r().Command3.click();
    EXPECT_EQ(r().Text2.text(), "12.00");
    r().Check1.setValue(1);
    EXPECT_TRUE(r().Timer1.enabled());

    f.player.position = 0;
    f.clock.advance(10);
    EXPECT_DOUBLE_EQ(f.player.position, 5.26);
    // The player keeps the end itself and holds there; the tick then stops it at the end.
    EXPECT_EQ(f.player.section, (Section{5.26, 12, Section::AtEnd::Hold}));
    f.player.position = 12;
    f.player.held = true;
    f.player.log.clear();
    f.clock.advance(10);
    // The stop's own play-state event runs in between (the picture size is applied again).
    std::vector<std::string> moves;
    for (const std::string& call : f.player.log)
        if (call == "stop" || call.starts_with("setCurrentPosition")) moves.push_back(call);
    EXPECT_EQ(moves, (std::vector<std::string>{"stop", "setCurrentPosition 12"}));
    EXPECT_EQ(f.main().Text2.text(), "2");  // the list moves on as at the end of a file
    f.clock.advance(1000);
    EXPECT_EQ(f.player.file, "/m/b.avi");
    f.player.raisePlayState(PlayState::Playing);  // it has opened: its length is known
    // The new file dropped the section; the next tick gives it again.
    f.clock.advance(10);
    EXPECT_EQ(f.player.section, (Section{5.26, 12, Section::AtEnd::Hold}));

    // With repeat the player loops by itself; a jump past the end goes back to the start.
    r().Check2.setValue(1);
    f.clock.advance(10);
    EXPECT_EQ(f.player.section, (Section{5.26, 12, Section::AtEnd::Loop}));
    f.player.position = 12.02;
    f.clock.advance(10);
    EXPECT_DOUBLE_EQ(f.player.position, 5.26);

    // An end beyond the media, or section play turned off: the media plays whole.
    r().Text2.setText("61");
    f.clock.advance(10);
    EXPECT_EQ(f.player.section, std::nullopt);
    r().Text2.setText("12");
    f.clock.advance(10);
    EXPECT_NE(f.player.section, std::nullopt);
    r().Check1.setValue(0);
    EXPECT_EQ(f.player.section, std::nullopt);
}

// "ここまで" takes the end; with section play ticked the section starts over at once. "クリア"
// sets both bounds back to 0.
TEST_F(Remote, EndButtonRestartsATickedSectionAndClearResetsBoth) {
    r().Text1.setText("2.5");
    for (const bool ticked : {false, true}) {
        r().Check1.setValue(ticked ? 1 : 0);
        f.player.position = 7.126;
        f.player.log.clear();
        r().Command3.click();
        EXPECT_EQ(r().Text2.text(), "7.13") << ticked;
        EXPECT_EQ(f.player.calls("setCurrentPosition"),
                  ticked ? std::vector<std::string>{"setCurrentPosition 2.5"}
                         : std::vector<std::string>{})
            << ticked;
    }
    r().Command4.click();
    EXPECT_EQ(r().Text1.text(), "0");
    EXPECT_EQ(r().Text2.text(), "0");
}

TEST_F(Remote, InvalidSectionsDoNothing) {
    r().Check1.setValue(1);
    struct Case {
        const char* start;
        const char* end;
    } cases[] = {{"0", "0"}, {"10", "5"}, {"5", "61"}, {"1.2.3", "9"}};
    for (const Case& c : cases) {
        r().Text1.setText(c.start);
        r().Text2.setText(c.end);
        f.player.position = 70;
        f.player.log.clear();
        f.clock.advance(30);
        EXPECT_TRUE(f.player.log.empty()) << c.start << " " << c.end;
    }
}

TEST_F(Remote, BoundsTakeDigitsAndAPointAndNeverStayEmpty) {
    EXPECT_TRUE(r().Text1.acceptsKey(U'7'));
    EXPECT_TRUE(r().Text1.acceptsKey(U'.'));
    EXPECT_FALSE(r().Text2.acceptsKey(U'a'));
    r().Text2.setText("");
    EXPECT_EQ(r().Text2.text(), "0");
    EXPECT_EQ(FormatSectionBound(125.5), "125.50");
    EXPECT_EQ(FormatSectionBound(0), "0.00");
}

TEST_F(Remote, ClosingHidesAndUnchecksTheMenu) {
    f.main().mnuSetRemote.click();
    EXPECT_TRUE(r().visible());
    EXPECT_FALSE(r().requestClose());
    EXPECT_FALSE(r().visible());
    EXPECT_FALSE(f.main().mnuSetRemote.checked());
    f.main().mnuSetRemote.click();
    EXPECT_TRUE(r().visible());
}

}  // namespace
}  // namespace zuk
