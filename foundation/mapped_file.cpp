#include "foundation/mapped_file.h"

#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/file.h"

#include <boost/interprocess/file_mapping.hpp>
#include <boost/interprocess/mapped_region.hpp>

#include <climits>

namespace kvKalvoV9_9::Utils {
namespace {

namespace ipc = boost::interprocess;

template <class Operation>
KTErr GuardedMapping(Operation operation)
try {
    return operation();
} catch (const ipc::interprocess_exception& failure) {
    const KTErr error = ConvertErrorInterprocess(failure.get_native_error());
    return error != eNoErr ? error : eGenericErr;
} catch (...) {
    return eGenericErr;
}

/// The system's own form of the name, wide on Windows: the library would pass a narrow one to the ANSI
/// call, which under Wine takes no more than MAX_PATH characters.
const FM::fs::path::value_type* SystemName(const FM::KCStPath& path)
{
    static constexpr FM::fs::path::value_type kNone[] = {0};
    return path.GetPathRef() ? path.GetPathRef()->path.c_str() : kNone;
}

KTErr CreateSizedFile(const FM::KCStPath& path, unsigned int size)
{
    const FM::KCStFileCreate file(path, FM::eCreateOrTruncate, FM::eReadWrite, FM::kDefaultFileMode);
    return file.IsValid() ? file.SetFileSize(size) : file.GetError();
}

} // namespace

struct KCStMappedMemObj::View {
    View(const FM::KCStPath& path, ipc::mode_t mode) : file(SystemName(path), mode) {}

    ipc::file_mapping file;
    ipc::mapped_region region;
};

KCStMappedMemObj::KCStMappedMemObj() = default;

KCStMappedMemObj::~KCStMappedMemObj()
{
    // Not a heap block: the base must not free it.
    m_block = nullptr;
}

KTErr KCStMappedMemObj::MapExisting(const FM::KCStPath& path)
{
    if (const KTErr refusal = FM::RefusalOf(path))
        return refusal;
    return GuardedMapping([&] {
        auto view = std::make_unique<View>(path, ipc::read_only);
        const auto size = path.GetFileSize();
        return path.IsValid() ? Show(std::move(view), size) : path.GetError();
    });
}

KTErr KCStMappedMemObj::MapNew(const FM::KCStPath& path, unsigned int size)
{
    if (const KTErr error = CreateSizedFile(path, size))
        return error;
    return GuardedMapping([&] { return Show(std::make_unique<View>(path, ipc::read_write), size); });
}

KTErr KCStMappedMemObj::Show(std::unique_ptr<View> view, unsigned long long size)
{
    if (size > UINT_MAX)
        return eFMFileSizeTooBig;
    view->region = ipc::mapped_region(view->file, view->file.get_mode(), 0, static_cast<std::size_t>(size));
    m_block = view->region.get_address();
    m_size = static_cast<unsigned int>(view->region.get_size());
    m_view = std::move(view);
    return eNoErr;
}

} // namespace kvKalvoV9_9::Utils
