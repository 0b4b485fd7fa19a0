// What the program may rely on from its player control, held against both the libmpv control
// and the tests' FakePlayer: the events and their order on open, play, pause, stop, the end of
// a play and a file that does not open, and what reading the file name gives. A fake that
// passes this behaves, for the program, like the real control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "player_harness.h"
#include "support/fake_player.h"

namespace zuk {
namespace {

using test::EventLog;
using Events = std::vector<std::string>;

// A control with an event log as its sink, and the means to let it work by itself.
class Subject {
  public:
    virtual ~Subject() = default;
    virtual PlayerControl& control() = 0;
    virtual EventLog& log() = 0;
    // Lets the control do what it does by itself until done() holds; gives done().
    virtual bool waitFor(const std::function<bool()>& done) = 0;
    // The lines of a subtitle file the test wrote beside the media it opens next.
    virtual void subtitlesBeside(const std::vector<SubtitleLine>& lines) = 0;
};

class RealControl final : public Subject {
  public:
    PlayerControl& control() override { return *harness_.player; }
    EventLog& log() override { return harness_.log; }
    bool waitFor(const std::function<bool()>& done) override { return test::WaitFor(done); }
    // The engine reads the file itself.
    void subtitlesBeside(const std::vector<SubtitleLine>&) override {}

  private:
    test::Harness harness_;
};

class FakeControl final : public Subject {
  public:
    FakeControl() {
        fake_.setEventSink(&log_);
        fake_.length = 1;  // the length of the contract's tone
    }
    PlayerControl& control() override { return fake_; }
    EventLog& log() override { return log_; }
    bool waitFor(const std::function<bool()>& done) override {
        while (!done() && fake_.advance()) {
        }
        return done();
    }
    void subtitlesBeside(const std::vector<SubtitleLine>& lines) override { fake_.lines = lines; }

  private:
    test::FakePlayer fake_;
    EventLog log_;
};

// One media folder for the whole suite: ffmpeg makes each file once.
test::Media& SharedMedia() {
    static test::Media media;
    return media;
}

// The events so far but the position's.
Events StateEvents(Subject& s) {
    Events out;
    for (const std::string& e : s.log().events)
        if (!e.starts_with("pos ")) out.push_back(e);
    return out;
}

// Lets the control work until an open it was given has opened or failed.
bool WaitForOpenOrFail(Subject& s) {
    return s.waitFor([&] {
        const Events events = StateEvents(s);
        return std::any_of(events.begin(), events.end(),
                           [](const std::string& e) { return e == "open 5>6" || e == "open 5>0"; });
    });
}

enum class Kind { Libmpv, Fake };

std::unique_ptr<Subject> Make(Kind kind) {
    if (kind == Kind::Libmpv) return std::make_unique<RealControl>();
    return std::make_unique<FakeControl>();
}

struct Contract : ::testing::TestWithParam<Kind> {
    std::unique_ptr<Subject> subject = Make(GetParam());
    PlayerControl& control = subject->control();
    test::Media& media = SharedMedia();
    const std::string tone = media.tone(1);

