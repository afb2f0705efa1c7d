// A firewall on the console's computer, played with nftables from a test program under Wine, in the
// network of its own that the test runner gives it (where it is root). For the Wine tests only.
#pragma once

#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace support {

/// Where Wine keeps that file on the computer's own file system. Its folder has to exist.
inline std::string UnixFileName(const std::string& path)
{
    using Convert = char*(__cdecl*)(const wchar_t*);
    const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
    char* name = convert ? convert(std::filesystem::path(path).wstring().c_str()) : nullptr;
    if (!name)
        throw std::runtime_error("no Unix file name for " + path);
    std::string unixName = name;
    HeapFree(GetProcessHeap(), 0, name);
    return unixName;
}

/// Runs a line of the computer's own shell, outside Windows, and answers its exit status, or nothing
/// when it has not ended within the patience of a test. Wine hands such a program no process to wait
/// for, so the line leaves its status in a file of its own.
inline std::optional<int> RunShell(const std::string& line)
{
    const TempFolder folder;
    const std::string status = "'" + UnixFileName(folder.Path("status")) + "'";
    std::string command =
        "sh -c \"" + line + "; echo $? >" + status + ".part && mv " + status + ".part " + status + "\"";
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessA("Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        throw std::runtime_error("the shell does not start");
    for (const HANDLE handle : {started.hProcess, started.hThread})
        if (handle)
            CloseHandle(handle);

    if (!Eventually([&] { return std::filesystem::exists(folder.Path("status")); }))
        return std::nullopt;
    int exitStatus = -1;
    std::ifstream(folder.Path("status")) >> exitStatus;
    return exitStatus;
}

/// Drops every TCP packet on this computer but those to or from one port, for as long as it lasts: a
/// rack host on that port still takes the console's calls and replies, but its own calls to the
/// console, which go to another port, are lost without a word.
class Firewall {
public:
    explicit Firewall(int open)
    {
        const std::string port = std::to_string(open);
        // One field to a rule: nft reads two negated port matches in one rule as a single match of the
        // pair, which drops the open port's packets too.
        Nft("table inet " + kTable + " { chain in { type filter hook input priority 0; policy accept; " +
            "tcp sport " + port + " accept; tcp dport " + port + " accept; meta l4proto tcp drop; }; }");
    }
    Firewall(const Firewall&) = delete;
    Firewall& operator=(const Firewall&) = delete;
    ~Firewall()
    {
        try {
            Lift();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

    void Lift()
    {
        if (std::exchange(m_up, false))
            Nft("delete table inet " + kTable);
    }

private:
    inline static const std::string kTable = "test_firewall";

    static void Nft(const std::string& rules)
    {
        const auto status = RunShell("nft '" + rules + "'");
        if (status != 0)
            throw std::runtime_error("nft " + rules + " ends with " +
                                     (status ? std::to_string(*status) : std::string("no exit status")));
    }

    bool m_up = true;
};

} // namespace support
