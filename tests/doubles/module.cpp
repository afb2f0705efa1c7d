#include "tests/doubles/module.h"
#include "platform/module.h"

namespace platform {

std::string ModuleFileName(ModuleHandle module)
{
    return module ? "" : doubles::hostExecutable;
}

} // namespace platform
