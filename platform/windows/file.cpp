#include "platform/file.h"

#include "platform/windows/file_time.h"
#include "platform/windows/handle.h"
#include "platform/windows/last_error.h"
#include "platform/windows/wide_name.h"

namespace platform {
namespace {

static_assert(kFileExists == ERROR_FILE_EXISTS);
static_assert(kAccessDenied == ERROR_ACCESS_DENIED);
static_assert(kNameTooLong == ERROR_FILENAME_EXCED_RANGE);

// The name that GetTempFileName makes must fit its buffer of MAX_PATH, which Windows checks and Wine does
// not: a folder of this many characters leaves room for the name and its end.
constexpr std::size_t kLongestUniqueFileFolder = MAX_PATH - 14;

// In the order of Disposition and of Origin.
constexpr DWORD kDispositions[] = {OPEN_EXISTING, OPEN_ALWAYS, CREATE_NEW, CREATE_ALWAYS};
constexpr DWORD kOrigins[] = {FILE_BEGIN, FILE_CURRENT, FILE_END};

Error WideNames(std::string_view first, std::wstring& wideFirst, std::string_view second,
                std::wstring& wideSecond)
{
    const Error error = WideName(first, wideFirst);
    return error ? error : WideName(second, wideSecond);
}

} // namespace

// Every name is converted here by the rules of code_page.h and handed to the wide call: an ANSI call
// would put a look-alike in the place of what the code page lacks, and under Wine takes no more than
// MAX_PATH characters, where the wide one takes any number.

Error OpenFile(const std::string& name, OpenMode mode, FileHandle& file)
{
    std::wstring wide;
    if (const Error error = WideName(name, wide))
        return error;
    const DWORD access = (mode.read ? GENERIC_READ : 0) | (mode.write ? GENERIC_WRITE : 0);
    const HANDLE opened =
        CreateFileW(wide.c_str(), access, mode.othersMayRead ? FILE_SHARE_READ : 0, nullptr,
                    kDispositions[static_cast<int>(mode.disposition)], FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return LastError();
    file = opened;
    return kSuccess;
}

void CloseFile(FileHandle file)
{
    CloseHandle(file);
}

Error ReadBytes(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t& done)
{
    DWORD read = 0;
    if (!ReadFile(file, buffer, count, &read, nullptr))
        return LastError();
    done = read;
    return kSuccess;
}

Error WriteBytes(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t& done)
{
    DWORD written = 0;
    if (!WriteFile(file, buffer, count, &written, nullptr))
        return LastError();
    done = written;
    return kSuccess;
}

Error FlushToDisk(FileHandle file)
{
    return Outcome(FlushFileBuffers(file));
}

Error Seek(FileHandle file, std::int64_t offset, Origin origin, std::int64_t& position)
{
    LARGE_INTEGER reached{};
    if (!SetFilePointerEx(file, {.QuadPart = offset}, &reached, kOrigins[static_cast<int>(origin)]))
        return LastError();
    position = reached.QuadPart;
    return kSuccess;
}

Error FileSize(FileHandle file, std::uint64_t& size)
{
    LARGE_INTEGER bytes{};
    if (!GetFileSizeEx(file, &bytes))
        return LastError();
    size = bytes.QuadPart;
    return kSuccess;
}

Error EndFileAtPosition(FileHandle file)
{
    return Outcome(SetEndOfFile(file));
}

Error RenameOver(const std::string& from, const std::string& to)
{
    std::wstring wideFrom;
    std::wstring wideTo;
    if (const Error error = WideNames(from, wideFrom, to, wideTo))
        return error;
    return Outcome(
        MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

Error CopyOver(const std::string& from, const std::string& to)
{
    std::wstring wideFrom;
    std::wstring wideTo;
    if (const Error error = WideNames(from, wideFrom, to, wideTo))
        return error;
    return Outcome(CopyFileW(wideFrom.c_str(), wideTo.c_str(), FALSE));
}

Error FitsUniqueFile(const std::string& folder)
{
    std::wstring wide;
    if (const Error error = WideName(folder, wide))
        return error;
    return wide.size() > kLongestUniqueFileFolder ? kNameTooLong : kSuccess;
}

Error CreateUniqueFile(const std::string& folder, const char* prefix, std::string& name)
{
    std::wstring wideFolder;
    std::wstring widePrefix;
    if (const Error error = WideNames(folder, wideFolder, prefix, widePrefix))
        return error;
    if (wideFolder.size() > kLongestUniqueFileFolder)
        return kNameTooLong;
    wchar_t buffer[MAX_PATH];
    if (GetTempFileNameW(wideFolder.c_str(), widePrefix.c_str(), 0, buffer) == 0)
        return LastError();
    return NarrowName(buffer, name);
}

Error IsReadOnly(const std::string& name, bool& readOnly)
{
    std::wstring wide;
    if (const Error error = WideName(name, wide))
        return error;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return LastError();
    readOnly = attributes & FILE_ATTRIBUTE_READONLY;
    return kSuccess;
}

Error LastWriteTime(const std::string& name, std::int64_t& time)
{
    std::wstring wide;
    if (const Error error = WideName(name, wide))
        return error;
    const Handle object(CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    FILETIME written{};
    if (!object || !GetFileTime(object.Get(), nullptr, nullptr, &written))
        return LastError();
    time = floor<std::chrono::seconds>(FromFileTime(written)).time_since_epoch().count();
    return kSuccess;
}

Error LongName(const std::string& name, std::string& longName)
{
    std::wstring wide;
    if (const Error error = WideName(name, wide))
        return error;
    std::wstring found(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetLongPathNameW(wide.c_str(), found.data(), static_cast<DWORD>(found.size()));
        if (length == 0)
            return LastError();
        // Otherwise it is the size that it needs, which may grow again before the next call.
        if (length < found.size()) {
            found.resize(length);
            return NarrowName(found, longName);
        }
        found.resize(length);
    }
}

} // namespace platform
