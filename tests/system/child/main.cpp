// The child of the command-line tests. Its arguments are steps, each a verb and a value.
#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

constexpr DWORD kPatienceMs = 30'000;

bool Print(DWORD stream, const std::string& text)
{
    DWORD written = 0;
    return WriteFile(GetStdHandle(stream), text.data(), text.size(), &written, nullptr);
}

HANDLE NamedEvent(const std::string& name)
{
    return OpenEventA(EVENT_ALL_ACCESS, FALSE, name.c_str());
}

/// A pipe among its handles that is none of its standard ones: one that a start handed on by mistake.
bool HoldsStrayPipe()
{
    const HANDLE given[] = {GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE),
                            GetStdHandle(STD_ERROR_HANDLE)};
    for (ULONG_PTR value = 4; value < 4096; value += 4) {
        const auto handle = reinterpret_cast<HANDLE>(value);
        DWORD flags = 0;
        if (std::find(std::begin(given), std::end(given), handle) == std::end(given) &&
            GetHandleInformation(handle, &flags) && GetFileType(handle) == FILE_TYPE_PIPE)
            return true;
    }
    return false;
}

} // namespace

int main(int count, char** arguments)
{
    for (int i = 1; i + 1 < count; i += 2) {
        const std::string verb = arguments[i];
        const std::string value = arguments[i + 1];
        if (verb == "out")
            Print(STD_OUTPUT_HANDLE, value);
        else if (verb == "err")
            Print(STD_ERROR_HANDLE, value);
        else if (verb == "dots")
            Print(STD_OUTPUT_HANDLE, std::string(std::stoi(value), '.'));
        else if (verb == "zeros")
            Print(STD_OUTPUT_HANDLE, std::string(std::stoi(value), '\0'));
        else if (verb == "flood")
            while (Print(STD_OUTPUT_HANDLE, value)) {
            }
        else if (verb == "await")
            WaitForSingleObject(NamedEvent(value), kPatienceMs);
        else if (verb == "signal")
            SetEvent(NamedEvent(value));
        else if (verb == "stray") {
            if (HoldsStrayPipe())
                SetEvent(NamedEvent(value));
        } else if (verb == "exit")
            return std::stoi(value);
    }
}
