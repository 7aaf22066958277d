#pragma once
// Runs a task once the program's first window has been painted, so that
// work the start menu does not need (loading the sound module) stays off
// the way to the first picture on screen.

#include <functional>

namespace sortwhirl {

// Calls task once, from the event loop, right after the first paint of any
// widget has been done. Call it after the application object exists.
void AfterFirstPaint(std::function<void()> task);

}  // namespace sortwhirl
