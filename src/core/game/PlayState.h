#pragma once
// The numbers of a level in play that the rules change and the game window
// shows: the game state, the letters left, the move count and Carl's own
// state (facing, carrying, the container he stands in).

namespace sortwhirl {

enum GameStateCode : int { kPlaying = 0, kLost = 1, kCompleted = 2, kNoMoreLevels = 3 };

struct PlayState {
    int gameState = kPlaying;   // GameState
    int lettersLeft = 0;        // LettersLeft
    int moves = 0;              // Moves
    char facing = 'e';          // Facing: 'e' or 'w'
    bool carrying = false;      // Carrying
    int containerItem = 0;      // ContainerItem: 0, 6, 8 or 9
};

}  // namespace sortwhirl
