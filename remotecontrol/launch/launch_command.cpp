#include "remotecontrol/launch/launch_command.h"

#include "platform/module.h"

namespace {

std::string Quoted(const std::string& text)
{
    return '"' + text + '"';
}

} // namespace

std::string GetHostModuleDirectory()
{
    return platform::HostExecutableFileName() + "\\..\\";
}

std::string RackHostExecutable(const std::string& folder)
{
    return folder + "\\PraxitoneVLCI.exe";
}

std::string RackHostCommandLine(const std::string& executable, const LaunchSettings& settings, bool recover)
{
    std::string line = Quoted(executable);
    if (recover)
        line += " recover";
    else if (!settings.defaultSessionFile.empty())
        line += ' ' + Quoted(settings.defaultSessionFile);

    // The rack host reads exactly this form: no option's value is quoted.
    line += " -c" + settings.consoleType;
    line += " -t" + std::to_string(settings.statusTimeoutInSeconds);
    line += " -m" + std::to_string(settings.physicalMemoryThreshold);
    line += " -i15";
    line += " -r" + settings.redirectionPath;
    return line;
}
