#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace zuk {
namespace {

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A name with a NUL byte names no file: the system would see only the part before it.
bool UsableName(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos;
}

// The end of a chain of symbolic links from path: the first name that is no link (or does not
// exist). Relative link texts count from the link's own folder. Nothing for a loop.
std::optional<std::string> FollowLinks(std::string path) {
    constexpr int kMaxLinks = 40;  // the system's own limit for a path
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code ec;
        const std::filesystem::path to = std::filesystem::read_symlink(path, ec);
        if (ec) return std::nullopt;
        if (to.is_absolute()) {
            path = to.string();
        } else {
            std::string folder = FolderOf(path);
            if (folder.back() != '/') folder += '/';
            path = folder + to.string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> SaveTarget(const std::string& path, LinkRule links) {
    if (!UsableName(path)) return std::nullopt;
    return links == LinkRule::Follow ? FollowLinks(path) : path;
}

// Whether a save may rename a new file over target: nothing has that name yet, or it is no
// folder and, when it is a file, this user may write it. The open neither creates nor empties.
bool MayReplace(const std::string& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISDIR(st.st_mode)) return false;
    if (!S_ISREG(st.st_mode)) return true;
    return Fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW)).ok();
}

// The permission bits a new file at target gets: the old file's, else those of a new file.
mode_t ModeFor(const std::string& target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A file opened for reading, or a failed Fd for a folder. A FIFO is opened without waiting for
// a writer (a FIFO left where a settings file belongs would stop zuk at start) and then read as
// any file: one that nobody writes to reads as empty, a pipe that is written (a shell's process
// substitution) reads what is written.
Fd OpenForReading(const std::string& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st {};
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode)) return Fd(-1);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Fd(-1);
    return fd;
}

// A new, empty temporary file beside path; its name is written to tempPath.
Fd CreateTempBeside(const std::string& path, std::string& tempPath) {
    std::string pattern = path + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    Fd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.ok()) tempPath.assign(name.data());
    return fd;
}

}  // namespace

bool FileExists(const std::string& path) {
    if (!UsableName(path)) return false;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.ok()) return false;
    struct stat st {};
    return ::fstat(fd.get(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool NameExists(const std::string& path) {
    struct stat st {};
    return UsableName(path) && ::lstat(path.c_str(), &st) == 0;
}

bool ReadOnly(const std::string& path) {
    const auto target = SaveTarget(path, LinkRule::Follow);
    if (!target || !MayReplace(*target)) return false;
    std::string probe;
    Fd fd = CreateTempBeside(*target, probe);
    if (!fd.ok()) return false;
    ::unlink(probe.c_str());
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    if (!UsableName(path)) return std::nullopt;
    Fd fd = OpenForReading(path);
    if (!fd.ok()) return std::nullopt;
    std::string data;
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && st.st_size > 0)
        data.reserve(std::min(static_cast<std::size_t>(st.st_size), kMaxWholeFile));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        if (data.size() + static_cast<std::size_t>(n) > kMaxWholeFile) return std::nullopt;
        data.append(buffer, static_cast<std::size_t>(n));
    }
    return data;
}

bool ReadInBlocks(const std::string& path, const BlockUse& use) {
    if (!UsableName(path)) return false;
    Fd fd = OpenForReading(path);
    if (!fd.ok()) return false;
    constexpr std::size_t kBlock = 1 << 16;
    std::string pending;  // one buffer for the whole file: nothing is allocated per block
    for (;;) {
        const std::size_t kept = pending.size();
        pending.resize(kept + kBlock);
        const ssize_t n = ::read(fd.get(), pending.data() + kept, kBlock);
        pending.resize(kept + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        const bool atEnd = n == 0;
        const auto used = use(pending, atEnd);
        if (!used || atEnd) return true;
        pending.erase(0, *used);
    }
}

bool WriteFileAtomically(const std::string& path, std::string_view data, LinkRule links,
                         Durability durability) {
    const bool sync = durability == Durability::Sync;
    const auto target = SaveTarget(path, links);
    if (!target || !MayReplace(*target)) return false;
    std::string temp;
    Fd fd = CreateTempBeside(*target, temp);
    if (!fd.ok()) return false;
    const bool written = ::fchmod(fd.get(), ModeFor(*target)) == 0 && WriteAll(fd.get(), data) &&
                         (!sync || ::fsync(fd.get()) == 0) && ::close(fd.release()) == 0;
    if (!written || ::rename(temp.c_str(), target->c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    if (!sync) return true;
    // Make the rename itself durable.
    Fd dir(::open(FolderOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.ok()) ::fsync(dir.get());
    return true;
}

}  // namespace zuk
