#include "practice/practice_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/program_fixture.h"
#include "support/unprivileged.h"

namespace zuk {
namespace {

using test::ProgramFixture;
using namespace std::string_literals;

// The settings in one line, in the order of the struct, "-" where the file gave no value.
std::string Text(const PracticeSettings& s) {
    const auto text = [](const std::optional<std::string>& v) { return v ? "'" + *v + "'" : "-"; };
    const auto flag = [](std::optional<bool> v) { return v ? (*v ? "1" : "0") : "-"; };
    return text(s.count) + " " + text(s.rest) + " " + flag(s.trainerOn) + " " + text(s.firstSpeed) +
           " " + text(s.speedStep) + " " + text(s.topSpeed) + " " + flag(s.shown);
}

// A line padded with blanks to length bytes.
std::string Padded(std::string line, std::size_t length) {
    line.resize(length, ' ');
    return line;
}

// Opens the practice window and sets every box, the top speed out of its range.
void UsePracticeWindow(ProgramFixture& f) {
    PracticeWindow& w = f.program->Practice;
    f.main().mnuSetPractice.click();
    w.Count.setText("5");
    w.Rest.setText("1.5");
    w.TrainerOn.setValue(1);
    w.FirstSpeed.setText("0.6");
    w.SpeedStep.setText("0.2");
    w.TopSpeed.setText("3");
}

// A damaged or hostile file keeps the initial value of what is bad and takes the rest.
TEST(PracticeSettingsFile, BadValuesAreSkippedAndGoodOnesKept) {
    const struct {
        const char* what;
        std::string bytes;
        const char* settings;  // count rest trainer first step top shown
    } cases[] = {
        {"empty", "", "- - - - - - -"},
        {"as written",
         "Count.Text=5\r\nRest.Text=1.5\r\nTrainerOn.Value=1\r\nFirstSpeed.Text=0.6\r\n"
         "SpeedStep.Text=0.2\r\nTopSpeed.Text=1.4\r\nmnuSetPractice.Checked=1\r\n",
         "'5' '1.5' 1 '0.6' '0.2' '1.4' 1"},
        {"blank count, bounds of the ranges",
         "Count.Text=\nRest.Text=10\nFirstSpeed.Text=0.2\nSpeedStep.Text=0\nTopSpeed.Text=2.2\n",
         "'' '10' - '0.2' '0' '2.2' -"},
        {"out of range or too long",
         "Count.Text=99999\nRest.Text=10.1\nFirstSpeed.Text=0.1\nSpeedStep.Text=2.1\n"
         "TopSpeed.Text=2.3\nRest.Text=\n",
         "- - - - - - -"},
        {"not what the boxes take",
         "Count.Text=1.5\nCount.Text=-1\nRest.Text=1e1\nRest.Text=+2\nRest.Text=0x1\n"
         "FirstSpeed.Text=.\nTopSpeed.Text=1,5\nTrainerOn.Value=yes\nmnuSetPractice.Checked=2\n",
         "- - - - - - -"},
        {"binary junk and a huge line between good lines",
         "Count.Text=7\r\n\x01\xff\xfe=\x7f\r\nCount.Text=3\0\r\n"s + std::string(100000, '9') +
             "\r\nRest.Text=2\r\nCount.Text=" + std::string(300, '1'),
         "'7' '2' - - - - -"},
        {"letter case, blanks, CR alone, the last good value, lines without a key",
         "  count.TEXT =  12 \rcount.text=13\rTRAINERON.VALUE\t=\t0\nno equals sign\n=1\n"
         "Rest.Text==1\nTopSpeed.Text=2\nTopSpeed.Text=zz\n",
         "'13' - 0 - - '2' -"},
        {"a line of the longest length",
         Padded("Rest.Text=1", kMaxPracticeLine) + "\n" +
             Padded("Count.Text=2", kMaxPracticeLine + 1),
         "- '1' - - - - -"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(ParsePracticeSettings(c.bytes)), c.settings) << c.what;
}

// The file is read a block at a time: junk of many blocks between good lines costs no more
// than a block of memory and loses no good line, up to the length the reading stops at; a
// link to an endless device is read no further either.
TEST(PracticeSettingsFile, AHugeFileIsReadInPiecesUpToItsLimit) {
    test::TempDir dir;
    const std::string path =
        dir.write(kPracticeSettingsFile,
                  "Count.Text=4\r\n" + std::string(kMaxPracticeFile / 2, '\xff') +
                      "\nTrainerOn.Value=1\r" + std::string(kMaxPracticeFile / 4, '\n') +
                      "TopSpeed.Text=2\n" + std::string(kMaxPracticeFile, 'x') + "\nRest.Text=3\n");
    EXPECT_EQ(Text(ReadPracticeSettings(path)), "'4' - 1 - - '2' -");
    const std::string endless = dir.file("endless");
    ASSERT_EQ(::symlink("/dev/zero", endless.c_str()), 0);
    EXPECT_EQ(Text(ReadPracticeSettings(endless)), "- - - - - - -");
    EXPECT_EQ(Text(ReadPracticeSettings(dir.file("missing"))), "- - - - - - -");
    EXPECT_EQ(Text(ReadPracticeSettings(dir.path())), "- - - - - - -");
}

// What was set in the window (and whether it was open) is there again after a restart; a box
// left with a value out of its range comes back with its initial one.
TEST(PracticeSettingsFile, ValuesComeBackAfterARestart) {
    ProgramFixture before;
    before.start();
    EXPECT_EQ(before.dir.read(kPracticeSettingsFile), "<missing>");
    UsePracticeWindow(before);
    before.main().requestClose();
    const std::string file = before.dir.read(kPracticeSettingsFile);
    EXPECT_EQ(file,
              "Count.Text=5\r\nRest.Text=1.5\r\nFirstSpeed.Text=0.6\r\nSpeedStep.Text=0.2\r\n"
              "TrainerOn.Value=1\r\nmnuSetPractice.Checked=1\r\n");

    ProgramFixture after;
    after.dir.write(kPracticeSettingsFile, file);
    after.start();
    const PracticeWindow& back = after.program->Practice;
    EXPECT_EQ(back.Count.text(), "5");
    EXPECT_EQ(back.Rest.text(), "1.5");
    EXPECT_TRUE(back.TrainerOn.ticked());
    EXPECT_EQ(back.FirstSpeed.text(), "0.6");
    EXPECT_EQ(back.SpeedStep.text(), "0.2");
    EXPECT_EQ(back.TopSpeed.text(), "1");
    EXPECT_TRUE(after.main().mnuSetPractice.checked());
    EXPECT_TRUE(back.visible());
}

// "zuk.ini" holds nothing of the practice window: a run that used it writes the same bytes as
// one that did not.
TEST(PracticeSettingsFile, ZukIniIsTheSameWhetherThePracticeWindowWasUsed) {
    std::string ini[2];
    for (const bool used : {false, true}) {
        ProgramFixture f;
        f.start();
        f.main().Slider1.setValue(3);
        f.main().mnuSetRemote.click();
        if (used) UsePracticeWindow(f);
        f.main().requestClose();
        ini[used] = f.dir.read("zuk.ini");
    }
    EXPECT_NE(ini[0], "<missing>");
    EXPECT_EQ(ini[1], ini[0]);
}

// A "zuk.ini" that cannot be written freezes the settings: the practice window's file too.
TEST(PracticeSettingsFile, AFrozenSettingsFileKeepsThePracticeFile) {
    if (!test::IsRoot()) GTEST_SKIP() << "needs root to drop privileges";
    ProgramFixture f;
    ::chmod(f.dir.path().c_str(), 0755);
    test::HandToUnprivileged(f.dir.path());
    test::HandToUnprivileged(f.dir.write(kPracticeSettingsFile, "Count.Text=3\r\n"));
    const std::string ini = f.dir.write("zuk.ini", "");
    test::HandToUnprivileged(ini);
    ::chmod(ini.c_str(), 0444);
    f.start();
    EXPECT_EQ(f.program->Practice.Count.text(), "3");
    f.program->Practice.Count.setText("8");
    EXPECT_TRUE(test::RunUnprivileged([&] {
        f.main().requestClose();
        return true;
    }));
    EXPECT_EQ(f.dir.read(kPracticeSettingsFile), "Count.Text=3\r\n");
}

}  // namespace
}  // namespace zuk
