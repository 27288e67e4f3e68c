#pragma once

#include <cstddef>
#include <cstdint>

namespace rivo {

// What the fuzzers do with one input; the corpus replay test runs the same.
// Each must end without a crash, a hang or undefined behaviour, whatever the bytes.

// The bytes as a project file: read it, and when it is read, save it again,
// compute its section and draw its whole report.
void fuzzProjectFile(const std::uint8_t* data, std::size_t size);

// The first byte picks a profile type, the second a position; the rest is read
// as profdef.txt and as that type's table, and a profile read is sketched.
void fuzzProfileLibrary(const std::uint8_t* data, std::size_t size);

}  // namespace rivo
