#include "platform/shell_link.h"

#include "platform/windows/last_error.h"

#include <shlobj.h>
#include <wrl/client.h>

namespace platform {
namespace {

using Microsoft::WRL::ComPtr;

Error Failure(HRESULT result)
{
    return FAILED(result) ? static_cast<Error>(result) : kSuccess;
}

Error Widen(const std::string& name, wchar_t (&wide)[MAX_PATH])
{
    return Outcome(MultiByteToWideChar(CP_ACP, 0, name.c_str(), -1, wide, MAX_PATH) != 0);
}

} // namespace

struct ShellLink::State {
    ComPtr<IShellLinkA> link;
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
    wchar_t name[MAX_PATH];
    if (const Error error = Widen(shortcut, name))
        return error;
    if (const Error error = Failure(file->Load(name, STGM_READ)))
        return error;
    if (const Error error = Failure(link->Resolve(nullptr, SLR_NO_UI)))
        return error;
    char path[MAX_PATH]{};
    if (const Error error = Failure(link->GetPath(path, sizeof path, nullptr, SLGP_SHORTPATH)))
        return error;
    target = path;
    return kSuccess;
}

Error ShellLink::Save(const std::string& shortcut, const std::string& target, const char* description)
{
    auto& [link, file] = *m_state;
    if (const Error error = Failure(link->SetPath(target.c_str())))
        return error;
    link->SetDescription(description);
    wchar_t name[MAX_PATH];
    if (const Error error = Widen(shortcut, name))
        return error;
    return Failure(file->Save(name, TRUE));
}

} // namespace platform
