#include "archiver/InterpreterPrefix.h"

Text InterpreterPrefix(std::int32_t platformFamily) {
    return Text(platformFamily > 2 ? "cmd.exe /d /e:on /v:off /c " : "command.com /c ");
}
