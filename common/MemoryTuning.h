#pragma once

// How the C library's allocator is set up for a player whose decoder and output threads come and
// go with every video played.
namespace MemoryTuning {

// Blocks of a picture's size and more are mapped on their own and handed back when freed. By
// default glibc raises that size to the largest block freed so far, after which LibVLC's
// pictures come from per-thread heaps that keep what is freed: playing a clip on Repeat One grew
// by some 30 MB a minute without the live heap growing at all. Call first thing in main().
void apply();

} // namespace MemoryTuning
