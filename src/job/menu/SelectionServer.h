#pragma once
// This packer.exe as the server of an entry's drop target. Explorer creates the entry's class
// out of process, so COM starts the program named by the class (with the argument -Embedding),
// and drops the selection on the object it gets: every selected item at once, as a data
// object whose CF_HDROP lists their paths, in the selection's order.
#include <optional>
#include <vector>

#include "text/Text.h"

// Whether the command line's arguments are those of a start by COM: the last is -Embedding
// (or /Embedding; any case). The arguments before it are the class's own (a preset's).
bool StartedByCom(const std::vector<WideText>& arguments);

// How long a server waits for its drop: Explorer drops at once, a start without one (a
// creation given up, a start by hand) ends by itself after this.
inline constexpr unsigned kDropWaitMs = 20000;

// Serves the class ("{…}") for one creation: registers it, answers DragEnter and DragOver with
// a copy, and on Drop copies the paths out of the data object and returns at once, so that
// Explorer never waits for the packing. Then the class is revoked and the object disconnected.
// All of it on a thread of its own, in an apartment that ends with that thread, before this
// returns: the calling thread never enters COM's apartment for it.
// The dropped paths; absent when no drop came within waitMs or the class could not be served.
std::optional<std::vector<WideText>> ServeOneDrop(const WideText& clsid, unsigned waitMs);
