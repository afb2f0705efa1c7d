#include "foundation/fm/detail/transfers.h"

#include "foundation/fm/open_file.h"

#include <algorithm>
#include <climits>

namespace kvKalvoV9_9::FM {

KTErr GetSizeForBlock(KTOpenFileType* ref, unsigned int& size)
{
    unsigned long long bytes = 0;
    if (const KTErr error = GetFileSizeFromOpenFileRef(ref, bytes))
        return error;
    if (bytes > UINT_MAX)
        return eFMFileSizeTooBig;
    size = static_cast<unsigned int>(bytes);
    return eNoErr;
}

KTErr ReadOrZero(KTOpenFileType* ref, void* buffer, unsigned int size)
{
    unsigned long long done = 0;
    const KTErr error = ReadFromFile(ref, buffer, size, done);
    std::fill_n(static_cast<char*>(buffer) + done, size - done, '\0');
    return error;
}

KTErr WriteAll(KTOpenFileType* ref, const void* buffer, std::size_t size)
{
    unsigned long long done = 0;
    if (const KTErr error = WriteToFile(ref, buffer, size, done))
        return error;
    return done == size ? eNoErr : eFMWriteFailed;
}

} // namespace kvKalvoV9_9::FM
