// The cell record reader at QDataStream::Qt_4_2, the form of documents.
#include "cellrecordfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return Fuzz::fuzzCellRecord(data, size, QDataStream::Qt_4_2);
}
