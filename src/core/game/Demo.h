#pragma once
// The demonstration's banner messages.

#include "core/game/DemoMessages.h"
#include "core/game/GameView.h"
#include "core/port/Port.h"

namespace sortwhirl {

// The next message in the banner, with a beep; nothing once all are shown.
void ShowNextDemoMessage(DemoMessages& messages, DemoBanner& banner, Port& port);

}  // namespace sortwhirl
