#include "shell/SoundModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <future>

namespace sortwhirl {

namespace {

struct Loader {
    QString folder;
    bool folderSet = false;
    bool started = false;
    std::future<void> background;
    bool loaded = false;
    SoundModule module;
};

Loader& State() {
    static Loader loader;
    return loader;
}

// Beside the program in a build tree; in the private library folder once
// installed (bin/../lib/sortwhirl, or games/../lib/sortwhirl in a games
// layout).
QString ModuleFolder() {
    Loader& s = State();
    if (s.folderSet) return s.folder;
    const QString beside = QCoreApplication::applicationDirPath();
    if (QFileInfo::exists(beside + QStringLiteral("/libsortwhirl_sound.so"))) return beside;
    return beside + QStringLiteral("/" SORTWHIRL_MODULES_FROM_BIN);
}

// Runs once, on whichever thread loads the module.
void Load(const QString& folder, Loader& s) {
    // Never unloaded: sounds may still be playing on the module's threads
    // when the program ends.
    auto* library = new QLibrary(folder + QStringLiteral("/libsortwhirl_sound.so"));
    if (!library->load()) return;
    SoundModule m;
    m.play = reinterpret_cast<SortwhirlSoundPlayFn>(library->resolve(SORTWHIRL_SOUND_PLAY));
    m.finished = reinterpret_cast<SortwhirlSoundFinishedFn>(library->resolve(SORTWHIRL_SOUND_FINISHED));
    m.release = reinterpret_cast<SortwhirlSoundReleaseFn>(library->resolve(SORTWHIRL_SOUND_RELEASE));
    if (!m.play || !m.finished || !m.release) return;
    s.module = m;
    s.loaded = true;
}

}  // namespace

void SetSoundModuleFolder(const QString& folder) {
    State().folder = folder;
    State().folderSet = true;
}

void LoadSoundModuleInBackground() {
    Loader& s = State();
    if (s.started) return;
    s.started = true;
    s.background = std::async(std::launch::async, [folder = ModuleFolder(), &s] { Load(folder, s); });
}

const SoundModule* LoadedSoundModule() {
    Loader& s = State();
    if (!s.started) {
        s.started = true;
        Load(ModuleFolder(), s);
    } else if (s.background.valid()) {
        s.background.get();  // the worker's writes are seen from here on
    }
    return s.loaded ? &s.module : nullptr;
}

}  // namespace sortwhirl
