/*
 * Gives out the loaded demonstration messages in order, one per call, until Rewind.
 */
#include "core/game/DemoMessages.h"

namespace sortwhirl {

const char* const kDemoIntroduction =
    "This demonstration will show you how to play the game "
    "and show you how all the different objects work. Simply hit the space bar to keep "
    "moving ahead in the demo. Hitting any other key will allow you to exit the demo. Also, "
    "whenever you hear a beep, look here for a new message. ";

std::optional<std::string> DemoMessages::TakeNext() {
    // Past the last message, calls return nothing and leave the index unchanged.
    if (next_ >= count()) return std::nullopt;
    return messages_[static_cast<std::size_t>(next_++)];
}

}  // namespace sortwhirl
