#pragma once

#include <string>

// The one panel of a user's graphical session. The first start holds a lock for the session's
// display in the user's runtime folder and listens on a socket beside it; a later start finds
// the lock held, connects to the socket, which asks the first panel to come to the front, and
// ends. A panel that no screen shows (no display, or Qt drawing off screen) shares no session,
// and neither does one without a folder of the user's own for these files.
class SingleInstance {
public:
    enum class Role {
        First,   // this start holds the session's panel
        Second,  // another start holds it and has been asked to come to the front
        Alone,   // no session to share
    };

    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Role role() const { return role_; }
    // The first start's listening socket; -1 when there is none.
    int ListeningSocket() const { return socket_; }
    // Takes every connection waiting on the socket; true when there was one, a later start's
    // request to come to the front.
    bool TakeRequests();

private:
    void Listen();
    void AskFirstToComeForward() const;

    Role role_ = Role::Alone;
    int lock_ = -1;
    int socket_ = -1;
    std::string socket_path_;
};

// The session's part of the files' names: the display's name (WAYLAND_DISPLAY before DISPLAY)
// with every character outside letters, digits, '.', '-' and '_' written as '_'; empty without a
// display.
std::string SessionKey(const char* wayland_display, const char* display);
