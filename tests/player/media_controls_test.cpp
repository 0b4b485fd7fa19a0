#include "player/media_controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assoc/desktop_data.h"
#include "playback/open_media.h"
#include "playlist/list_commands.h"
#include "support/program_fixture.h"

namespace zuk {
namespace {

// A started program with a list of entries, list play on and the first entry open, and the
// desktop's media controls on it.
struct Desktop : ::testing::Test {
    test::ProgramFixture f;
    std::unique_ptr<MediaControls> controls;

    void start(const std::vector<std::string>& entries = {"/m/a.avi", "/m/b.avi", "/m/c.avi"}) {
        f.start();
        f.list().List1.addMany(entries);
        ListRefresh(*f.program);
        controls = std::make_unique<MediaControls>(*f.program);
    }
    void playFirst() {
        f.main().Check1.setValue(1);
        f.list().List1.setCurrentIndex(0);
        OpenMedia(*f.program, std::string(f.list().List1.text(0)));
        f.player.length = 60;
        f.player.raisePlayState(PlayState::Playing);
    }
};

TEST_F(Desktop, VolumeIsThePlaceOfTheVolumeSliderAndMovesIt) {
    start();
    struct Case {
        double volume;
        int slider;
        const char* shown;
        double readBack;
    } cases[] = {
        {1.0, 0, "100%", 1.0},      {0.0, -2500, "0%", 0.0},  {0.5, -1250, "50%", 0.5},
        {0.37, -1575, "37%", 0.37}, {-0.5, -2500, "0%", 0.0}, {1.5, 0, "100%", 1.0},
        {0.0001, -2500, "0%", 0.0}, {NAN, -2500, "0%", 0.0},  // NaN changes nothing
    };
    for (const Case& c : cases) {
        f.main().Check4.setValue(0);  // sound off: moving the volume turns it on, as a drag does
        controls->setVolume(c.volume);
        EXPECT_EQ(f.main().Slider3.value(), c.slider) << c.volume;
        EXPECT_EQ(f.main().Label7.caption(), c.shown) << c.volume;
        EXPECT_EQ(f.player.volume, c.slider) << c.volume;
        EXPECT_DOUBLE_EQ(controls->volume(), c.readBack) << c.volume;
    }
    EXPECT_EQ(f.main().Check4.value(), 0);  // the last case moved nothing
    controls->setVolume(0.8);
    EXPECT_EQ(f.main().Check4.value(), 1);
    EXPECT_FALSE(f.player.mute);
}

TEST_F(Desktop, RateMovesTheSpeedSliderWithinItsRange) {
    start();
    playFirst();
    EXPECT_EQ(controls->minimumRate(), 0.2);
    EXPECT_EQ(controls->maximumRate(), 2.2);
    struct Case {
        double rate;
        int slider;
        const char* shown;
    } cases[] = {
        {0.5, 5, "0.5"},  {1.0, 10, "1"},  {2.2, 22, "2.2"},   {1.26, 13, "1.3"},
        {3.0, 22, "2.2"}, {0.1, 2, "0.2"}, {1e300, 22, "2.2"}, {NAN, 22, "2.2"},
    };
    for (const Case& c : cases) {
        controls->setRate(c.rate);
        EXPECT_EQ(f.main().Slider1.value(), c.slider) << c.rate;
        EXPECT_EQ(f.main().Label3.caption(), c.shown) << c.rate;
        EXPECT_DOUBLE_EQ(f.player.rate, c.slider / 10.0) << c.rate;
        EXPECT_DOUBLE_EQ(controls->rate(), c.slider / 10.0) << c.rate;
    }
    // A rate of 0 is a pause; the speed stays.
    controls->setRate(0);
    EXPECT_EQ(f.player.state, PlayState::Paused);
    EXPECT_EQ(f.main().Slider1.value(), 22);
}

TEST_F(Desktop, TransportIsTheListWindowsTransportBar) {
    // Files that exist, so that the control opens them.
    for (const char* name : {"a.avi", "b.avi", "c.avi"}) f.dir.write(name, "media");
    start({f.dir.file("a.avi"), f.dir.file("b.avi"), f.dir.file("c.avi")});
    EXPECT_EQ(controls->status(), PlaybackStatus::Stopped);
    EXPECT_TRUE(controls->canPlay());
    EXPECT_FALSE(controls->canPause());
    f.list().List1.setCurrentIndex(1);
    controls->playPause();  // nothing open: the current entry opens and is marked
    EXPECT_EQ(f.player.file, f.dir.file("b.avi"));
    EXPECT_EQ(f.main().Text2.text(), "2");
    f.player.advance();  // the file opens and plays
    EXPECT_EQ(controls->status(), PlaybackStatus::Playing);
    EXPECT_TRUE(controls->canPause());

    f.player.position = 7;
    controls->playPause();
    EXPECT_EQ(controls->status(), PlaybackStatus::Paused);
    controls->stop();  // like the stop button: a paused file is not stopped
    EXPECT_EQ(controls->status(), PlaybackStatus::Paused);
    controls->playPause();  // resumes, without opening the file again
    EXPECT_EQ(controls->status(), PlaybackStatus::Playing);
    EXPECT_EQ(f.player.position, 7);
    EXPECT_EQ(f.player.calls("setFileName").size(), 1u);
    controls->play();  // playing already: nothing changes
    controls->stop();
    EXPECT_EQ(controls->status(), PlaybackStatus::Stopped);
    EXPECT_EQ(f.player.calls("setFileName").size(), 1u);
}

TEST_F(Desktop, NextAndPreviousAreTheListPlayButtons) {
    struct Case {
        const char* name;
        int entries;
        bool listPlay;
        const char* position;
        bool repeat;
        bool next;
        bool previous;
    } cases[] = {
        {"list play off", 3, false, "1", true, false, false},
        {"first of three", 3, true, "1", false, true, true},
        {"middle", 3, true, "2", false, true, true},
        {"last, no repeat", 3, true, "3", false, false, true},
        {"last, repeat", 3, true, "3", true, true, true},
        {"past the end", 3, true, "4", true, false, true},
        {"one entry, repeat", 1, true, "1", true, true, true},
    };
    for (const Case& c : cases) {
        test::ProgramFixture fixture;
        fixture.start();
        for (int i = 0; i < c.entries; ++i)
            fixture.list().List1.add("/m/" + std::to_string(i) + ".avi");
        ListRefresh(*fixture.program);
        MediaControls mc(*fixture.program);
        MainWindow& m = fixture.main();
        m.Check1.setValue(c.listPlay ? 1 : 0);
        m.Check2.setValue(c.repeat ? 1 : 0);
        m.Text2.setText(c.position);
        EXPECT_EQ(mc.canGoNext(), c.next) << c.name;
        EXPECT_EQ(mc.canGoPrevious(), c.previous) << c.name;
    }
    // An empty list with list play on: nothing to go to.
    test::ProgramFixture empty;
    empty.start();
    MediaControls none(*empty.program);
    empty.main().Check1.setValue(1);
    EXPECT_FALSE(none.canGoNext());
    EXPECT_FALSE(none.canGoPrevious());
}

TEST_F(Desktop, NextStartsTheFollowingEntryAfterTheDeferredStart) {
    start();
    playFirst();
    controls->next();
    EXPECT_EQ(f.main().Text2.text(), "2");
    f.clock.advance(1000);
    EXPECT_EQ(f.player.file, "/m/b.avi");
    controls->previous();
    f.clock.advance(1000);
    EXPECT_EQ(f.player.file, "/m/a.avi");
    // Without list play the buttons are disabled, and so is next from the desktop.
    f.main().Check1.setValue(0);
    controls->next();
    f.clock.advance(2000);
    EXPECT_EQ(f.main().Text2.text(), "1");
    EXPECT_EQ(f.player.file, "/m/a.avi");
}

TEST_F(Desktop, SeeksThroughThePlayersPosition) {
    start();
    controls->seekBy(5'000'000);  // nothing open: nothing to seek
    controls->setPosition(1'000'000);
    EXPECT_TRUE(f.player.calls("setCurrentPosition").empty());
    playFirst();
    EXPECT_TRUE(controls->canSeek());
    f.player.position = 10;
    controls->seekBy(5'500'000);
    EXPECT_DOUBLE_EQ(f.player.position, 15.5);
    EXPECT_EQ(controls->positionUs(), 15'500'000);
    controls->seekBy(-20'000'000);  // back past the start: the start
    EXPECT_DOUBLE_EQ(f.player.position, 0);
    controls->setPosition(42'000'000);
    EXPECT_DOUBLE_EQ(f.player.position, 42);
    for (std::int64_t outside : {-1LL, 60'000'001LL}) controls->setPosition(outside);
    EXPECT_DOUBLE_EQ(f.player.position, 42);
    controls->seekBy(30'000'000);  // on past the end: the next entry
    EXPECT_DOUBLE_EQ(f.player.position, 42);
    EXPECT_EQ(f.main().Text2.text(), "2");
}

std::string Fixture(const char* name) {
    return std::string(ZUK_SOURCE_DIR "/tests/playback/fixtures/") + name;
}

std::string Copy(const test::TempDir& dir, const std::string& from, const char* name) {
    std::ifstream in(from, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return dir.write(name, bytes.str());
}

TEST_F(Desktop, TheTrackCarriesTheClipInformationOfAWrappedFile) {
    // An ID3 version 1 tag in the Japanese code page, in a folder with a blank.
    const std::string song = Copy(f.dir, Fixture("id3tool_cp932.mp3"), "曲 1/song.mp3");
    start({song, "/m/video.avi"});
    EXPECT_EQ(controls->track().number, 0);  // nothing open
    playFirst();
    f.player.length = 61.25;
    Track t = controls->track();
    EXPECT_EQ(t.number, 1);
    EXPECT_EQ(t.path, song);
    EXPECT_EQ(t.info.Title, "日本語のタイトル");
    EXPECT_EQ(t.info.Artist, "アーティスト");
    EXPECT_EQ(t.lengthUs, 61'250'000);

    // Not wrapped: the file name is the title, and nothing else is known.
    OpenMedia(*f.program, "/m/video.avi");
    t = controls->track();
    EXPECT_EQ(t.number, 2);
    EXPECT_EQ(t.info, (MediaInfo{"video.avi", "", "", ""}));
    EXPECT_EQ(controls->track().number, 2);  // read once per medium

    // The same song again is a new opening.
    OpenMedia(*f.program, song);
    EXPECT_EQ(controls->track().number, 3);
    EXPECT_EQ(controls->track().info.Title, "日本語のタイトル");

    f.player.raisePlayState(PlayState::Closed);
    EXPECT_EQ(controls->track().number, 0);
    EXPECT_EQ(controls->track().lengthUs, 0);
}

TEST_F(Desktop, TheTrackHasTheClipInformationTheOpeningRead) {
    // The file is gone once it has opened (the engine holds it open): the tags are not read
    // again.
    const std::string song = Copy(f.dir, Fixture("id3tool_cp932.mp3"), "song.mp3");
    start({song});
    playFirst();
    std::filesystem::remove(song);
    EXPECT_EQ(controls->track().info.Title, "日本語のタイトル");
    EXPECT_EQ(controls->track().info.Artist, "アーティスト");
}

TEST_F(Desktop, ObserversHearOfChangesAndOfJumps) {
    start();
    int changes = 0;
    std::vector<std::int64_t> jumps;
    const Subscription c = controls->observeChanges([&] { ++changes; });
    const Subscription j = controls->observeJumps([&](std::int64_t at) { jumps.push_back(at); });
    f.main().Slider3.setValue(-500);  // the user's drag
    EXPECT_GT(changes, 0);
    changes = 0;
    f.main().Slider1.setValue(15);
    EXPECT_GT(changes, 0);
    changes = 0;
    f.main().Check2.setValue(0);
    EXPECT_GT(changes, 0);
    changes = 0;
    playFirst();
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(jumps.empty());
    f.player.position = 12.5;  // a skip button or the section repeat jumped
    f.player.raisePosition();
    EXPECT_EQ(jumps, (std::vector<std::int64_t>{12'500'000}));
    changes = 0;
    f.list().List1.add("/m/d.avi");
    EXPECT_GT(changes, 0);
}

TEST_F(Desktop, QuitIsTheShutdownAndRaiseShowsTheMainWindow) {
    start();
    f.main().setState(WindowState::Minimized);
    f.main().hide();
    controls->raise();
    EXPECT_TRUE(f.main().visible());
    EXPECT_EQ(f.main().state(), WindowState::Normal);

    controls->quit();
    EXPECT_TRUE(f.main().closed());
    EXPECT_TRUE(f.list().closed());
    EXPECT_EQ(f.dir.read("zuk.zul"), "/m/a.avi\r\n/m/b.avi\r\n/m/c.avi\r\n");
}

TEST_F(Desktop, OpenIsTheCommandLinesOpen) {
    start();
    controls->open("/m/new.avi");
    EXPECT_EQ(f.list().List1.texts(), (std::vector<std::string>{"/m/new.avi"}));
    EXPECT_EQ(f.player.file, "/m/new.avi");
}

TEST(DesktopEntryMimeTypes, TheMimeTypeListInOrder) {
    EXPECT_EQ(DesktopEntryMimeTypes("[Desktop Entry]\nName=x\nMimeType=audio/mpeg;;video/mpeg;"
                                    "audio/x-zuk-playlist\nIcon=zuk\n"),
              (std::vector<std::string>{"audio/mpeg", "video/mpeg", "audio/x-zuk-playlist"}));
    EXPECT_TRUE(DesktopEntryMimeTypes("[Desktop Entry]\nName=x\n").empty());
    EXPECT_TRUE(DesktopEntryMimeTypes("[Desktop Entry]\nMimeType=").empty());
    // The entry the desktop gets names the twenty extensions' types.
    const auto types = DesktopEntryMimeTypes(kDesktopEntryTemplate);
    EXPECT_EQ(types.size(), 16u);
    EXPECT_EQ(types.back(), "audio/x-zuk-playlist");
}

}  // namespace
}  // namespace zuk
