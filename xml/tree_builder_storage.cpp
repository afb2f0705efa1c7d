// Documents in memory objects and files.
#include "xml/tree_builder.h"

#include "foundation/detail/guarded.h"
#include "foundation/fm/detail/atomic_write.h"
#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/open_file.h"
#include "foundation/mapped_file.h"

namespace kvKalvoV9_9::XML {

// An empty block is success and never reaches the parser, so the tree stays as it was.
KTErr CXMLTreeBuilder::BuildFromKCStMemObj(const Utils::KCStConstMemObj& block)
{
    if (block.Empty())
        return eNoErr;
    return BuildFromSingleBuffer(static_cast<const char*>(block.GetPtr()), block.GetPtrSize());
}

KTErr CXMLTreeBuilder::BuildFromFile(const FM::KCStPath& path)
{
    // A refused path ends here, before the file is opened. The memory object is a temporary that
    // lives until the build returns, so the parser can read straight from it.
    if (const KTErr refusal = FM::RefusalOf(path))
        return refusal;
    return Guarded(eGenericErr, [&] { return BuildFromKCStMemObj(Utils::KCStFileReadMemObj(path)); });
}

void CXMLTreeBuilder::WriteToKCStMemObj(Utils::KCStMemObj& block) const
{
    std::string text;
    const KTErr error = DocumentText(text);
    // With no error to return, the block tells the outcome: a tree that is not valid leaves it
    // untouched, and any other failure empties it.
    if (error == eXMLTreeNotValid)
        return;
    if (error || block.Assign(text.data(), static_cast<unsigned int>(text.size())) != eNoErr)
        block.ResizePtr(0);
}

KTErr CXMLTreeBuilder::AppendToOpenFile(FM::KTOpenFileType* file)
{
    std::string text;
    if (const KTErr error = DocumentText(text))
        return error;

    for (std::string_view rest = text; !rest.empty();) {
        unsigned long long written = 0;
        if (const KTErr error = FM::WriteToFile(file, rest.data(), rest.size(), written))
            return error;
        // A write may take just part of the text, and the loop goes on with the rest. Without this
        // check, a write that takes nothing and reports no error would loop forever.
        if (written == 0)
            return eFMWriteFailed;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return eNoErr;
}

KTErr CXMLTreeBuilder::WriteToDataFork(const FM::KCStPath& path)
{
    std::string text;
    // The text is complete before the path is touched, so a tree that gives no text leaves an
    // existing file alone.
    const KTErr error = DocumentText(text);
    return error ? error : FM::WriteFileAtomically(path, text);
}

} // namespace kvKalvoV9_9::XML
