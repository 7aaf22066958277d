// The rules, built for both boards they run on.

#include "core/rules/Rules.h"

#include "core/board/Board.h"
#include "core/rules/Containers.inl"
#include "core/rules/Grid.h"
#include "core/rules/Gravity.inl"
#include "core/rules/Movement.inl"

namespace sortwhirl {

template class Rules<Board>;
template class Rules<Grid>;

}  // namespace sortwhirl
