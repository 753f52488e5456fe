/*
 * Reads whole files and replaces them so that a reader of the target path sees the old or the new
 * contents, never a partial write. Writing goes through a temporary sibling that is synced and
 * then renamed over the target.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // The input stream is tested, not the output one: copying an empty file sets the fail bit on
    // the output, yet must return an empty string.
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

// Stays in the target's folder because rename cannot cross file systems.
fs::path TempPathFor(const fs::path& path) {
    fs::path temp = path;
    temp += ".tmp";
    return temp;
}

namespace {

// Creates missing parents first, each open to the owner only; folders that already exist keep
// their mode.
bool MakePrivateFolders(const fs::path& folder) {
    if (folder.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    if (!MakePrivateFolders(folder.parent_path())) return false;
    // EEXIST counts as success since another process may have made the folder after the check
    // above.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// A write may take only part of the data or be interrupted by a signal, so it loops until nothing
// is left.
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

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view contents, unsigned mode) {
    if (!MakePrivateFolders(path.parent_path())) return false;
    const fs::path temp = TempPathFor(path);
    ::unlink(temp.c_str()); // a leftover of an earlier crash
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return false;
    // fchmod sets the exact mode, which open would have reduced by the umask. The sync precedes
    // the rename so that a crash cannot leave the new name on unwritten data.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, contents) && ::fsync(fd) == 0;
    // Close comes first in the expression so the descriptor is released even after a failure.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Makes the rename itself durable; its failure is not reported because the file is already in
    // place.
    SyncFolder(path.parent_path());
    return true;
}

fs::path UserDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "vhclient";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "vhclient";
    // With neither variable set, the folder is relative to the working directory.
    return fs::path(".vhclient");
}

} // namespace platform
