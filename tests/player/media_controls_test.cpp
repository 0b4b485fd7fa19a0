#include "player/media_controls.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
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
    // Opens path as the list's start does, and lets the player open it.
    void open(const std::string& path) {
        OpenMedia(*f.program, path);
        f.player.advance();
    }
    void playFirst() {
        f.main().Check1.setValue(1);
        f.list().List1.setCurrentIndex(0);
        OpenMedia(*f.program, std::string(f.list().List1.text(0)));
        f.player.length = 60;
        f.player.raisePlayState(PlayState::Playing);
    }
};

TEST_F(Desktop, VolumeIsThePlaceOfTheVolumeSliderAndNoneIsSilence) {
    start();
    struct Case {
        double volume;
        int slider;
        const char* shown;
        bool sound;
        double readBack;
    } cases[] = {
        {1.0, 0, "100%", true, 1.0},      {0.5, -1250, "50%", true, 0.5},
        {0.37, -1575, "37%", true, 0.37}, {1.5, 0, "100%", true, 1.0},
        {0.0001, -2500, "0%", true, 0.0},  // the slider's lowest place, still heard
        {0.0, -2500, "0%", false, 0.0},   {-0.5, -2500, "0%", false, 0.0},
        {NAN, -500, "80%", true, 0.8},  // changes nothing
    };
    for (const Case& c : cases) {
        f.main().Slider3.setValue(-500);  // the user's drag, which turns the sound on
        controls->setVolume(c.volume);
        EXPECT_EQ(f.main().Slider3.value(), c.slider) << c.volume;
        EXPECT_EQ(f.main().Label7.caption(), c.shown) << c.volume;
        EXPECT_EQ(f.player.volume, c.slider) << c.volume;
        EXPECT_EQ(f.main().Check4.ticked(), c.sound) << c.volume;
        EXPECT_EQ(f.player.mute, !c.sound) << c.volume;
        EXPECT_DOUBLE_EQ(controls->volume(), c.readBack) << c.volume;
    }
    // The sound turned off in the window reads as silence; silence again moves nothing, and a
    // volume turns the sound back on, as a drag does.
    f.main().Check4.setValue(0);
    EXPECT_EQ(controls->volume(), 0);
    controls->setVolume(0);
    EXPECT_EQ(f.main().Slider3.value(), -500);
    controls->setVolume(0.6);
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
    controls->playPause();  // resumes, without opening the file again
    EXPECT_EQ(controls->status(), PlaybackStatus::Playing);
    EXPECT_EQ(f.player.position, 7);
    EXPECT_EQ(f.player.calls("setFileName").size(), 1u);
    controls->play();  // playing already: nothing changes
    controls->stop();
    EXPECT_EQ(controls->status(), PlaybackStatus::Stopped);
    EXPECT_EQ(f.player.calls("setFileName").size(), 1u);
    EXPECT_EQ(f.player.calls("stop").size(), 1u);
    controls->stop();  // stopped already: nothing changes
    EXPECT_EQ(f.player.calls("stop").size(), 1u);

    // Stop ends a pause too, unlike the list window's stop button.
    controls->play();
    controls->pause();
    f.list().Command7.click();
    EXPECT_EQ(controls->status(), PlaybackStatus::Paused);
    controls->stop();
    EXPECT_EQ(controls->status(), PlaybackStatus::Stopped);
    EXPECT_EQ(f.player.position, 0);
}

