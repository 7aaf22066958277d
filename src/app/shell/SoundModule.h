#pragma once
// Finds and loads the sound module (libsortwhirl_sound.so beside the
// program, where it is also installed). Loading it pulls in the sound
// server's client libraries, so the program starts it on a worker thread
// once the start menu has been painted; the first sound waits for that load
// to end, or loads the module itself when nothing started it.

#include <QString>

#include "shell/SoundModuleApi.h"

namespace sortwhirl {

struct SoundModule {
    SortwhirlSoundPlayFn play = nullptr;
    SortwhirlSoundFinishedFn finished = nullptr;
    SortwhirlSoundReleaseFn release = nullptr;
};

// Where the module is looked for; the program's own folder unless set
// (tests point it at the build's program folder). Set it before any load.
void SetSoundModuleFolder(const QString& folder);

// Starts loading the module on a worker thread; does nothing when a load
// has already begun.
void LoadSoundModuleInBackground();

// The loaded module, or null when there is none to load. Call it from the
// user-interface thread.
const SoundModule* LoadedSoundModule();

}  // namespace sortwhirl
