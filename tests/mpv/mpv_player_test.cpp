// The player control on the real engine, headless: no picture window, sound to nowhere (or to
// a file where the test listens to it), on media that ffmpeg makes for each test.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include <mpv/client.h>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <optional>

#include "mpv/engine_library.h"
#include "player_harness.h"
#include "qt/twips.h"

namespace zuk::test {
namespace {

using Clock = std::chrono::steady_clock;

TEST(MpvPlayer, LoadingRaisesOpenReadyAndPlayEventsInOrderAndEndsStoppedAtTheDuration) {
    Media media;
    Harness h;
    const std::string clip = media.clip();
    EXPECT_EQ(h.player->playState(), PlayState::Closed);
    h.player->setFileName(clip);
    EXPECT_EQ(h.player->fileName(), clip);
    ASSERT_TRUE(h.waitForState(PlayState::Playing));
    EXPECT_EQ(h.log.events,
              (std::vector<std::string>{"open 0>5", "open 5>6", "ready 4", "play 6>2"}));
    EXPECT_NEAR(h.player->duration(), 1.0, 0.05);

    ASSERT_TRUE(h.waitForState(PlayState::Stopped));
    EXPECT_EQ(h.log.events.back(), "play 2>0");
    // Exactly the duration, which is how the program recognises the end of a file.
    EXPECT_EQ(h.player->currentPosition(), h.player->duration());
    EXPECT_EQ(h.player->fileName(), clip);
}

TEST(MpvPlayer, PlayCountPlaysTheFileThatOftenForEveryFile) {
    Media media;
    Harness h;
    const std::string tone = media.tone();
    for (int count : {2, 1, 2}) {
        h.log.events.clear();
        h.player->setPlayCount(count);
        const auto start = Clock::now();
        h.player->setFileName(tone);
        ASSERT_TRUE(h.waitForState(PlayState::Playing));
        ASSERT_TRUE(h.waitForState(PlayState::Stopped, 15000));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Each repetition is one jump back to the start; then the end, at the duration.
        EXPECT_EQ(h.log.only("pos").size(), static_cast<size_t>(count - 1)) << "count " << count;
        // A bound from below only (a busy machine is slower, never faster). The null sound
        // output ends each play about 0.3 s early, as it keeps no real buffer.
        EXPECT_GT(seconds, count * 0.6) << "count " << count;
        EXPECT_EQ(h.player->currentPosition(), h.player->duration());
    }
}

// Play count 0 repeats the file until told to stop: a one-second tone starts over at least
// three times (one jump back to the start each) and is still playing.
TEST(MpvPlayer, PlayCountZeroPlaysEndlessly) {
    Media media;
    Harness h;
    h.player->setPlayCount(0);
    h.player->setFileName(media.tone());
    ASSERT_TRUE(h.waitForState(PlayState::Playing));
    EXPECT_TRUE(WaitFor([&] { return h.log.only("pos").size() >= 3; }, 20000))
        << h.log.only("pos").size() << " repetitions";
    EXPECT_EQ(h.player->playState(), PlayState::Playing);
    EXPECT_EQ(h.log.only("play").size(), 1u) << "no stop in between";
}

TEST(MpvPlayer, PauseSeekStopAndPlayAgain) {
    Media media;
    Harness h;
    h.player->setFileName(media.clip());
    ASSERT_TRUE(h.waitForState(PlayState::Playing));
    h.player->pause();
    EXPECT_EQ(h.player->playState(), PlayState::Paused);

    h.player->setCurrentPosition(0.52);
    EXPECT_DOUBLE_EQ(h.player->currentPosition(), 0.52);
    ASSERT_TRUE(WaitFor([&] { return !h.log.only("pos").empty(); }));
    EXPECT_EQ(h.log.only("pos").back().substr(h.log.only("pos").back().find('>')), ">0.52");
    EXPECT_NEAR(h.player->currentPosition(), 0.52, 0.001);  // seeks are precise
    EXPECT_EQ(h.player->playState(), PlayState::Paused);

    h.player->stop();  // back to the start
    EXPECT_EQ(h.player->playState(), PlayState::Stopped);
    EXPECT_EQ(h.player->currentPosition(), 0);
    h.player->play();
    EXPECT_EQ(h.player->playState(), PlayState::Playing);
    ASSERT_TRUE(h.waitForState(PlayState::Stopped));
    EXPECT_EQ(h.player->currentPosition(), h.player->duration());

    // Play after the end starts the file again.
    h.player->play();
    EXPECT_EQ(h.player->playState(), PlayState::Playing);
    ASSERT_TRUE(WaitFor(
        [&] { return h.player->currentPosition() > 0.1 && h.player->currentPosition() < 0.9; }));
    EXPECT_EQ(h.log.only("play"), (std::vector<std::string>{"play 6>2", "play 2>1", "play 1>0",
                                                            "play 0>2", "play 2>0", "play 0>2"}));
}

TEST(MpvPlayer, RateVolumeAndMuteReachTheEngine) {
    Media media;
    Harness h;
    h.player->setFileName(media.clip());
    ASSERT_TRUE(h.waitForState(PlayState::Playing));
    MpvEngine& engine = h.player->engine();
    for (double rate : {0.2, 0.5, 2.2, 1.0}) {
        h.player->setRate(rate);
        EXPECT_DOUBLE_EQ(engine.number(Prop::Speed), rate);
    }
    h.player->setRate(0);  // no speed at all is refused
    EXPECT_DOUBLE_EQ(engine.number(Prop::Speed), 1.0);
    EXPECT_TRUE(engine.flag(Prop::PitchCorrection));  // speech stays natural at 0.5

    // 1/100 dB to the engine's cubic 0..100: -2500 is 25 dB down.
    const std::pair<int, double> volumes[] = {
        {0, 100.0}, {-2500, 38.31}, {-6000, 10.0}, {-20000, 2.154}, {500, 100.0}};
    for (const auto& [hundredthsDb, engineVolume] : volumes) {
        h.player->setVolume(hundredthsDb);
        EXPECT_NEAR(engine.number(Prop::Volume), engineVolume, 0.01) << hundredthsDb;
    }
    h.player->setMute(true);
    EXPECT_TRUE(engine.flag(Prop::Mute));
    h.player->setMute(false);
    EXPECT_FALSE(engine.flag(Prop::Mute));
}

// While the program starts it holds the engine's library back: a file and the settings given
// meanwhile wait for the engine, and reach it once the library has loaded.
TEST(MpvPlayer, WhatIsGivenBeforeTheEngineStartsReachesIt) {
    Media media;
    const std::string tone = media.tone();
    HoldEngineLibrary();
    Harness h;
    h.player->setVolume(-2500);
    h.player->setMute(true);
    h.player->setRate(0.5);
    h.player->setFileName(tone);
    QCoreApplication::processEvents();
    // Unless an earlier test of this process has loaded the library already.
    if (!h.player->engine().started()) {
        EXPECT_EQ(h.log.events, (std::vector<std::string>{"open 0>5"}));
        EXPECT_EQ(h.player->engine().number(Prop::Volume, -1), -1);  // no engine to ask yet
    }
    ReleaseEngineLibrary();
    ASSERT_TRUE(h.waitForState(PlayState::Playing));
    MpvEngine& engine = h.player->engine();
    EXPECT_NEAR(engine.number(Prop::Volume), 38.31, 0.01);
    EXPECT_TRUE(engine.flag(Prop::Mute));
    EXPECT_DOUBLE_EQ(engine.number(Prop::Speed), 0.5);
    // The end is seen through the properties observed before the start.
    ASSERT_TRUE(h.waitForState(PlayState::Stopped, 15000));
    EXPECT_EQ(h.player->currentPosition(), h.player->duration());
}

// RMS of the left and right channels of a 16-bit stereo WAV file, over its last second.
std::pair<double, double> ChannelLevels(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t data = bytes.find("data");
    if (data == std::string::npos) return {0, 0};
    const auto* samples = reinterpret_cast<const int16_t*>(bytes.data() + data + 8);
    const size_t frames = (bytes.size() - data - 8) / 4;
    double left = 0, right = 0;
    const size_t from = frames > 44100 ? frames - 44100 : 0;
    for (size_t i = from; i < frames; ++i) {
        left += double(samples[2 * i]) * samples[2 * i];
        right += double(samples[2 * i + 1]) * samples[2 * i + 1];
    }
    const auto n = double(frames - from);
    return {std::sqrt(left / n) / 32768.0, std::sqrt(right / n) / 32768.0};
}

TEST(MpvPlayer, VolumeAndBalanceReachTheSound) {
    Media media;
    // The engine filters well ahead of the sound output (about 1.5 s here): the last second
    // of a 3 s tone is filtered after any change the test makes.
    const std::string tone = media.tone(3);
    // RMS of ffmpeg's sine (amplitude 1/8 of full scale) spread to two channels at -3 dB.
    const double full = 0.125 / std::sqrt(2.0) / std::sqrt(2.0);
    struct Case {
        int volume, balance;
        bool whilePlaying;   // balance changed on the running filter, not at the start
        double left, right;  // expected gains
    };
    const Case cases[] = {
        {0, 0, false, 1, 1},         {0, -2000, false, 1, 0.1}, {0, 2000, false, 0.1, 1},
        {-2000, 0, false, 0.1, 0.1}, {0, -4000, true, 1, 0.01}, {0, 1000, true, 0.316, 1},
    };
    for (const Case& c : cases) {
        const std::string out = media.folder() + "out.wav";
        std::filesystem::remove(out);
        Harness h({{"ao", "pcm"}, {"ao-pcm-file", out}, {"audio-format", "s16"}});
        h.player->setVolume(c.volume);
        if (!c.whilePlaying) h.player->setBalance(c.balance);
        h.player->setFileName(tone);
        if (c.whilePlaying) {
            h.player->pause();
            ASSERT_TRUE(h.waitForState(PlayState::Paused));
            h.player->setBalance(c.balance);
            WaitFor([] { return false; }, 500);
            h.player->setCurrentPosition(0);  // the engine rebuilds its filters here
            h.player->play();
        }
        ASSERT_TRUE(h.waitForState(PlayState::Stopped));
        h.player.reset();  // closes the file
        const auto [left, right] = ChannelLevels(out);
        EXPECT_NEAR(left / full, c.left, c.left * 0.05) << c.volume << " " << c.balance;
        EXPECT_NEAR(right / full, c.right, c.right * 0.05) << c.volume << " " << c.balance;
    }
}

std::string Wrapper(const std::string& media) {
    return "<ASX version = \"3.0\">\r\n<title>Album</title>\r\n<entry>\r\n<title>Song & "
           "<Dance></title>\r\n"
           "<author>Me</author>\r\n<copyright></copyright>\r\n<Ref href = \"" +
           media + "\" />\r\n</entry>\r\n</asx>\r\n";
}

TEST(MpvPlayer, PlaysTheMediaOfAnAsxFileWithAmpersandsInItsPaths) {
    Media media;
    Harness h;
    std::filesystem::create_directories(media.folder() + "R&B <live>");
    const std::string song = media.folder() + "R&B <live>/it's a \"song\" & more.wav";
    std::filesystem::copy_file(media.tone(), song);
    const std::string asx = media.write("a&b/zuk1.ASX", Wrapper(song));
    h.player->setFileName(asx);
    ASSERT_TRUE(h.waitForState(PlayState::Playing));
    EXPECT_EQ(h.player->fileName(), asx);  // the wrapper's own name, as written
    EXPECT_NEAR(h.player->duration(), 1.0, 0.05);

    // A relative ref is taken from the wrapper's folder; of several refs the first that opens
    // plays.
    std::filesystem::copy_file(media.tone(), media.folder() + "a&b/x&y.wav");
    const std::string several = media.write("a&b/several.asx",
                                            "<asx><entry><ref href=\"/nowhere/missing.wav\"/><ref "
                                            "href=\"x&amp;y.wav\"/></entry></asx>");
    h.player->setFileName(several);
    ASSERT_TRUE(WaitFor([&] { return h.player->duration() > 0.9; }));
    EXPECT_EQ(h.player->playState(), PlayState::Playing);
}

// The control's status line, as the user reads it.
std::string Status(const Harness& h) {
    return h.player->findChild<QLabel*>("status")->text().toStdString();
}

TEST(MpvPlayer, BadMediaReportsNothingOpenSaysWhyAndTheControlGoesOn) {
    Media media;
    Harness h;
    const std::string clip = media.clip();
    std::filesystem::create_directories(media.folder() + "folder.avi");
    const std::string missing = "開けません: ファイルがありません";
    const std::string unknown = "開けません: 形式が分かりません";
    const std::pair<std::string, std::string> cases[] = {
        {media.folder() + "missing.avi", missing},
        {media.folder() + "folder.avi", "開けません: フォルダーです"},
        {media.write("empty.mp3", ""), "開けません: 空のファイルです"},
        {media.write("corrupt.avi", std::string(4096, '\x7f') + "RIFF garbage"), unknown},
        {media.write("bad.asx", "<asx><entry><ref href=\"/nowhere.wav\"/></entry></asx>"), missing},
        {media.write("empty.asx", ""), "開けません: 再生する項目がありません"},
        {media.folder() + "gone.asx", missing},
        {"", ""},
        // Engine protocols and options are plain (missing) file names, never run: each of
        // these would play something if the engine read it.
        {"av://lavfi:sine=d=1", missing},
        {"edl://" + clip, missing},
        {"lavf://" + clip, missing},
        {"--loop=inf", missing},
    };
    for (const auto& [bad, why] : cases) {
        h.log.events.clear();
        h.player->setFileName(clip);
        ASSERT_TRUE(h.waitForState(PlayState::Playing));
        h.player->setFileName(bad);
        ASSERT_TRUE(h.waitForState(PlayState::Closed)) << bad;
        EXPECT_EQ(h.log.only("open").back(), "open 5>0") << bad;
        EXPECT_EQ(Status(h), why) << bad;
        EXPECT_EQ(h.log.only("ready"), std::vector<std::string>{"ready 4"})
            << bad;  // the good file's only
        EXPECT_EQ(h.player->duration(), 0) << bad;
        EXPECT_EQ(h.player->currentPosition(), 0) << bad;
        h.player->pause();
        h.player->stop();
        h.player->setCurrentPosition(3);
        EXPECT_EQ(h.player->playState(), PlayState::Closed) << bad;
        EXPECT_EQ(Status(h), why) << bad;
    }
}

// A playlist given as the media file, whatever its name: the engine answers it with a
// redirect to its entries. The first entry that opens plays (the 2 s tone, told apart from
// the 1 s clip played before by its duration); names only the control would refuse, or a
// playlist that names itself, make the open fail. Either way the open settles.
TEST(MpvPlayer, APlaylistGivenAsTheMediaPlaysItsFirstEntryThatOpens) {
    Media media;
    Harness h;
    const std::string clip = media.clip();
    const std::string tone = media.tone(2);
    const std::string folder = media.folder();
    struct Case {
        std::string name, text;
        std::string why;  // the status line of a failed open; empty where the entry plays
    };
    const Case cases[] = {
        {"radio.pls", "[playlist]\nFile1=nowhere.wav\nFile2=tone2.wav\nNumberOfEntries=2\n", ""},
        {"list.m3u", "nowhere/gone.wav\ntone2.wav\n", ""},
        {"list.m3u8", "#EXTM3U\n#EXTINF:2,Tone\n" + tone + "\n", ""},
        {"ref.asf", "[Reference]\r\nRef1=file://" + tone + "\r\n", ""},
        {"ref.wmv", "[Reference]\r\nRef1=tone2.wav\r\n", ""},
        {"song.mp3", "#EXTM3U\n" + tone + "\n", ""},
        {"outer.pls", "[playlist]\nFile1=list.m3u\n", ""},
        {"self.m3u", "self.m3u\ntone2.wav\n", ""},
        // The engine knows these protocols; the control opens none of them.
        {"devices.m3u", "av://lavfi:sine=d=2\nedl://" + tone + "\nlavf://" + tone + "\n",
         "開けません: ファイルがありません"},
        {"loop.m3u", "#EXTM3U\nloop.m3u\n", "開けません: プレイリストの入れ子が深すぎます"},
        {"empty.pls", "[playlist]\nNumberOfEntries=0\n", "開けません: 再生する項目がありません"},
    };
    for (const Case& c : cases) {
        const std::string path = media.write(c.name, c.text);
        h.log.events.clear();
        h.player->setFileName(clip);
        ASSERT_TRUE(WaitFor([&] { return !h.log.only("ready").empty(); }));
        h.player->setFileName(path);
        if (c.why.empty()) {
            ASSERT_TRUE(WaitFor([&] { return h.player->duration() > 1.5; })) << c.name;
            EXPECT_EQ(h.player->playState(), PlayState::Playing) << c.name;
            EXPECT_EQ(h.player->fileName(), path) << c.name;
            EXPECT_EQ(h.log.only("ready").size(), 2u) << c.name;
        } else {
            ASSERT_TRUE(h.waitForState(PlayState::Closed)) << c.name;
            EXPECT_EQ(h.log.only("open").back(), "open 5>0") << c.name;
            EXPECT_EQ(Status(h), c.why) << c.name;
        }
    }
}

// After a redirect the engine begins the playlist's entries by itself: it must open none of
// them, whatever they name (the control decides what opens), and end each with an error.
TEST(MpvEngine, OpensNoEntryThatARedirectInsertsByItself) {
    Media media;
    EnsureApplication();
    MpvEngine engine({{"vo", "null"}, {"ao", "null"}});
    const std::string tone = media.tone();
    const std::string list = media.write("two.m3u", tone + "\n" + tone + "\n");
    std::vector<std::string> entries;
    std::vector<int64_t> loaded, failed;
    engine.onRedirect = [&](const std::vector<std::string>& names, int64_t) { entries = names; };
    engine.onFileLoaded = [&](int64_t load) { loaded.push_back(load); };
    engine.onEndFile = [&](EndReason reason, EngineError, int64_t load) {
        if (reason == EndReason::Error) failed.push_back(load);
    };
    const int64_t load = engine.loadFile(list);
    ASSERT_GE(load, 0);
    ASSERT_TRUE(WaitFor([&] { return failed.size() == 2; }));
    EXPECT_EQ(entries, (std::vector<std::string>{tone, tone}));
    EXPECT_TRUE(loaded.empty());
    for (int64_t id : failed) EXPECT_NE(id, load);
}

// The control's end stops the engine and waits for its video output to go. A load given just
// before waits at the engine's hook for a drain that the waiting UI thread cannot run: the
// stop must let it go, or the video output stays until the wait gives up.
TEST(MpvEngine, StopForGoodLetsGoOfTheVideoOutputWhileALoadWaits) {
    Media media;
    EnsureApplication();
    MpvEngine engine({{"vo", "null"}, {"ao", "null"}});
    const std::string clip = media.clip(3);
    int loaded = 0;
    engine.onFileLoaded = [&](int64_t) { ++loaded; };
    ASSERT_GE(engine.loadFile(clip), 0);
    ASSERT_TRUE(WaitFor([&] { return loaded == 1 && engine.flag(Prop::VoConfigured); }));
    // The engine names the new file as it begins it, just before the hook; no drain runs here.
    const std::string tone = media.tone();
    ASSERT_GE(engine.loadFile(tone), 0);
    const auto path = [&] {
        char* text = mpv_get_property_string(engine.handle(), "path");
        std::string value = text ? text : "";
        mpv_free(text);
        return value;
    };
    for (int i = 0; i < 5000 && path() != tone; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    engine.stopForGood();
    EXPECT_FALSE(engine.flag(Prop::VoConfigured));
    EXPECT_EQ(loaded, 1);
}

TEST(MpvPlayer, FilesGivenBackToBackWithoutWaitingPlayTheLastOneWithItsOwnDuration) {
    Media media;
    Harness h;
    const std::string files[] = {
        media.clip(1), media.tone(2),
        media.write("corrupt.avi", std::string(4096, '\x7f') + "RIFF garbage")};
    const std::string last = media.clip(3);
    // Five rounds of twenty loads; the late events of the nineteen before (loaded, ended,
    // failed) must neither ready nor stop the last one.
    for (int round = 0; round < 5; ++round) {
        // Between the loads the engine runs on while the UI thread is busy, so the events of
        // one load are still waiting when the next is given.
        for (int i = 0; i < 19; ++i) {
            h.player->setFileName(files[(i + round) % 3]);
            std::this_thread::sleep_for(std::chrono::milliseconds(i % 4 * 10));
        }
        h.log.events.clear();
        h.player->setFileName(last);
        ASSERT_TRUE(WaitFor([&] { return !h.log.only("ready").empty(); })) << round;
        EXPECT_NEAR(h.player->duration(), 3.0, 0.05) << round;
        QTest::qWait(300);
        EXPECT_EQ(h.player->fileName(), last);
        EXPECT_NEAR(h.player->duration(), 3.0, 0.05) << round;
        EXPECT_EQ(h.player->playState(), PlayState::Playing) << round;
        EXPECT_EQ(h.log.only("ready").size(), 1u) << round;
    }
    // It plays on past where the shorter files would have ended.
    ASSERT_TRUE(WaitFor([&] { return h.player->currentPosition() > 2.2; }));
    EXPECT_EQ(h.player->playState(), PlayState::Playing);
    EXPECT_NEAR(h.player->duration(), 3.0, 0.05);
}

TEST(MpvPlayer, AFileWhoseNameLooksLikeAnOptionPlays) {
    Media media;
    Harness h;
    std::filesystem::copy_file(media.tone(), media.folder() + "--loop=inf");
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(media.folder());
    h.player->setFileName("--loop=inf");
    const bool played = h.waitForState(PlayState::Playing);
    std::filesystem::current_path(cwd);
    ASSERT_TRUE(played);
    ASSERT_TRUE(h.waitForState(PlayState::Stopped));
}

// What the engine read of the tags, for a file played through an ASX file as the program
// plays MP3 files; nothing for a file without tags, nor once nothing is open.
TEST(MpvPlayer, TagsAreWhatTheEngineReadOfTheMedium) {
    Media media;
    Harness h;
    const std::string wrapper =
        media.write("wrap.asx",
                    "<ASX version = \"3.0\">\r\n<entry>\r\n<title>Clip</title>\r\n"
                    "<Ref href = \"" +
                        media.song() + "\" />\r\n</entry>\r\n</asx>\r\n");
    EXPECT_EQ(h.player->tags(), MediaTags{});
    for (const auto& [file, tags] : {std::pair{wrapper, MediaTags{"夜の曲", "歌手", "Album"}},
                                     std::pair{media.tone(), MediaTags{}}}) {
        h.player->setFileName(file);
        ASSERT_TRUE(h.waitForState(PlayState::Playing)) << file;
        EXPECT_EQ(h.player->tags(), tags) << file;
    }
    h.player->setFileName(media.folder() + "/missing.mp3");
    ASSERT_TRUE(h.waitForState(PlayState::Closed));
    EXPECT_EQ(h.player->tags(), MediaTags{});
}

// The cover is written as a JPEG picture of its own size; media without one give nothing, and
// leave nothing behind.
TEST(MpvPlayer, WritesTheCoverArtOfTheMediumAsAPicture) {
    namespace fs = std::filesystem;
    Media media;
    Harness h;
    struct Case {
        std::string file;
        bool written;
    } cases[] = {{media.song(), true}, {media.tone(), false}, {media.clip(), false}};
    int request = 0;
    for (const Case& c : cases) {
        h.player->setFileName(c.file);
        ASSERT_TRUE(h.waitForState(PlayState::Playing)) << c.file;
        const std::string image = media.folder() + "/cover" + std::to_string(++request) + ".jpg";
        std::optional<bool> written;
        h.player->writeCoverArt(image, [&](bool w) { written = w; });
        ASSERT_TRUE(WaitFor([&] { return written.has_value(); }, 30000)) << c.file;
        EXPECT_EQ(*written, c.written) << c.file;
        EXPECT_EQ(fs::exists(image), c.written) << c.file;
        if (c.written) {
            QImage cover(QString::fromStdString(image), "JPG");
            EXPECT_EQ(cover.size(), QSize(64, 48));
            EXPECT_GT(qRed(cover.pixel(32, 24)), 200);
        }
    }
    // Only the pictures asked for are in the folder: no work of the engine is left over.
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(media.folder()))
        files += entry.path().filename().string().starts_with("cover");
    EXPECT_EQ(files, 1);
}

TEST(MpvPlayer, SizesItselfToThePicturePlusItsPanels) {
    Media media;
    Harness h;
    auto pixels = [&] {
        return std::make_pair(TwipsToPixels(h.player->width()), TwipsToPixels(h.player->height()));
    };
    h.player->setFileName(media.clip());
    ASSERT_TRUE(h.waitForState(PlayState::Playing));
    h.player->setDisplaySize(DisplaySize::Own);
    const auto [w0, h0] = pixels();
    EXPECT_EQ(w0, 320);
    const int bars = h0 - 240;
    EXPECT_GT(bars, 20);
    h.player->setDisplaySize(DisplaySize::Double);
    EXPECT_EQ(pixels(), std::make_pair(640, 480 + bars));
    h.player->setShowClipInfo(true);
    const int panel = pixels().second - (480 + bars);
    EXPECT_GT(panel, 20);
    h.player->setShowClipInfo(false);
    EXPECT_EQ(pixels(), std::make_pair(640, 480 + bars));

    // A size limit shrinks the picture, its aspect kept, and leaves the bars as they are.
    h.player->setSizeLimit(PixelsToTwips(480), PixelsToTwips(300 + bars));
    EXPECT_EQ(pixels(), std::make_pair(400, 300 + bars));

    // Fit: the window sets the size, the limit aside.
    h.player->setDisplaySize(DisplaySize::Fit);
    h.player->setWidth(PixelsToTwips(500));
    h.player->setHeight(PixelsToTwips(400 + bars));
    EXPECT_EQ(pixels(), std::make_pair(500, 400 + bars));

    // Full screen reads 3 while it lasts; a size choice ends it.
    h.player->setDisplaySize(DisplaySize::FullScreen);
    EXPECT_EQ(h.player->displaySize(), DisplaySize::FullScreen);
    h.player->setDisplaySize(DisplaySize::Own);
    EXPECT_EQ(h.player->displaySize(), DisplaySize::Own);
    EXPECT_EQ(pixels(), std::make_pair(w0, h0));

    // Sound alone: the bar only, and no full screen.
    h.player->setFileName(media.tone());
    ASSERT_TRUE(WaitFor([&] { return h.player->duration() > 0.9; }));
    EXPECT_EQ(pixels().second, bars);
    h.player->setDisplaySize(DisplaySize::FullScreen);
    EXPECT_EQ(h.player->displaySize(), DisplaySize::Own);
}

}  // namespace
}  // namespace zuk::test
