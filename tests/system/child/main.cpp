// The child of the command-line tests. Its arguments are steps, each a verb and a value.
#include <windows.h>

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
        else if (verb == "exit")
            return std::stoi(value);
    }
}
