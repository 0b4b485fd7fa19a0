#pragma once

#include <functional>
#include <string>

#include "controls/button.h"
#include "controls/check_box.h"
#include "controls/observers.h"
#include "controls/text_box.h"
#include "controls/timer.h"
#include "controls/window.h"
#include "practice/kept_sections_frame.h"

namespace zuk {

// The practice window "区間練習": ways to work on one section of the media over and over,
// beside the remote window's section controls (whose bounds it shares).
class PracticeWindow : public Window {
  public:
    PracticeWindow();

    // The section, in seconds: the boxes are the remote window's Text1 and Text2.
    Frame Bounds{"区間(秒)"};
    Label StartLabel{"始め"};
    Label EndLabel{"終わり"};
    // The section keys of the main and list windows click these: "[", "]" and "\".
    Button TakeStart{"ここから [ (&S)"};
    Button TakeEnd{"ここまで ] (&E)"};
    Button Clear{"クリア \\ (&C)"};

    // Repeats of the section (with the remote window's 部分繰り返し): a count of passes, blank
    // for endless, and the pass under way ("3/5").
    Frame Passes{"繰り返し"};
    Label CountLabel{"回数"};
    TextBox Count{"", 4};
    Label Pass;
    // Seconds of silence between passes (0 to 10, in tenths): the player waits at the start.
    Label RestLabel{"間(秒)"};
    TextBox Rest{"0", 4};
    Timer RestTimer{100, false};  // ends the rest: the next pass plays

    // The speed trainer: each pass a step faster, from a first speed up to a top one, all in
    // the main window's speed slider's tenths (0.2 to 2.2); the slider follows.
    Frame Trainer{"速度トレーナー"};
    CheckBox TrainerOn{"回ごとに速くする(&T)"};
    Label FirstLabel{"最初"};
    TextBox FirstSpeed{"0.5", 3};
    Label StepLabel{"増分"};
    TextBox SpeedStep{"0.1", 3};
    Label TopLabel{"最高"};
    TextBox TopSpeed{"1", 3};

    // The sections kept with the file playing, and the routine.
    KeptSectionsFrame Kept;
    // The subtitle lines: the keys Ctrl+Left, Ctrl+Right and ";" of the main and list windows
    // click the buttons. The section becomes the line shown, or the rest after each pass as
    // long as the pass took to play, for the learner to say the line again in the silence.
    Frame Lines{"字幕の行"};
    Button PreviousLine{"← 前の行(&B)"};
    Button NextLine{"次の行 →(&F)"};
    Button TakeLine{"この行を区間に ;(&I)"};
    CheckBox RestAsLong{"間を区間と同じ長さにする(&W)"};
    // The line made the section, shown while the section is that line: bounds changed by
    // hand, a clear or another file takes it away.
    Label LineText;
    std::string LineStart, LineEnd;  // the line's bounds as the boxes show them
    Subscription LineWatch[3];       // the two boxes and the player's events

    // A bound moved by a step (hundredths of a second, negative back) from the keyboard or
    // the mouse wheel over its box.
    enum class Bound { Start, End };
    std::function<void(Bound, int hundredths)> onNudge;
    void nudge(Bound bound, int hundredths) const {
        if (onNudge) onNudge(bound, hundredths);
    }

    // While false, closing the window only hides it.
    bool ShuttingDown = false;
    // The pass of the section under way, from 1; 0 while no counted passes run.
    int PassNumber = 0;
};

}  // namespace zuk
