#include "foundation/fm/links.h"

#include "foundation/fm/detail/path_object.h"
#include "platform/shell_link.h"

namespace kvKalvoV9_9::FM {
namespace {

bool HasShortcutExtension(KTPathType* path)
{
    KCNameString extension;
    return kShortcutExtension == GetExtension(path, extension);
}

std::string ShortcutText(KTPathType* path)
{
    return HasShortcutExtension(path) ? NativeText(path)
                                      : NativeText(path) + '.' + kShortcutExtension.c_str();
}

KTErr Resolve(const std::string& shortcut, KTPathType*& target)
{
    platform::ShellLink shell;
    if (const auto error = shell.Create())
        return ConvertErrorWIN(error);

    const KCStPath file = shortcut.c_str();
    if (!file.GetPathRef())
        return file.GetError();
    if (!file.IsExist())
        return eFMFileNotFound;

    std::string shortName;
    if (const auto error = shell.Resolve(shortcut, shortName))
        return ConvertNameError(error);
    return CreatePathRefFromString(shortName.c_str(), target);
}

KTErr Save(const KCStPath& target, KTPathType*& link)
{
    platform::ShellLink shell;
    if (const auto error = shell.Create())
        return ConvertErrorWIN(error);

    const std::string shortcut = ShortcutText(link);
    if (!HasShortcutExtension(link)) {
        DisposePathRef(link);
        if (const KTErr error = CreatePathRefFromString(shortcut.c_str(), link))
            return error;
    }
    return ConvertNameError(shell.Save(shortcut, NativeText(target.GetPathRef()), target.GetLeaf().c_str()));
}

} // namespace

const KCNameString kShortcutExtension = "lnk";

bool IsWinShortcut(KTPathType* path)
{
    KTPathType* target = nullptr;
    const bool resolved = ResolveFileSystemLink(path, target) == eNoErr;
    DisposePathRef(target);
    return resolved;
}

bool IsFileSystemLink(KTPathType* path)
{
    return IsWinShortcut(path);
}

KTErr ResolveWinShortcut(KTPathType* shortcut, KTPathType*& target)
{
    if (!shortcut)
        return eMemNullPointer;
    return Guarded(eGenericErr, [&] { return Resolve(ShortcutText(shortcut), target); });
}

// Resolving is itself the test for a link, and can take seconds; so it is done only once.
KTErr ResolveFileSystemLink(KTPathType* link, KTPathType*& target)
{
    KTPathType* resolved = nullptr;
    if (!HasShortcutExtension(link) || ResolveWinShortcut(link, resolved) != eNoErr)
        return eFMIsNoAFileSystemLink;
    target = resolved;
    return eNoErr;
}

KTErr CreateFileSystemLink(KTPathType* target, KECreateFlags, KTPathType*& link)
{
    if (!target || !link)
        return eMemNullPointer;
    // A copy, since the target may be the very reference that `link` is about to lose.
    const KCStPath copy(target, "");
    return copy.GetPathRef() ? Guarded(eGenericErr, [&] { return Save(copy, link); }) : copy.GetError();
}

bool KCStPath::IsFileSystemLink() const
{
    return FM::IsFileSystemLink(m_ref);
}

void KCStPath::ResolveFileSystemLink()
{
    KTPathType* target = nullptr;
    if (!m_ref)
        StoreUnlessRefused(*this, eFMIllegalPathRef);
    else if (FM::ResolveFileSystemLink(m_ref, target) == eNoErr)
        TakeOver(target);
}

} // namespace kvKalvoV9_9::FM
