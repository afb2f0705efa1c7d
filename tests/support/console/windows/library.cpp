// The shipped DLL, loaded as a console loads it, for the life of the test program.
#include "tests/support/console/exports.h"
#include "tests/support/console/trace.h"
#include "tests/support/import_patch.h"

#include <atomic>

namespace support {
namespace {

const HMODULE module = LoadLibraryA("PraxitoneRemote.dll");

template <class Function>
Function* Find(const char* name)
{
    const FARPROC function = module ? GetProcAddress(module, name) : nullptr;
    if (!function)
        throw std::runtime_error(std::string("PraxitoneRemote.dll or its ") + name + " is missing");
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(function));
}

std::atomic<void (*)(const char*)> traceSink;

void WINAPI WriteToSink(const char* line)
{
    traceSink.load()(line);
}

} // namespace

const Exports rpx{
#define EXPORT(name) Find<RPX##name##_t>("RPX" #name),
#include "tests/support/console/exports.inc"
#undef EXPORT
};

void RedirectTrace(void (*sink)(const char*))
{
    traceSink = sink;
    static const ImportPatch patch(module, "OutputDebugStringA", WriteToSink);
}

} // namespace support
