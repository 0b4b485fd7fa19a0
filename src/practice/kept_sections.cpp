#include "practice/kept_sections.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/number_text.h"
#include "platform/files.h"
#include "playback/open_media.h"
#include "playback/sound_speed.h"
#include "player/program.h"
#include "practice/kept_sections_file.h"
#include "practice/practice_passes.h"
#include "practice/practice_settings.h"
#include "practice/routine.h"
#include "remote/remote_commands.h"

namespace zuk {
namespace {

constexpr const char* kTitle = "区間練習 - Tavrin MediaPlayer";

void Tell(Program& p, std::string text, MessageIcon icon = MessageIcon::Error) {
    p.platform.dialogs.messageBox({std::move(text), kTitle, MessageButtons::Ok, icon});
}

// The kept file of the frame's playing file, const or not as the frame is.
template <class Frame>
auto FindPlaying(Frame& k) -> decltype(&k.Files.front()) {
    if (!k.Playing) return nullptr;
    const auto f = std::ranges::find(k.Files, *k.Playing, &KeptFile::identity);
    return f == k.Files.end() ? nullptr : &*f;
}

// Writes every file's sections whole; a file left without sections is forgotten.
void Save(Program& p) {
    KeptSectionsFrame& k = p.Practice.Kept;
    std::erase_if(k.Files, [](const KeptFile& f) { return f.sections.empty(); });
    if (!k.Writable || WriteFileAtomically(KeptSectionsPath(p), FormatKeptSections(k.Files)))
        return;
    if (!std::exchange(k.WriteFailureShown, true))
        Tell(p, KeptSectionsPath(p) + " に区間を保存できませんでした。");
}

// The list shows the playing file's sections, the entry at current (when there is one) the
// current one.
void ShowSections(Program& p, int current) {
    KeptSectionsFrame& k = p.Practice.Kept;
    k.List.clear();
    if (const KeptFile* f = PlayingFile(p))
        for (const KeptSection& s : f->sections) k.List.add(s.name);
    if (current >= 0 && current < k.List.count()) k.List.setCurrentIndex(current);
    k.Add.setEnabled(k.Playing.has_value());
    for (Control* c :
         std::initializer_list<Control*>{&k.Rename, &k.Remove, &k.Up, &k.Down, &k.Routine})
        c->setEnabled(!k.List.empty());
}

// The entry the buttons act on: the current one, when it names a section.
KeptSection* CurrentSection(Program& p) {
    KeptFile* f = PlayingFile(p);
    const int i = p.Practice.Kept.List.currentIndex();
    if (!f || i < 0 || i >= static_cast<int>(f->sections.size())) return nullptr;
    return &f->sections[static_cast<std::size_t>(i)];
}

void AddSection(Program& p) {
    KeptSectionsFrame& k = p.Practice.Kept;
    const RemoteWindow& r = p.Remote;
    if (!k.Playing) return;
    const bool bounds = IsNumber(r.Text1.text()) && IsNumber(r.Text2.text()) &&
                        LeadingNumber(r.Text1.text()) < LeadingNumber(r.Text2.text());
    if (!bounds)
        return Tell(p, "区間の始めと終わりを決めてから追加してください。",
                    MessageIcon::Information);
    KeptSection s;
    s.start = FormatSectionBound(LeadingNumber(r.Text1.text()));
    s.end = FormatSectionBound(LeadingNumber(r.Text2.text()));
    s.name = s.start + " - " + s.end;
    s.speed = FormatTenths(p.Main.Slider1.value());
    s.values = PracticeValues(p);
    KeptFile* f = PlayingFile(p);
    if (!f) f = &k.Files.emplace_back(KeptFile{k.PlayingPath, *k.Playing, {}});
    f->sections.push_back(std::move(s));
    const int added = static_cast<int>(f->sections.size()) - 1;
    Save(p);
    ShowSections(p, added);
}

void RenameSection(Program& p) {
    KeptSection* s = CurrentSection(p);
    if (!s) return;
    const std::string name = KeepableName(
        p.platform.dialogs.inputBox("区間の名前を入力してください。", kTitle, s->name));
    if (name.empty() || name == s->name) return;  // cancelled, or the same name
    s->name = name;
    const int current = p.Practice.Kept.List.currentIndex();
    Save(p);
    ShowSections(p, current);
}

void RemoveSection(Program& p) {
    KeptSection* s = CurrentSection(p);
    if (!s) return;
    const MessageResult answer = p.platform.dialogs.messageBox(
        {"区間「" + s->name + "」を削除しますか？", kTitle, MessageButtons::YesNo,
         MessageIcon::Question, MessageResult::No});
    if (answer != MessageResult::Yes) return;
    KeptSectionsFrame& k = p.Practice.Kept;
    k.Routine.setValue(0);  // the routine's places change
    const int i = k.List.currentIndex();
    std::vector<KeptSection>& sections = PlayingFile(p)->sections;
    sections.erase(sections.begin() + i);
    const int left = static_cast<int>(sections.size());
    Save(p);
    ShowSections(p, std::min(i, left - 1));
}

// Moves the current section one place up (-1) or down (1).
void MoveSection(Program& p, int by) {
    if (!CurrentSection(p)) return;
    KeptSectionsFrame& k = p.Practice.Kept;
    std::vector<KeptSection>& sections = PlayingFile(p)->sections;
    const int i = k.List.currentIndex();
    const int to = i + by;
    if (to < 0 || to >= static_cast<int>(sections.size())) return;
    k.Routine.setValue(0);
    std::swap(sections[static_cast<std::size_t>(i)], sections[static_cast<std::size_t>(to)]);
    Save(p);
    ShowSections(p, to);
}

void PickSection(Program& p) {
    const KeptSection* current = CurrentSection(p);
    if (!current) return;
    const KeptSection picked = *current;  // loading runs the windows' handlers
    p.Practice.Kept.Routine.setValue(0);  // a section picked by hand ends the routine
    LoadSection(p, picked);
}

void Forget(Program& p, const std::string& path) {
    KeptSectionsFrame& k = p.Practice.Kept;
    k.Routine.setValue(0);
    k.Playing.reset();
    k.PlayingPath = path;
    ShowSections(p, -1);
}

// A file opening forgets the sections of the one before; once it has opened, its own show.
// A kept file found under another path (moved or renamed) keeps the new one.
void FollowPlayingFile(Program& p, PlayerEvent event) {
    KeptSectionsFrame& k = p.Practice.Kept;
    const std::string path = PlayingPath(p);
    if (event == PlayerEvent::OpenState && path != k.PlayingPath) return Forget(p, path);
    if (event != PlayerEvent::ReadyState) return;
    const std::optional<FileIdentity> identity = IdentifyFile(path);
    if (identity == k.Playing && path == k.PlayingPath) return;
    Forget(p, path);
    k.Playing = identity;
    if (KeptFile* f = PlayingFile(p); f && f->path != path) {
        f->path = path;
        Save(p);
    }
    ShowSections(p, -1);
}

}  // namespace

std::string KeptSectionsPath(const Program& p) {
    return p.folders.settings + kKeptSectionsFile;
}

const KeptFile* PlayingFile(const Program& p) {
    return FindPlaying(p.Practice.Kept);
}

KeptFile* PlayingFile(Program& p) {
    return FindPlaying(p.Practice.Kept);
}

void LoadKeptSections(Program& p) {
    KeptSectionsFrame& k = p.Practice.Kept;
    const std::string path = KeptSectionsPath(p);
    KeptSectionsRead read = ReadKeptSections(path);
    k.Files = std::move(read.files);
    using State = KeptSectionsRead::State;
    if (read.state == State::Missing || read.state == State::Good) return;
    if (read.state == State::Unreadable) {
        k.Writable = false;
        return Tell(p,
                    path + " を読めません。このファイルはそのままにし、区間の変更は保存しません。");
    }
    const std::optional<std::string> aside = KeepAside(path);
    if (!aside) {
        k.Writable = false;
        return Tell(p, path +
                           " が壊れています。読めた区間だけを使います。ファイルを移せないため、"
                           "そのままにし、区間の変更は保存しません。");
    }
    Tell(p, path + " が壊れていたため、" + *aside + " に移しました。読めた区間は残してあります。");
    Save(p);
}

void LoadSection(Program& p, const KeptSection& section) {
    RemoteWindow& r = p.Remote;
    ForgetPasses(p);
    r.Text1.setText(section.start);
    r.Text2.setText(section.end);
    ApplyPracticeSettings(p, section.values);
    if (section.speed)
        p.Main.Slider1.setValue(static_cast<int>(std::lround(LeadingNumber(*section.speed) * 10)));
    if (!r.Check1.ticked()) {
        r.Check2.setValue(1);
        r.Check1.setValue(1);
    }
    // The section timer would hand the player the section within 10 ms; the first pass must
    // not run on under the bounds of the section before.
    p.platform.player.setSection(ValidSection(p));
    p.platform.player.setCurrentPosition(LeadingNumber(section.start));
}

void WireKeptSections(Program& p) {
    KeptSectionsFrame& k = p.Practice.Kept;
    k.Add.onClick = [&p] { AddSection(p); };
    k.Rename.onClick = [&p] { RenameSection(p); };
    k.Remove.onClick = [&p] { RemoveSection(p); };
    k.Up.onClick = [&p] { MoveSection(p, -1); };
    k.Down.onClick = [&p] { MoveSection(p, 1); };
    k.List.onDoubleClick = [&p] { PickSection(p); };
    k.PlayerEvents = p.observePlayerEvents([&p](PlayerEvent e) { FollowPlayingFile(p, e); });
    ShowSections(p, -1);
    WireRoutine(p);
}

}  // namespace zuk
