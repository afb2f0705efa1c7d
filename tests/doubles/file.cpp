#include "tests/doubles/file.h"
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace platform {
namespace {

constexpr Error kFileNotFound = 2;
constexpr Error kDiskFull = 112;

// In the order of Disposition and of Origin.
constexpr int kDispositions[] = {0, O_CREAT, O_CREAT | O_EXCL, O_CREAT | O_TRUNC};
constexpr int kOrigins[] = {SEEK_SET, SEEK_CUR, SEEK_END};

// On the heap, so that a file left open is a leak and one closed twice a double free.
int Descriptor(FileHandle file)
{
    return *static_cast<int*>(file);
}

Error Outcome(long result)
{
    if (result >= 0)
        return kSuccess;
    switch (errno) {
    case ENOENT:
    case ENOTDIR: return kFileNotFound;
    case EEXIST: return kFileExists;
    default: return kAccessDenied;
    }
}

template <class T>
Error Store(long result, T& output)
{
    if (result >= 0)
        output = static_cast<T>(result);
    return Outcome(result);
}

// Windows opens no folder as a file, and lets nobody write a read-only file; not even root.
bool IsRefused(const std::string& name, bool write)
{
    struct stat status {};
    return stat(name.c_str(), &status) == 0 &&
           (S_ISDIR(status.st_mode) || (write && !(status.st_mode & S_IWUSR)));
}

} // namespace

Error OpenFile(const std::string& name, OpenMode mode, FileHandle& file)
{
    if (IsRefused(name, mode.write))
        return kAccessDenied;
    const int access = !mode.write ? O_RDONLY : mode.read ? O_RDWR : O_WRONLY;
    const int opened = open(name.c_str(), access | kDispositions[static_cast<int>(mode.disposition)], 0644);
    if (opened >= 0)
        file = new int(opened);
    return Outcome(opened);
}

void CloseFile(FileHandle file)
{
    close(Descriptor(file));
    delete static_cast<int*>(file);
}

Error ReadBytes(FileHandle file, void* buffer, std::uint32_t count, std::uint32_t& done)
{
    return Store(read(Descriptor(file), buffer, count), done);
}

Error WriteBytes(FileHandle file, const void* buffer, std::uint32_t count, std::uint32_t& done)
{
    if (doubles::diskIsFull)
        return kDiskFull;
    return Store(write(Descriptor(file), buffer, std::min(count, doubles::longestWrite)), done);
}

Error FlushToDisk(FileHandle)
{
    return doubles::flushFails ? kDiskFull : kSuccess;
}

Error Seek(FileHandle file, std::int64_t offset, Origin origin, std::int64_t& position)
{
    return Store(lseek(Descriptor(file), offset, kOrigins[static_cast<int>(origin)]), position);
}

Error FileSize(FileHandle file, std::uint64_t& size)
{
    struct stat status {};
    return Store(fstat(Descriptor(file), &status) == 0 ? status.st_size : -1, size);
}

Error EndFileAtPosition(FileHandle file)
{
    return Outcome(ftruncate(Descriptor(file), lseek(Descriptor(file), 0, SEEK_CUR)));
}

Error RenameOver(const std::string& from, const std::string& to)
{
    return IsRefused(to, true) ? kAccessDenied : Outcome(std::rename(from.c_str(), to.c_str()));
}

Error CopyOver(const std::string& from, const std::string& to)
{
    if (IsRefused(to, true))
        return kAccessDenied;
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    errno = error.value();
    return Outcome(error ? -1 : 0);
}

Error IsReadOnly(const std::string& name, bool& readOnly)
{
    struct stat status {};
    return Store(stat(name.c_str(), &status) == 0 ? !(status.st_mode & S_IWUSR) : -1, readOnly);
}

Error LastWriteTime(const std::string& name, std::int64_t& time)
{
    struct stat status {};
    return Store(stat(name.c_str(), &status) == 0 ? status.st_mtime : -1, time);
}

Error LongName(const std::string& name, std::string& longName)
{
    longName = name;
    return kSuccess;
}

} // namespace platform
