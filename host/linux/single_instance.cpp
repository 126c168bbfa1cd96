#include "single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kFilePrefix[] = "talvir-proctyl-panel-";

// A folder of this user's alone: a real folder (no link to one), owned by the user, that nobody
// else may read or write, so nobody else can take the panel's place in it.
bool OwnFolder(const std::string& path) {
    struct stat info = {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & 077) == 0;
}

// The user's runtime folder, else a folder of the user's own in /tmp; empty when neither is one.
std::string RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/' && OwnFolder(runtime)) {
        return runtime;
    }
    const std::string own = "/tmp/talvir-proctyl-" + std::to_string(geteuid());
    mkdir(own.c_str(), 0700);  // there already, it fails; the test below decides
    return OwnFolder(own) ? own : std::string();
}

// Qt drawing on a platform that shows nothing on a screen (offscreen, minimal): no session's
// panel, as a test's runs are not.
bool DrawnOffScreen() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform == nullptr || platform[0] == '\0') {
        return false;
    }
    return std::strncmp(platform, "xcb", 3) != 0 && std::strncmp(platform, "wayland", 7) != 0;
}

bool SocketAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

std::string SessionKey(const char* wayland_display, const char* display) {
    const char* name = wayland_display != nullptr && wayland_display[0] != '\0' ? wayland_display
                       : display != nullptr                                     ? display
                                                                                : "";
    std::string key;
    for (const char* c = name; *c != '\0'; ++c) {
        const bool safe = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') ||
                          (*c >= '0' && *c <= '9') || *c == '.' || *c == '-' || *c == '_';
        key += safe ? *c : '_';
    }
    return key;
}

SingleInstance::SingleInstance() {
    const std::string key = SessionKey(std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    if (key.empty() || DrawnOffScreen()) {
        return;
    }
    const std::string folder = RuntimeFolder();
    if (folder.empty()) {
        return;
    }
    const std::string base = folder + "/" + kFilePrefix + key;
    socket_path_ = base + ".sock";
    lock_ = open((base + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock_ < 0) {
        return;
    }
    // Held for the life of the process; the system lets go of it however the process ends.
    if (flock(lock_, LOCK_EX | LOCK_NB) == 0) {
        role_ = Role::First;
        Listen();
    } else if (errno == EWOULDBLOCK) {
        role_ = Role::Second;
        AskFirstToComeForward();
    }
}

SingleInstance::~SingleInstance() {
    if (socket_ >= 0) {
        close(socket_);
        unlink(socket_path_.c_str());
    }
    if (lock_ >= 0) {
        close(lock_);
    }
}

void SingleInstance::Listen() {
    sockaddr_un address;
    if (!SocketAddress(socket_path_, address)) {
        return;
    }
    // Only the holder of the lock gets here: a socket still there was left by a panel that
    // ended without tidying up.
    unlink(socket_path_.c_str());
    socket_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) {
        return;
    }
    if (bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(socket_, 4) != 0) {
        // The panel still holds the session; a later start then only ends.
        close(socket_);
        socket_ = -1;
    }
}

void SingleInstance::AskFirstToComeForward() const {
    sockaddr_un address;
    if (!SocketAddress(socket_path_, address)) {
        return;
    }
    // The connection itself is the request. Without waiting: a first panel still starting has
    // no socket yet, and shows itself at its first frame anyway.
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (connection < 0) {
        return;
    }
    connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    close(connection);
}

bool SingleInstance::TakeRequests() {
    bool asked = false;
    for (;;) {
        const int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            return asked;
        }
        close(connection);
        asked = true;
    }
}
