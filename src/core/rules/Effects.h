#pragma once
// What the rules show and play while a move runs, sent out through the port:
// the beep of a refused move, the three sounds, the animation pauses,
// placing Carl's picture and the message of a lost level. Without a port
// every effect is skipped, so the rules run headless at full speed.

#include <functional>
#include <string>

#include "core/port/Port.h"

namespace sortwhirl {

// Animation pauses in seconds.
constexpr double kFallPause = 0.03;      // per row of a fall
constexpr double kReelPause = 0.06;      // per step of a rolling reel
constexpr double kElevatorPause = 0.04;  // before an elevator ride

// Shown when an explosion destroys a letter ("D" is the icon glyph).
constexpr const char* kLostLetterMessage = "DYou lose! One of your letters just got blown up.";

class Effects {
public:
    // Silent: no port.
    Effects() = default;
    // Effects through `port` (may be null).
    explicit Effects(Port* port) : port_(port) {}

    void Beep() {
        if (port_) port_->Beep();
    }
    void Play(Sound s) {
        if (port_) port_->Play(s);
    }
    // Redraw the board and wait.
    void Pause(double seconds) {
        if (port_) port_->RedrawAndPause(seconds);
    }
    // Carl's picture follows his cell.
    void PlacePlayerImage() {
        if (port_) port_->Redraw();
    }
    // What stands behind a message in the middle of a move is brought up to
    // date first (the side panel's letters and moves).
    void ShowMessage(const std::string& messageText) {
        if (beforeMessage_) beforeMessage_();
        if (port_) port_->ShowMessageWindow(messageText);
    }
    void SetBeforeMessage(std::function<void()> update) { beforeMessage_ = std::move(update); }

private:
    Port* port_ = nullptr;
    std::function<void()> beforeMessage_;
};

}  // namespace sortwhirl
