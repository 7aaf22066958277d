#pragma once
// Level numbers as the progression through the levels reads them.

#include <string>

namespace sortwhirl {

// The numeric value of a remembered level ("7", " 12 "); 0 for anything
// that is no level number.
int RememberedLevelNumber(const std::string& text);

}  // namespace sortwhirl
