// The cell record reader at the default stream version, the form of "Cell" payload entries
// and undo snapshots.
#include "cellrecordfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return Fuzz::fuzzCellRecord(data, size, QDataStream().version());
}
