#pragma once

#include <filesystem>
#include <string>

// What a program that runs the engine needs from the operating system.

namespace engine {

class Engine;

/// `resources` beside the executable, or `../share/application/resources` once installed. Throws StartupError.
std::filesystem::path findResourceFolder(const std::string& application);

/// Stops the allocator from handing memory back between frames, which triples the cost of small software draws, and
/// from now on lets adviseHugePages ask for huge pages for the heap.
void keepFreedMemory();
/// Hands what the allocator keeps back to the system, for a moment such as the end of a battle, when the memory that
/// it took is not needed again soon. Takes a few milliseconds.
void releaseFreedMemory();
/// Asks the kernel to back the part of the heap that has grown since the last call with pages of 2 MB. A frame of a
/// big battle visits tens of thousands of small objects all over the heap: with pages of 4 kB their addresses are more
/// than the processor's address cache holds, and every other visit waits for a walk of the page tables.
void adviseHugePages();

/// Whether any network connection is up.
bool networkIsUp();

/// From now on SIGINT, SIGTERM and SIGHUP end runUntilQuit in order.
void catchQuitSignals();

/// Runs frames at the target frame rate until something asks to quit, and answers the exit code.
int runUntilQuit(Engine& engine);

}  // namespace engine
