#include "practice/practice_settings.h"

#include <algorithm>

#include "controls/number_text.h"
#include "platform/ascii_case.h"
#include "platform/files.h"
#include "platform/text_lines.h"
#include "player/program.h"
#include "practice/practice_passes.h"

namespace zuk {
namespace {

// A box of the window and the values it takes back from the file: what its key filter lets
// through, no longer than the box, within the range the window reads.
struct BoxKey {
    const char* name;
    std::optional<std::string> PracticeSettings::*field;
    TextBox PracticeWindow::*box;
    std::size_t maxLength;
    double lo;
    double hi;
    bool fraction;  // the box takes a point
    bool blank;     // an empty box means something: an endless count
};

constexpr double kSpeedLow = kSpeedTenthsLow / 10.0;
constexpr double kSpeedHigh = kSpeedTenthsHigh / 10.0;

const BoxKey kBoxKeys[] = {
    {"Count.Text", &PracticeSettings::count, &PracticeWindow::Count, 4, 0, 9999, false, true},
    {"Rest.Text", &PracticeSettings::rest, &PracticeWindow::Rest, 4, 0, kRestSecondsHigh, true,
     false},
    {"FirstSpeed.Text", &PracticeSettings::firstSpeed, &PracticeWindow::FirstSpeed, 3, kSpeedLow,
     kSpeedHigh, true, false},
    {"SpeedStep.Text", &PracticeSettings::speedStep, &PracticeWindow::SpeedStep, 3, 0,
     kStepTenthsHigh / 10.0, true, false},
    {"TopSpeed.Text", &PracticeSettings::topSpeed, &PracticeWindow::TopSpeed, 3, kSpeedLow,
     kSpeedHigh, true, false},
};
constexpr const char* kTrainerOnKey = "TrainerOn.Value";
// Written only when ticked: the file of a learner who never ticks it stays as it was.
constexpr const char* kRestAsLongKey = "RestAsLong.Value";
constexpr const char* kShownKey = "mnuSetPractice.Checked";

bool GoodBoxValue(const BoxKey& key, std::string_view text) {
    if (text.empty()) return key.blank;
    const auto typable = [&key](char c) {
        return (c >= '0' && c <= '9') || (key.fraction && c == '.');
    };
    if (text.size() > key.maxLength || !std::ranges::all_of(text, typable) || !IsNumber(text))
        return false;
    const double value = LeadingNumber(text);
    return value >= key.lo && value <= key.hi;
}

std::string_view TrimBlanks(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool TakeSwitch(std::optional<bool>& field, std::string_view value) {
    if (value != "0" && value != "1") return false;
    field = value == "1";
    return true;
}

void TakeLine(PracticeSettings& settings, std::string_view line) {
    const auto setting = SplitSetting(line);
    if (!setting) return;
    const auto [key, value] = *setting;
    if (TakePracticeValue(settings, key, value)) return;
    if (EqualIgnoringCase(key, kRestAsLongKey)) TakeSwitch(settings.restAsLong, value);
    if (EqualIgnoringCase(key, kShownKey)) TakeSwitch(settings.shown, value);
}

std::string Line(std::string_view key, std::string_view value) {
    return std::string(key) + "=" + std::string(value) + "\r\n";
}

}  // namespace

std::optional<std::pair<std::string_view, std::string_view>> SplitSetting(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return std::pair{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

bool TakePracticeValue(PracticeSettings& settings, std::string_view key, std::string_view value) {
    for (const BoxKey& box : kBoxKeys) {
        if (!EqualIgnoringCase(key, box.name)) continue;
        if (!GoodBoxValue(box, value)) return false;
        settings.*box.field = std::string(value);
        return true;
    }
    return EqualIgnoringCase(key, kTrainerOnKey) && TakeSwitch(settings.trainerOn, value);
}

PracticeSettings PracticeValues(const Program& p) {
    const PracticeWindow& w = p.Practice;
    PracticeSettings settings;
    for (const BoxKey& box : kBoxKeys) {
        const std::string& text = (w.*box.box).text();
        if (GoodBoxValue(box, text)) settings.*box.field = text;
    }
    settings.trainerOn = w.TrainerOn.ticked();
    return settings;
}

std::string FormatPracticeValues(const PracticeSettings& settings) {
    std::string out;
    for (const BoxKey& box : kBoxKeys)
        if (const auto& value = settings.*box.field) out += Line(box.name, *value);
    if (settings.trainerOn) out += Line(kTrainerOnKey, *settings.trainerOn ? "1" : "0");
    return out;
}

PracticeSettings ParsePracticeSettings(std::string_view bytes) {
    PracticeSettings settings;
    LineReader(kMaxPracticeLine, [&settings](std::string_view line) {
        TakeLine(settings, line);
    }).read(bytes, true);
    return settings;
}

PracticeSettings ReadPracticeSettings(const std::string& path) {
    PracticeSettings settings;
    LineReader reader(kMaxPracticeLine,
                      [&settings](std::string_view line) { TakeLine(settings, line); });
    std::size_t read = 0;
    // A read that fails part-way keeps what came before it.
    ReadInBlocks(path, [&](std::string_view pending, bool atEnd) -> std::optional<std::size_t> {
        const std::size_t used = reader.read(pending, atEnd);
        read += used;
        if (read > kMaxPracticeFile) return std::nullopt;
        return used;
    });
    return settings;
}

std::string FormatPracticeSettings(const Program& p) {
    const std::string rest = p.Practice.RestAsLong.ticked() ? Line(kRestAsLongKey, "1") : "";
    return FormatPracticeValues(PracticeValues(p)) + rest +
           Line(kShownKey, p.Main.mnuSetPractice.checked() ? "1" : "0");
}

void ApplyPracticeSettings(Program& p, const PracticeSettings& settings) {
    PracticeWindow& w = p.Practice;
    for (const BoxKey& box : kBoxKeys)
        if (const auto& value = settings.*box.field) (w.*box.box).setText(*value);
    if (settings.trainerOn) w.TrainerOn.setValue(*settings.trainerOn ? 1 : 0);
    if (settings.restAsLong) w.RestAsLong.setValue(*settings.restAsLong ? 1 : 0);
    if (settings.shown) p.Main.mnuSetPractice.setChecked(*settings.shown);
}

bool SavePracticeSettings(const Program& p, const std::string& path) {
    return WriteFileAtomically(path, FormatPracticeSettings(p));
}

}  // namespace zuk
