#include "archiver/OutputChunkHandler.h"

std::int32_t OutputChunkHandler(const Text&) { return 0; }
