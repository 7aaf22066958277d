#include "core/rules/Effects.h"

namespace sortwhirl {

Effects::Effects(Port* port, const std::string& programFolder) : port_(port) {
    // Built once here, so that playing a sound never builds a path.
    std::string folder = programFolder;
    if (folder.empty() || folder.back() != '/') folder += '/';
    paths_ = {folder + kThunkWave, folder + kBombWave, folder + kElevatorWave};
}

}  // namespace sortwhirl