TEST_F(Desktop, PlayPauseWithNothingToPlayFails) {
    start({});
    EXPECT_FALSE(controls->canPlay());
    EXPECT_FALSE(controls->playPause());
    EXPECT_TRUE(f.player.calls("setFileName").empty());
    EXPECT_TRUE(f.player.calls("play").empty());
    f.list().List1.add(f.dir.write("a.avi", "media"));
    f.list().List1.setCurrentIndex(0);
    EXPECT_TRUE(controls->playPause());
    EXPECT_EQ(f.player.file, f.dir.file("a.avi"));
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

// A paused player stays paused: the entry opens at once and paused, and nothing of it plays.
TEST_F(Desktop, NextAndPreviousKeepAPausedPlayerPaused) {
    for (const char* name : {"a.avi", "b.avi", "c.avi"}) f.dir.write(name, "media");
    start({f.dir.file("a.avi"), f.dir.file("b.avi"), f.dir.file("c.avi")});
    f.main().Check1.setValue(1);
    f.list().List1.setCurrentIndex(0);
    controls->play();
    f.player.advance();
    controls->pause();
    struct Step {
        void (MediaControls::*go)();
        const char* position;
        const char* file;
    } steps[] = {
        {&MediaControls::next, "2", "b.avi"},
        {&MediaControls::next, "3", "c.avi"},
        {&MediaControls::previous, "2", "b.avi"},
    };
    for (const Step& step : steps) {
        f.player.log.clear();
        (controls.get()->*step.go)();
        EXPECT_EQ(f.main().Text2.text(), step.position);
        EXPECT_EQ(f.player.file, f.dir.file(step.file));
        while (f.player.advance()) {
        }
        EXPECT_EQ(controls->status(), PlaybackStatus::Paused) << step.file;
        EXPECT_TRUE(f.player.calls("play").empty()) << step.file;
        EXPECT_FALSE(f.main().Timer2.enabled());
    }
    // Playing, the entry starts after the deferred start, and plays.
    controls->play();
    controls->next();
    EXPECT_EQ(f.player.file, f.dir.file("b.avi"));
    f.clock.advance(1000);
    f.player.advance();
    EXPECT_EQ(f.player.file, f.dir.file("c.avi"));
    EXPECT_EQ(controls->status(), PlaybackStatus::Playing);
}

TEST_F(Desktop, LoopStatusAndShuffleAreThePlayCountListRepeatAndRandomOrder) {
    start();
    MainWindow& m = f.main();
    struct Case {
        LoopStatus set;
        bool endless;
        int listPlay;
        int repeat;
    } cases[] = {
        {LoopStatus::Track, true, 0, 1},     {LoopStatus::None, false, 0, 0},
        {LoopStatus::Playlist, false, 1, 1}, {LoopStatus::Track, true, 1, 1},
        {LoopStatus::Playlist, false, 1, 1}, {LoopStatus::None, false, 1, 0},
    };
    for (const Case& c : cases) {
        controls->setLoopStatus(c.set);
        EXPECT_EQ(m.Option4.value(), c.endless) << static_cast<int>(c.set);
        EXPECT_EQ(m.Option3.value(), !c.endless) << static_cast<int>(c.set);
        EXPECT_EQ(f.player.playCount, c.endless ? 0 : 1) << static_cast<int>(c.set);
        EXPECT_EQ(m.Check1.value(), c.listPlay) << static_cast<int>(c.set);
        EXPECT_EQ(m.Check2.value(), c.repeat) << static_cast<int>(c.set);
        EXPECT_EQ(controls->loopStatus(), c.set);
    }
    // Read from the window's own controls: list repeat without list play repeats nothing.
    m.Check1.setValue(0);
    m.Check2.setValue(1);
    EXPECT_EQ(controls->loopStatus(), LoopStatus::None);
    m.Option4.setValue(true);
    EXPECT_EQ(controls->loopStatus(), LoopStatus::Track);

    m.Check5.setValue(1);
    EXPECT_FALSE(controls->shuffle());  // random order is list play's
    m.Check5.setValue(0);
    controls->setShuffle(true);
    EXPECT_EQ(m.Check1.value(), 1);
    EXPECT_EQ(m.Check5.value(), 1);
    EXPECT_TRUE(controls->shuffle());
    controls->setShuffle(false);
    EXPECT_EQ(m.Check1.value(), 1);
    EXPECT_EQ(m.Check5.value(), 0);
    EXPECT_FALSE(controls->shuffle());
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

TEST_F(Desktop, EveryOpeningIsANewTrackWithTheClipInformation) {
    // An ID3 version 1 tag in the Japanese code page, in a folder with a blank.
    const std::string song = Copy(f.dir, Fixture("id3tool_cp932.mp3"), "曲 1/song.mp3");
    const std::string video = f.dir.write("video.avi", "media");
    start({song, video});
    EXPECT_EQ(controls->track().number, 0);  // nothing open
    f.player.length = 61.25;
    open(song);
    Track t = controls->track();
    EXPECT_EQ(t.number, 1);
    EXPECT_EQ(t.path, song);
    EXPECT_EQ(t.info.Title, "日本語のタイトル");
    EXPECT_EQ(t.info.Artist, "アーティスト");
    EXPECT_EQ(t.lengthUs, 61'250'000);

    // Not wrapped: the file name is the title, and nothing else is known.
    open(video);
    t = controls->track();
    EXPECT_EQ(t.number, 2);
    EXPECT_EQ(t.info, (MediaInfo{"video.avi", "", "", ""}));
    EXPECT_EQ(controls->track().number, 2);  // read once per opening

    // The same file again, wrapped or not, is a new playing.
    open(video);
    EXPECT_EQ(controls->track().number, 3);
    open(song);
    EXPECT_EQ(controls->track().number, 4);
    EXPECT_EQ(controls->track().info.Title, "日本語のタイトル");

    f.player.raisePlayState(PlayState::Closed);
    EXPECT_EQ(controls->track().number, 0);
    EXPECT_EQ(controls->track().lengthUs, 0);
}

// While the next medium opens the player knows no length: the last track stays until the next
// has opened, with its length, and seeking stays possible.
TEST_F(Desktop, NoMomentWithoutALengthBetweenTwoTracks) {
    for (const char* name : {"a.avi", "b.avi"}) f.dir.write(name, "media");
    start({f.dir.file("a.avi"), f.dir.file("b.avi")});
    f.main().Check1.setValue(1);
    f.player.length = 30;
    open(f.dir.file("a.avi"));
    std::vector<std::string> gaps;
    const Subscription watch = controls->observeChanges([&] {
        const Track& t = controls->track();
        if (t.lengthUs == 0 || !controls->canSeek())
            gaps.push_back("track " + std::to_string(t.number));
    });
    controls->next();
    f.clock.advance(1000);  // the deferred start: the next entry opens
    EXPECT_EQ(f.player.file, f.dir.file("b.avi"));
    EXPECT_EQ(f.player.duration(), 0);
    EXPECT_EQ(controls->track().number, 1);
    EXPECT_EQ(controls->track().lengthUs, 30'000'000);
    f.player.length = 20;
    f.player.advance();
    EXPECT_EQ(controls->track().number, 2);
    EXPECT_EQ(controls->track().lengthUs, 20'000'000);
    EXPECT_TRUE(gaps.empty()) << gaps.front();
}

// The clip information reads RIFF INFO and ID3 version 1 only: what the engine read of the
// medium's tags (ID3 version 2 above all) fills what it lacks, for the media controls alone.
TEST_F(Desktop, TheEnginesTagsFillWhatTheClipInformationLacks) {
    const std::string v1 = Copy(f.dir, Fixture("id3tool_cp932.mp3"), "v1.mp3");
    const std::string v2Only = Copy(f.dir, Fixture("ffmpeg_id3v2.mp3"), "v2.mp3");
    const std::string video = f.dir.write("clip.avi", "media");
    start({v1, v2Only, video});
    f.player.mediaTags = {"Tag title", "Tag artist", "Tag album"};
    struct Case {
        std::string path;
        MediaInfo shown;
    } cases[] = {
        {v1, {"日本語のタイトル", "アーティスト", "Tag album", ""}},
        {v2Only, {"Tag title", "Tag artist", "Tag album", ""}},
        {video, {"Tag title", "Tag artist", "Tag album", ""}},
    };
    for (const Case& c : cases) {
        open(c.path);
        EXPECT_EQ(controls->track().info, c.shown) << c.path;
    }
    open(v1);
    EXPECT_EQ(f.program->WrappedInfo.Album, "");  // the clip panel's information stays its own
    f.player.mediaTags = {};
    open(video);
    EXPECT_EQ(controls->track().info, (MediaInfo{"clip.avi", "", "", ""}));
}

// Each track's cover art is a file of its own in the private runtime folder, there while the
// track is, and no longer.
TEST_F(Desktop, TheCoverArtIsAFileOfTheTracksOwnWhileItPlays) {
    namespace fs = std::filesystem;
    const std::string a = f.dir.write("a.avi", "media");
    const std::string b = f.dir.write("b.avi", "media");
    const std::string folder = f.runtime + "zuk/";
    const std::string own = folder + "cover-" + std::to_string(::getpid()) + "-";
    // Left behind by runs that have ended (no process has the largest id); those of a zuk that
    // runs stay, and so does what is not a cover.
    const std::string ended = f.dir.write("run/zuk/cover-2147483647-3.jpg", "old");
    const std::string work = f.dir.write("run/zuk/cover-2147483647-4.jpg.Ab12Cd/1.jpg", "old");
    const std::string running =
        f.dir.write("run/zuk/cover-" + std::to_string(::getppid()) + "-1.jpg", "theirs");
    const std::string other = f.dir.write("run/zuk/zuk1.asx", "wrapper");
    start({a, b});
    EXPECT_FALSE(fs::exists(ended));
    EXPECT_FALSE(fs::exists(fs::path(work).parent_path()));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(other));

    f.player.coverArt = "picture";
    open(a);
    EXPECT_EQ(controls->track().coverFile, "");  // until the player has written it
    f.player.answerCoverArt();
    EXPECT_EQ(controls->track().coverFile, own + "1.jpg");
    EXPECT_EQ(f.dir.read("run/zuk/cover-" + std::to_string(::getpid()) + "-1.jpg"), "picture");
    open(b);
    EXPECT_FALSE(fs::exists(own + "1.jpg"));
    open(a);  // before the answer for b: b's picture, written late, goes at once
    f.player.answerCoverArt();
    EXPECT_FALSE(fs::exists(own + "2.jpg"));
    EXPECT_EQ(controls->track().coverFile, own + "3.jpg");
    f.player.coverArt.clear();  // no cover
    open(b);
    f.player.answerCoverArt();
    EXPECT_EQ(controls->track().coverFile, "");
    EXPECT_FALSE(fs::exists(own + "3.jpg"));

    f.player.coverArt = "picture";
    open(a);
    f.player.answerCoverArt();
    EXPECT_TRUE(fs::exists(own + "5.jpg"));
    f.player.raisePlayState(PlayState::Closed);
    EXPECT_FALSE(fs::exists(own + "5.jpg"));
    open(b);
    f.player.answerCoverArt();
    controls.reset();
    EXPECT_FALSE(fs::exists(own + "6.jpg"));
    EXPECT_TRUE(fs::exists(running));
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
    for (const auto& userChange : std::initializer_list<std::function<void()>>{
             [&] { f.main().Check2.setValue(0); }, [&] { f.main().Check5.setValue(1); },
             [&] { f.main().Option4.setValue(true); }, [&] { f.main().Option3.setValue(true); },
             [&] { f.main().Check4.setValue(0); }}) {
        changes = 0;
        userChange();
        EXPECT_GT(changes, 0);
    }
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

TEST_F(Desktop, AUriOfThisMachineOrOfAStreamOpensAsTheCommandLineOpens) {
    const std::string song = f.dir.write("曲 1.wav", "media");
    const std::string list = f.dir.write("songs.m3u", song + "\r\n/m/b.avi\r\n");
    struct Case {
        std::string uri;
        std::vector<std::string> entries;
    } cases[] = {
        {"file://" + f.dir.path() + "%E6%9B%B2%201.wav", {song}},
        {"file://localhost" + f.dir.path() + "%E6%9B%B2%201.wav", {song}},
        {"FILE://LocalHost" + list, {song, "/m/b.avi"}},
        {"http://host/live", {"http://host/live"}},
        {"MMSH://host/a.asf", {"MMSH://host/a.asf"}},
    };
    start();
    for (const Case& c : cases) {
        EXPECT_EQ(controls->openUri(c.uri), UriOpening::Opened) << c.uri;
        EXPECT_EQ(f.list().List1.texts(), c.entries) << c.uri;
        EXPECT_NE(f.player.file, "") << c.uri;
    }
}

// What the player cannot play is refused before anything changes: the list stays, and the
// medium that plays goes on playing.
TEST_F(Desktop, AUriThePlayerCannotPlayChangesNothing) {
    f.dir.write("folder/x.wav", "media");
    struct Case {
        std::string uri;
        UriOpening result;
    } cases[] = {
        {"spotify:track:4uLU6hMCjMI75M1A2tKUQC", UriOpening::NotPlayable},
        {"ftp://host/a.mp3", UriOpening::NotPlayable},
        {"smb://host/share/a.mp3", UriOpening::NotPlayable},
        {"sftp://host/a.mp3", UriOpening::NotPlayable},
        {"file://otherhost/m/a.avi", UriOpening::NotPlayable},
        {"/m/a.avi", UriOpening::NotPlayable},  // a path, no URI
        {"", UriOpening::NotPlayable},
        {"edl://a.mp3", UriOpening::NotPlayable},
        {"file:///m/missing.avi", UriOpening::NoSuchFile},
        {"file://" + f.dir.file("folder"), UriOpening::NoSuchFile},
    };
    start();
    playFirst();
    const auto calls = f.player.log.size();
    for (const Case& c : cases) {
        EXPECT_EQ(controls->openUri(c.uri), c.result) << c.uri;
        EXPECT_EQ(f.list().List1.texts(),
                  (std::vector<std::string>{"/m/a.avi", "/m/b.avi", "/m/c.avi"}))
            << c.uri;
        EXPECT_EQ(f.player.log.size(), calls) << c.uri;
    }
    EXPECT_EQ(f.player.file, "/m/a.avi");
    EXPECT_EQ(controls->status(), PlaybackStatus::Playing);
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
