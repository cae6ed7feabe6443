#include "tests/game/support/DamagedContentTest.h"

using testing::ElementsAre;

namespace {

// Tables that read, and that the content tool would refuse: a value that the game uses as an index, a count, a divisor,
// a key into another table or a flag that some row must carry is missing or out of its range. The game stays up and
// shows the data alert, or what it does for such a value by rule.
class DamagedTables : public DamagedContentTest {};

} // namespace
