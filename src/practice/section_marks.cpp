#include "practice/section_marks.h"

#include "controls/number_text.h"
#include "player/program.h"

namespace zuk {

std::vector<double> SectionMarks(const Program& p) {
    const std::string& startText = p.Remote.Text1.text();
    const std::string& endText = p.Remote.Text2.text();
    std::vector<double> marks;
    if (!IsNumber(startText)) return marks;
    const double start = LeadingNumber(startText);
    if (start > 0) marks.push_back(start);
    if (IsNumber(endText) && LeadingNumber(endText) > start)
        marks.push_back(LeadingNumber(endText));
    return marks;
}

void ShowSectionMarks(Program& p) {
    const std::vector<double> marks = SectionMarks(p);
    p.List.Slider1.setMarks(marks);
    p.platform.player.setMarks(marks);
}

}  // namespace zuk
