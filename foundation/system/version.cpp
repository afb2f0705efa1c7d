/*
 * Reads one text from a file's version resource, stopping at the first step that fails, and tests
 * the major version of Windows.
 */
#include "foundation/system/version.h"

#include "foundation/fm/bundles.h"
#include "foundation/fm/cut_text.h"
#include "foundation/memory_object.h"
#include "platform/version.h"

namespace kvKalvoV9_9::Utils {
namespace {

constexpr std::uint32_t kVistaMajorVersion = 6;

// The string table for US English in Unicode.
constexpr const char* kVersionKey = R"(\StringFileInfo\040904B0\FileVersion)";
constexpr const char* kDescriptionKey = R"(\StringFileInfo\040904B0\FileDescription)";

FM::KCPathString ExecutableName(const FM::KCStPath& file)
{
    // A plain file keeps this copy; for a bundle it is replaced by the path of the main
    // executable.
    FM::KCStPath executable = file;
    if (FM::IsBundlePath(executable))
        FM::GetPathToBundleMainExecutable(file, executable);
    return executable.GetPathString();
}

} // namespace

KTErr GetVersionString(const FM::KCStPath& file, KCFixedStringBase& text, bool versionNumber)
{
    const FM::KCPathString name = ExecutableName(file);
    const KCStConstMemObj info(platform::VersionInfoSize(name.c_str()));
    // The size that was asked for tells two causes apart: 0 means there was nothing to read, any
    // other size that the memory could not be had.
    if (info.Empty())
        return info.GetPtrSize() == 0 ? eMemNullPointer : eMemNewFailed;
    if (const auto error = platform::ReadVersionInfo(name.c_str(), info.GetPtr(), info.GetPtrSize()))
        return ConvertErrorWIN(error);

    const char* key = versionNumber ? kVersionKey : kDescriptionKey;
    std::string_view value;
    if (const auto error = platform::FindVersionText(info.GetPtr(), key, value))
        return ConvertErrorWIN(error);
    // A value that begins with its terminator counts as missing too. The test comes before text is
    // touched.
    if (value.empty() || value.front() == '\0')
        return eGenericErr;
    FM::AssignBetweenCharacters(text, value);
    return eNoErr;
}

bool IsVista()
{
    // Major version 10 fails here but passes IsVistaOrAbove.
    return platform::WindowsMajorVersion() == kVistaMajorVersion;
}

bool IsVistaOrAbove()
{
    return platform::WindowsMajorVersion() >= kVistaMajorVersion;
}

} // namespace kvKalvoV9_9::Utils
