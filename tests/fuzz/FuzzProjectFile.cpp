#include "FuzzBodies.h"

using namespace rivo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzProjectFile(data, size);
    return 0;
}
