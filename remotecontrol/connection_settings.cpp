#include "remotecontrol/connection_settings.h"

#include "remotecontrol/debug_trace.h"
#include "xml/config_file.h"

#include <cstdlib>
#include <utility>

namespace {

using namespace kvKalvoV9_9;

constexpr const char* kReader = "KCRPCCore::ReadConfig";
constexpr const char* kFileName = "RemotePraxitone.config";
constexpr const char* kRootName = "Connection";
constexpr const char* kAddressKey = "LCPxIP";
constexpr const char* kPortKey = "LCPXTCPPort";

FM::KCStPath ConfigPath(const std::string& folder)
{
    FM::KCStPath path(folder.c_str());
    path.Append(kFileName);
    return path;
}

/// As atoi reads it, but a number beyond int does not wrap.
int ReadNumber(KCXMLConfigFile& file, const char* key)
{
    constexpr int kDecimal = 10;
    std::string text;
    file.GetElementText(key, text);
    const long long number = std::strtoll(text.c_str(), nullptr, kDecimal);
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

} // namespace

void ReadConfig(KCConnectionSettings& settings, const std::string& folder)
{
    if (folder.empty())
        return;
    // The start's first trace line holds the folder too, but it is long enough to be cut short.
    const FM::KCStPath path = ConfigPath(folder);
    const auto pathText = path.GetNativePathString();
    KCXMLConfigFile file(path);
    if (const KTErr error = file.Read(); error != eNoErr) {
        DebugTrace("%s : %s : not read, %s", kReader, pathText.c_str(), KTErrName(error));
        return;
    }

    settings.port = ReadNumber(file, kPortKey);
    file.GetElementText(kAddressKey, settings.address);
    settings.logging = ReadNumber(file, "Logging") != 0;
    settings.loggingLevel = ReadNumber(file, "LoggingLevel");
    file.GetElementText("LoggingPath", settings.loggingPath);
    DebugTrace("%s : %s : PX IP = %s port = %d", kReader, pathText.c_str(), settings.address.c_str(),
               settings.port);
}

void WriteConfig(const std::string& folder, const std::string& address, int port)
{
    if (folder.empty())
        return;
    KCXMLConfigFile file(ConfigPath(folder));
    file.GetXML().m_name = kRootName;
    file.SetElementText(kAddressKey, address);
    file.SetElementText(kPortKey, std::to_string(port));
    file.Write();
}
