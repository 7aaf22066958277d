#pragma once
// The demonstration: the banner's introduction, the demo level's
// keystrokes played one per space bar, and its messages in the banner.

namespace sortwhirl {

struct SessionContext;
class Progression;

// Introduction in the banner, playback at the first keystroke, then the
// demonstration level opened with its keystrokes and messages.
void StartDemo(SessionContext& ctx, Progression& progression);
// The next message in the banner, with a beep; nothing once all are shown.
void ShowNextDemoMessage(SessionContext& ctx);

}  // namespace sortwhirl
