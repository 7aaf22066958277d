#include "core/game/Demo.h"

#include <algorithm>

#include "core/game/Progression.h"
#include "core/game/SessionContext.h"

namespace sortwhirl {

void StartDemo(SessionContext& ctx, Progression& progression) {
    ctx.demoMessages.Rewind();
    ctx.playback.pos = 1;
    ctx.rememberedLevel = std::to_string(1);
    ctx.view.demo = {true, kDemoIntroduction, TextAlign::Left};
    progression.NextLevel();
    const LevelHeader& h = ctx.header;
    int count = std::clamp(h.DemoMessageCount, 0, kMaxDemoMessages);
    ctx.demoMessages.Load({h.DemoMessages.begin(), h.DemoMessages.begin() + count});
    ctx.playback.keys = h.PlaybackKeys;
    ctx.playback.active = true;
}

void ShowNextDemoMessage(SessionContext& ctx) {
    auto message = ctx.demoMessages.TakeNext();
    if (!message) return;
    ctx.port.Beep();
    ctx.view.demo.align = message->size() <= kCentredDemoMessageLength ? TextAlign::Centre : TextAlign::Left;
    ctx.view.demo.text = *message;
}

}  // namespace sortwhirl
