#include "platform/shell_link.h"

#include "platform/windows/last_error.h"
#include "platform/windows/wide_name.h"

#include <shlobj.h>
#include <wrl/client.h>

#include <cwchar>

namespace platform {
namespace {

using Microsoft::WRL::ComPtr;

/// The longest path that Windows has. The link cuts its target to the buffer without a word, so the
/// buffer holds that with its terminator.
constexpr std::size_t kLongestPath = 32'767;

Error Failure(HRESULT result)
{
    return FAILED(result) ? static_cast<Error>(result) : kSuccess;
}

} // namespace

// Of wide characters throughout, which the file names' code page converts, or refuses to: the ANSI
// interface would put a look-alike in the place of a character that the code page lacks.
struct ShellLink::State {
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
};

ShellLink::ShellLink() : m_state(std::make_unique<State>()) {}

ShellLink::~ShellLink() = default;

Error ShellLink::Create()
{
    auto& [link, file] = *m_state;
    if (const Error error = Failure(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                                     IID_PPV_ARGS(link.GetAddressOf()))))
        return error;
    return Failure(link.As(&file));
}

Error ShellLink::Resolve(const std::string& shortcut, std::string& target)
{
    auto& [link, file] = *m_state;
    std::wstring name;
    if (const Error error = WideName(shortcut, name))
        return error;
    if (const Error error = Failure(file->Load(name.c_str(), STGM_READ)))
        return error;
    if (const Error error = Failure(link->Resolve(nullptr, SLR_NO_UI)))
        return error;
    std::wstring path(kLongestPath + 1, L'\0');
    if (const Error error =
            Failure(link->GetPath(path.data(), static_cast<int>(path.size()), nullptr, SLGP_SHORTPATH)))
        return error;
    path.resize(std::wcslen(path.c_str()));
    return NarrowName(path, target);
}

Error ShellLink::Save(const std::string& shortcut, const std::string& target, const char* description)
{
    auto& [link, file] = *m_state;
    std::wstring wideTarget;
    std::wstring wideDescription;
    std::wstring name;
    if (const Error error = WideName(target, wideTarget))
        return error;
    if (const Error error = Failure(link->SetPath(wideTarget.c_str())))
        return error;
    if (WideName(description, wideDescription) == kSuccess)
        link->SetDescription(wideDescription.c_str());
    if (const Error error = WideName(shortcut, name))
        return error;
    return Failure(file->Save(name.c_str(), TRUE));
}

} // namespace platform