    Events events() const { return StateEvents(*subject); }
    Events positions() const { return subject->log().only("pos "); }
    bool waitForState(int state) {
        return subject->waitFor([&] { return control.playState() == state; });
    }
    // Opens the tone and waits for it to play; clears the log.
    void playTone() {
        control.setFileName(tone);
        ASSERT_TRUE(waitForState(PlayState::Playing));
        subject->log().events.clear();
    }
    std::string asx(const std::string& name, const std::string& ref) {
        return media.write(name, "<ASX version = \"3.0\">\r\n<entry>\r\n<Ref href = \"" + ref +
                                     "\" />\r\n</entry>\r\n</asx>\r\n");
    }
};

TEST_P(Contract, OpeningReportsAtOnceAndPlaysWhenOpen) {
    control.setFileName(tone);
    EXPECT_EQ(events(), Events{"open 0>5"});
    EXPECT_EQ(control.playState(), PlayState::Closed);
    EXPECT_EQ(control.duration(), 0);
    ASSERT_TRUE(waitForState(PlayState::Playing));
    EXPECT_EQ(events(), (Events{"open 0>5", "open 5>6", "ready 4", "play 6>2"}));
    EXPECT_EQ(control.fileName(), tone);
}

TEST_P(Contract, PauseAndPlayReportAtOnce) {
    playTone();
    control.pause();
    EXPECT_EQ(events(), Events{"play 2>1"});
    EXPECT_EQ(control.playState(), PlayState::Paused);
    control.play();
    EXPECT_EQ(events(), (Events{"play 2>1", "play 1>2"}));
    EXPECT_EQ(control.playState(), PlayState::Playing);
}

// A pause while the file opens: it opens paused, and plays when told to.
TEST_P(Contract, APauseWhileOpeningOpensPaused) {
    control.setFileName(tone);
    control.pause();
    ASSERT_TRUE(WaitForOpenOrFail(*subject));
    EXPECT_EQ(control.playState(), PlayState::Paused);
    EXPECT_EQ(events(), (Events{"open 0>5", "open 5>6", "ready 4", "play 6>1"}));
    control.play();
    EXPECT_EQ(control.playState(), PlayState::Playing);
}

// Stopped at once, at position 0; the jump back is reported as a position change later.
TEST_P(Contract, StopReportsStoppedAtOnceThenTheJumpBack) {
    playTone();
    control.stop();
    EXPECT_EQ(events(), Events{"play 2>0"});
    EXPECT_EQ(control.currentPosition(), 0);
    ASSERT_TRUE(subject->waitFor([&] { return !positions().empty(); }));
    // The engine may report the start of a sound a little before 0 (-0.19 s seen).
    const std::string jump = positions().back();
    EXPECT_LT(std::abs(std::stod(jump.substr(jump.find('>') + 1))), 0.5) << jump;
    EXPECT_EQ(control.playState(), PlayState::Stopped);
    EXPECT_EQ(events(), Events{"play 2>0"});
}

// The program tells the end of a play from a stop by the position standing at the duration.
TEST_P(Contract, TheEndReportsStoppedAtTheDuration) {
    playTone();
    ASSERT_TRUE(waitForState(PlayState::Stopped));
    EXPECT_EQ(events(), Events{"play 2>0"});
    EXPECT_GT(control.duration(), 0.5);
    EXPECT_EQ(control.currentPosition(), control.duration());
}

// A file that does not open: opening, then closed again, and no play state on a fresh
// control; the name reads back as written.
TEST_P(Contract, AFileThatDoesNotOpenCloses) {
    const std::string missing = media.folder() + "/missing.wav";
    for (const std::string& bad : {missing, media.folder(), asx("dead.asx", missing)}) {
        const std::unique_ptr<Subject> fresh = Make(GetParam());
        fresh->control().setFileName(bad);
        ASSERT_TRUE(WaitForOpenOrFail(*fresh)) << bad;
        EXPECT_EQ(StateEvents(*fresh), (Events{"open 0>5", "open 5>0"})) << bad;
        EXPECT_EQ(fresh->control().playState(), PlayState::Closed) << bad;
        EXPECT_EQ(fresh->control().fileName(), bad);
    }
}

TEST_P(Contract, AFileThatDoesNotOpenAfterAPlayReportsClosed) {
    playTone();
    control.setFileName(media.folder() + "/missing.wav");
    EXPECT_EQ(control.duration(), 0);  // the last file's is gone
    ASSERT_TRUE(waitForState(PlayState::Closed));
    EXPECT_EQ(events(), (Events{"open 6>5", "open 5>0", "play 2>6"}));
}

// An ASX file plays the first of its refs that opens, written unescaped as the player's own
// wrapper writes them, or relative to the ASX file's folder; its own name is the file name.
TEST_P(Contract, AnAsxFilePlaysWhatItNames) {
    const std::string odd = media.write("a&b <c>.wav", *ReadWholeFile(tone));
    for (const std::string& ref : {odd, std::string("a&b <c>.wav")}) {
        const std::unique_ptr<Subject> fresh = Make(GetParam());
        const std::string wrapper = asx("wrap.asx", ref);
        fresh->control().setFileName(wrapper);
        ASSERT_TRUE(WaitForOpenOrFail(*fresh)) << ref;
        EXPECT_EQ(fresh->control().playState(), PlayState::Playing) << ref;
        EXPECT_EQ(fresh->control().fileName(), wrapper);
    }
}

// Reading the file name gives what was written, at once and once it has opened or failed.
TEST_P(Contract, TheFileNameReadsBackAsWritten) {
    for (const std::string& name :
         {std::string("relative/clip.wav"), std::string("/no/such/曲 & \"x\".mp3"), tone}) {
        const std::unique_ptr<Subject> fresh = Make(GetParam());
        fresh->control().setFileName(name);
        EXPECT_EQ(fresh->control().fileName(), name);
        ASSERT_TRUE(WaitForOpenOrFail(*fresh)) << name;
        EXPECT_EQ(fresh->control().fileName(), name);
    }
}

// At the end of a Hold section the control holds: still playing as far as its events and
// state go, at the end, until the program stops it; a new file drops the section.
TEST_P(Contract, AHoldSectionHoldsAtItsEndUntilStopped) {
    playTone();
    control.pause();
    control.setSection(Section{0.2, 0.5, Section::AtEnd::Hold});
    control.play();
    subject->log().events.clear();
    ASSERT_TRUE(subject->waitFor([&] { return control.heldAtSectionEnd(); }));
    EXPECT_EQ(control.playState(), PlayState::Playing);
    EXPECT_NEAR(control.currentPosition(), 0.5, 0.001);
    EXPECT_EQ(events(), Events{});
    control.stop();
    EXPECT_FALSE(control.heldAtSectionEnd());
    EXPECT_EQ(events(), Events{"play 2>0"});

    control.setFileName(tone);
    ASSERT_TRUE(waitForState(PlayState::Playing));
    ASSERT_TRUE(waitForState(PlayState::Stopped));  // played whole, to its own end
    EXPECT_EQ(control.currentPosition(), control.duration());
}

// A Pass section holds at its end even where that is the file's own end, and plays again from
// where the program sends it: the next pass.
TEST_P(Contract, APassSectionHoldsAtTheFilesOwnEndToo) {
    playTone();
    control.pause();
    const double end = control.duration();
    control.setSection(Section{0.2, end, Section::AtEnd::Pass});
    control.play();
    subject->log().events.clear();
    for (int pass = 1; pass <= 2; ++pass) {
        ASSERT_TRUE(subject->waitFor([&] { return control.heldAtSectionEnd(); })) << pass;
        EXPECT_EQ(control.playState(), PlayState::Playing) << pass;
        EXPECT_NEAR(control.currentPosition(), end, 0.001) << pass;
        control.setCurrentPosition(0.2);
        control.play();
        EXPECT_FALSE(control.heldAtSectionEnd()) << pass;
    }
    EXPECT_EQ(events(), Events{});
}

// An SRT file's times: 00:00:04,000 for 4 s.
std::string SrtTime(double seconds) {
    const int ms = static_cast<int>(std::lround(seconds * 1000));
    char text[32];
    std::snprintf(text, sizeof text, "00:%02d:%02d,%03d", ms / 60000, ms / 1000 % 60, ms % 1000);
    return text;
}

std::string Srt(const std::vector<SubtitleLine>& lines) {
    std::string srt;
    int number = 0;
    for (const SubtitleLine& line : lines)
        srt += std::to_string(++number) + "\r\n" + SrtTime(line.start) + " --> " +
               SrtTime(*line.end) + "\r\n" + line.text + "\r\n\r\n";
    return srt;
}

::testing::AssertionResult SameLine(const std::optional<SubtitleLine>& got,
                                    const std::optional<SubtitleLine>& want) {
    const auto text = [](const std::optional<SubtitleLine>& line) {
        return line ? line->text + " " + std::to_string(line->start) + "-" +
                          (line->end ? std::to_string(*line->end) : std::string("?"))
                    : std::string("none");
    };
    const bool same =
        got.has_value() == want.has_value() &&
        (!got || (got->text == want->text && std::abs(got->start - want->start) < 1e-6 &&
                  got->end.has_value() && std::abs(*got->end - *want->end) < 1e-6));
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << text(got) << ", expected " << text(want);
}

// The lines of a subtitle file beside the media: the jumps land on a line's start, the line
// then shows, and where there is no line to go to nothing moves. Paused, so that the position
// stands where the jump put it.
TEST_P(Contract, SubtitleLinesBesideTheMediaAreSteppedThrough) {
    const std::vector<SubtitleLine> lines = {
        {1.0, 2.5, "one"}, {4.0, 5.5, "two"}, {7.0, 8.5, "three"}};
    const std::string lesson = media.write("lesson.wav", *ReadWholeFile(media.tone(10)));
    media.write("lesson.srt", Srt(lines));
    subject->subtitlesBeside(lines);
    control.setFileName(lesson);
    control.pause();
    ASSERT_TRUE(waitForState(PlayState::Paused));
    EXPECT_TRUE(SameLine(control.subtitleLine(), std::nullopt));
    // The first line; the engine may take a moment after the open before it knows the lines.
    bool jumped = false;
    ASSERT_TRUE(subject->waitFor([&] { return jumped || (jumped = control.seekSubtitleLine(1)); }));
    ASSERT_TRUE(subject->waitFor([&] { return SameLine(control.subtitleLine(), lines[0]); }));

    const struct {
        int direction;
        bool jumps;
        int shown;  // the line shown then, at its start
    } steps[] = {{1, true, 1}, {-1, true, 0}, {-1, false, 0}, {1, true, 1},
                 {1, true, 2}, {1, false, 2}, {-1, true, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.direction) + " to " + std::to_string(step.shown));
        const SubtitleLine& shown = lines[step.shown];
        EXPECT_EQ(control.seekSubtitleLine(step.direction), step.jumps);
        ASSERT_TRUE(subject->waitFor([&] { return SameLine(control.subtitleLine(), shown); }))
            << SameLine(control.subtitleLine(), shown).message();
        EXPECT_NEAR(control.currentPosition(), shown.start, 0.01);
    }
    // Between lines, back is the line just heard.
    control.setCurrentPosition(3);
    ASSERT_TRUE(subject->waitFor([&] { return SameLine(control.subtitleLine(), std::nullopt); }));
    // Once the control has got there: until then it makes no jump.
    bool back = false;
    ASSERT_TRUE(subject->waitFor([&] { return back || (back = control.seekSubtitleLine(-1)); }));
    ASSERT_TRUE(subject->waitFor([&] { return SameLine(control.subtitleLine(), lines[0]); }));
    EXPECT_EQ(control.playState(), PlayState::Paused);
}

TEST_P(Contract, WithoutSubtitlesThereAreNoLinesToGoTo) {
    control.setFileName(tone);
    control.pause();
    ASSERT_TRUE(waitForState(PlayState::Paused));
    const double at = control.currentPosition();
    EXPECT_TRUE(SameLine(control.subtitleLine(), std::nullopt));
    EXPECT_FALSE(control.seekSubtitleLine(1));
    EXPECT_FALSE(control.seekSubtitleLine(-1));
    EXPECT_EQ(control.currentPosition(), at);
    EXPECT_EQ(positions(), Events{});
}

INSTANTIATE_TEST_SUITE_P(PlayerControl, Contract, ::testing::Values(Kind::Libmpv, Kind::Fake),
                         [](const ::testing::TestParamInfo<Kind>& param) {
                             return param.param == Kind::Libmpv ? std::string("Libmpv")
                                                                : std::string("Fake");
                         });

}  // namespace
}  // namespace zuk
