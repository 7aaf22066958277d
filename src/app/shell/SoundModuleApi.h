#pragma once
// The door between the game and its sound module (libsortwhirl_sound.so),
// which plays wave files through the sound server. The module is built
// apart and loaded after the start menu is on screen, so that the sound
// libraries cost the start of the program nothing. Plain C functions, looked
// up by name.

extern "C" {

// One sound started by the module. It plays to its end on its own; the
// handle only tells when it has.
struct SortwhirlSound;

// Results of sortwhirl_sound_play.
enum SortwhirlSoundStart : int {
    kSortwhirlSoundNoOutput = 0,  // no sound server or device, or a file it cannot play
    kSortwhirlSoundStarted = 1,   // playing; *handle is set when handle is not null
    kSortwhirlSoundBusy = 2,      // enough sounds already playing: this one is left out
};

// Starts playing the wave file at path (a file-system path). With a handle
// pointer the caller gets a handle to ask about and must release it;
// without one the sound plays on by itself.
typedef int (*SortwhirlSoundPlayFn)(const char* path, SortwhirlSound** handle);
// 1 once the sound server has reported the sound played to its end (or
// given up on it), else 0.
typedef int (*SortwhirlSoundFinishedFn)(SortwhirlSound* sound);
// Lets go of a handle; the sound itself plays on to its end.
typedef void (*SortwhirlSoundReleaseFn)(SortwhirlSound* sound);

}  // extern "C"

#define SORTWHIRL_SOUND_PLAY "sortwhirl_sound_play"
#define SORTWHIRL_SOUND_FINISHED "sortwhirl_sound_finished"
#define SORTWHIRL_SOUND_RELEASE "sortwhirl_sound_release"
