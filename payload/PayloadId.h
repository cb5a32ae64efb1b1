#pragma once
// Resource id of the embedded archiver, shared by the resource script and the code.
#define PACKER_PAYLOAD_ID 101
