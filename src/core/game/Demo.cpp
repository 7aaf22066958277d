/*
 * Shows the demonstration's messages in the banner, one at a time.
 */
#include "core/game/Demo.h"

namespace sortwhirl {

void ShowNextDemoMessage(DemoMessages& messages, DemoBanner& banner, Port& port) {
    auto message = messages.TakeNext();
    if (!message) return;
    port.Beep();
    // Longer messages are left-aligned.
    banner.align = message->size() <= kCentredDemoMessageLength ? TextAlign::Centre : TextAlign::Left;
    banner.text = *message;
}

}  // namespace sortwhirl
