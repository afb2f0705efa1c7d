#include "platform/file.h"

#include "platform/windows/file_time.h"
#include "platform/windows/handle.h"
#include "platform/windows/last_error.h"

namespace platform {
namespace {

static_assert(kFileExists == ERROR_FILE_EXISTS);
static_assert(kAccessDenied == ERROR_ACCESS_DENIED);

// In the order of Disposition and of Origin.
constexpr DWORD kDispositions[] = {OPEN_EXISTING, OPEN_ALWAYS, CREATE_NEW, CREATE_ALWAYS};
constexpr DWORD kOrigins[] = {FILE_BEGIN, FILE_CURRENT, FILE_END};

} // namespace

Error OpenFile(const std::string& name, OpenMode mode, FileHandle& file)
{
    const DWORD access = (mode.read ? GENERIC_READ : 0) | (mode.write ? GENERIC_WRITE : 0);
    const HANDLE opened =
        CreateFileA(name.c_str(), access, mode.othersMayRead ? FILE_SHARE_READ : 0, nullptr,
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
    return Outcome(MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

Error CopyOver(const std::string& from, const std::string& to)
{
    return Outcome(CopyFileA(from.c_str(), to.c_str(), FALSE));
}

Error CreateUniqueFile(const std::string& folder, const char* prefix, std::string& name)
{
    char buffer[MAX_PATH];
    if (GetTempFileNameA(folder.c_str(), prefix, 0, buffer) == 0)
        return LastError();
    name = buffer;
    return kSuccess;
}

Error IsReadOnly(const std::string& name, bool& readOnly)
{
    const DWORD attributes = GetFileAttributesA(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return LastError();
    readOnly = attributes & FILE_ATTRIBUTE_READONLY;
    return kSuccess;
}

Error LastWriteTime(const std::string& name, std::int64_t& time)
{
    const Handle object(CreateFileA(name.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    FILETIME written{};
    if (!object || !GetFileTime(object.Get(), nullptr, nullptr, &written))
        return LastError();
    time = floor<std::chrono::seconds>(FromFileTime(written)).time_since_epoch().count();
    return kSuccess;
}

std::optional<std::string> LongName(const std::string& name)
{
    char buffer[MAX_PATH + 1];
    const DWORD length = GetLongPathNameA(name.c_str(), buffer, sizeof buffer);
    if (length == 0 || length >= sizeof buffer)
        return std::nullopt;
    return std::string(buffer, length);
}

} // namespace platform
